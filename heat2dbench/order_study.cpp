// heat2dbench's order study: the chosen splitting on three grids in
// (x, y, t), T kept.

#include <cmath>

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include "widget.h"
#include "window/frame.h"
#include "window/order_study_errors.h"

void Widget::studyOrder()
{
    Method* const method = currentMethod;
    ParabolicProblem2D* const methodProblem = method->problem;
    guarded([this] {
        setCLocale();
        const std::unique_ptr<ParabolicProblem2D> current = readProblem();
        const ParabolicProblem2D& c = *current;
        const bool alternating = currentMethod == &alternatingDirections;
        // Fractional steps are first order in τ: τ ∝ h² shows their second
        // order in h; alternating directions need τ ∝ h for their τ².
        const int power = alternating ? 1 : 2;
        const std::vector<double> scales = studyScales(
            {{double(form.grid_nx->value()), double(form.grid_nx->minimum()),
              double(form.grid_nx->maximum()), -1, true},
             {double(form.grid_ny->value()), double(form.grid_ny->minimum()),
              double(form.grid_ny->maximum()), -1, true},
             {double(form.grid_K->value()), double(form.grid_K->minimum()),
              double(form.grid_K->maximum()), -power, true},
             {form.grid_tau->value(), form.grid_tau->minimum(), form.grid_tau->maximum(), power,
              false}});
        if (scales.empty()) {
            refuseStudy(this);
            return;
        }
        const int nx = form.grid_nx->value(), ny = form.grid_ny->value();
        const int nt = form.grid_K->value();
        const double tau = form.grid_tau->value();
        const double s0 = scales[0];
        const int coarseX = int(std::lround(nx / s0)), coarseY = int(std::lround(ny / s0));
        const int coarseT = int(std::lround(nt / std::pow(s0, power)));

        StudySeries series;
        series.name = QString::fromUtf8(alternating ? "Метод переменных направлений"
                                                    : "Метод дробных шагов");
        series.expectedOrder = 2;
        series.expectedText = QString::fromUtf8("2");
        const double T = nt * tau;
        const bool varies =
            variesInTime([&](double t) { return current->f(c.lx / 3, c.ly / 3, t); }, T) ||
            variesInTime([&](double t) { return current->f(c.lx, c.ly / 2, t); }, T) ||
            variesInTime([&](double t) { return current->phi1(c.ly / 3, t); }, T) ||
            variesInTime([&](double t) { return current->phi2(c.ly / 3, t); }, T) ||
            variesInTime([&](double t) { return current->phi3(c.lx / 3, t); }, T) ||
            variesInTime([&](double t) { return current->phi4(c.lx / 3, t); }, T);
        if (alternating && varies) {
            series.expectedOrder = 1;
            series.expectedText = QString::fromUtf8(
                "1 (f или φ зависят от t, а берутся на концах полушагов: по τ первый порядок)");
        }
        if (c.alpha1 != 0 || c.alpha2 != 0 || c.alpha3 != 0 || c.alpha4 != 0) {
            series.expectedOrder = 1;
            series.expectedText = QString::fromUtf8(
                "1 (производная в граничных условиях — двухточечная, первого порядка)");
        }
        for (double s : scales) {
            const int stepsX = int(std::lround(nx / s)), stepsY = int(std::lround(ny / s));
            const int stepsT = int(std::lround(nt / std::pow(s, power)));
            const double step = tau * std::pow(s, power);
            StudyGrid grid;
            grid.step = c.lx / stepsX;
            grid.steps = QString::fromUtf8("hx = %1, hy = %2, τ = %3")
                             .arg(grid.step, 0, 'g', 4)
                             .arg(c.ly / stepsY, 0, 'g', 4)
                             .arg(step, 0, 'g', 4);
            grid.solve = [=] {
                return withGridFailures([&] {
                    std::unique_ptr<ParabolicProblem2D> p = readProblem();
                    p->setN1(stepsX + 1);
                    p->setN2(stepsY + 1);
                    p->K = stepsT + 1;
                    p->tau = step;
                    p->solve(studyLog());
                    const int rx = stepsX / coarseX, ry = stepsY / coarseY;
                    const int rt = stepsT / coarseT;
                    std::vector<double> shared;
                    for (int k = 0; k <= coarseT; ++k)
                        for (int i = 0; i <= coarseX; ++i)
                            for (int j = 0; j <= coarseY; ++j)
                                shared.push_back(p->u[std::size_t(k * rt)][i * rx][j * ry]);
                    return shared;
                });
            };
            series.grids.push_back(grid);
        }
        if (!form.solution->text().trimmed().isEmpty()) {
            auto U = std::make_shared<FunctionOfXYT>(analyticSolution(c));
            const double hx = c.lx / coarseX, hy = c.ly / coarseY;
            const double coarseTau = tau * std::pow(s0, power);
            series.exact = [=] {
                return withGridFailures([&] {
                    std::vector<double> values;
                    for (int k = 0; k <= coarseT; ++k)
                        for (int i = 0; i <= coarseX; ++i)
                            for (int j = 0; j <= coarseY; ++j)
                                values.push_back((*U)(i * hx, j * hy, k * coarseTau));
                    return values;
                });
            };
        }
        OrderStudy study;
        study.rule = QString::fromUtf8(alternating ? "Сетки: hx и hy делятся пополам вместе, "
                                                     "τ ∝ h (τ/h сохраняется), T сохраняется."
                                                   : "Сетки: hx и hy делятся пополам вместе, "
                                                     "τ ∝ h² (τ/h² сохраняется), T сохраняется.");
        study.series.push_back(series);
        runOrderStudy(this, study);
    });
    method->problem = methodProblem;
}
