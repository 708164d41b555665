// laplacebench's order study: the chosen iteration on three grids, each
// iterated to ε = 10^-7 so that the iteration error stays below the
// discretisation error being measured.

#include <cmath>

#include <QLineEdit>
#include <QSpinBox>

#include "widget.h"
#include "window/frame.h"
#include "window/order_study_errors.h"

namespace {
constexpr double kStudyEpsilon = 1e-7;
}  // namespace

void Widget::studyOrder()
{
    Method* const method = currentMethod;
    EllipticProblem* const methodProblem = method->problem;
    guarded([this] {
        setCLocale();
        const std::unique_ptr<EllipticProblem> current = readProblem();
        const std::vector<double> scales = studyScales(
            {{double(form.grid_nx->value()), double(form.grid_nx->minimum()),
              double(form.grid_nx->maximum()), -1, true},
             {double(form.grid_ny->value()), double(form.grid_ny->minimum()),
              double(form.grid_ny->maximum()), -1, true}});
        if (scales.empty()) {
            refuseStudy(this);
            return;
        }
        const int nx = form.grid_nx->value(), ny = form.grid_ny->value();
        const int coarseX = int(std::lround(nx / scales[0]));
        const int coarseY = int(std::lround(ny / scales[0]));

        StudySeries series;
        series.name = QString::fromUtf8(currentMethod == &liebmann ? "Метод Либмана"
                                                                   : "Метод Зейделя");
        series.expectedOrder = 2;
        series.expectedText = QString::fromUtf8("2");
        for (double s : scales) {
            const int stepsX = int(std::lround(nx / s)), stepsY = int(std::lround(ny / s));
            StudyGrid grid;
            grid.step = current->lx / stepsX;
            grid.steps = QString::fromUtf8("hx = %1, hy = %2")
                             .arg(grid.step, 0, 'g', 4)
                             .arg(current->ly / stepsY, 0, 'g', 4);
            grid.solve = [this, stepsX, stepsY, coarseX, coarseY] {
                return withGridFailures([&] {
                    std::unique_ptr<EllipticProblem> p = readProblem();
                    p->setN1(stepsX + 1);
                    p->setN2(stepsY + 1);
                    p->eps = kStudyEpsilon;
                    p->solve(studyLog());
                    const int rx = stepsX / coarseX, ry = stepsY / coarseY;
                    std::vector<double> shared;
                    for (int i = 0; i <= coarseX; ++i)
                        for (int j = 0; j <= coarseY; ++j)
                            shared.push_back(p->u[std::size_t(i * rx)][std::size_t(j * ry)]);
                    return shared;
                });
            };
            series.grids.push_back(grid);
        }
        if (!form.solution->text().trimmed().isEmpty()) {
            auto U = std::make_shared<FunctionOfXY>(analyticSolution(*current));
            const double hx = current->lx / coarseX, hy = current->ly / coarseY;
            series.exact = [U, hx, hy, coarseX, coarseY] {
                return withGridFailures([&] {
                    std::vector<double> values;
                    for (int i = 0; i <= coarseX; ++i)
                        for (int j = 0; j <= coarseY; ++j)
                            values.push_back((*U)(i * hx, j * hy));
                    return values;
                });
            };
        }
        OrderStudy study;
        study.rule = QString::fromUtf8(
            "Сетки: hx и hy делятся пополам вместе. Каждая сетка итерируется до ε = 10^-7, "
            "какое бы ε ни было задано в окне: иначе погрешность итераций заслонила бы "
            "погрешность аппроксимации.");
        study.series.push_back(series);
        runOrderStudy(this, study);
    });
    method->problem = methodProblem;
}
