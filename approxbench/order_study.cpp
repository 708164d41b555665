// approxbench's order study: the three integration rules at h1, h1/2 and
// h1/4 (or 4h1, 2h1, h1 where h1/4 passes the step's lower limit), compared
// with each other beside the Runge–Romberg estimate. Their traces go into a
// stream that keeps nothing, so the log stays as the calculation left it.

#include "integration.h"

#include "widget.h"

#include <algorithm>
#include <exception>
#include <ostream>

#include <QDoubleSpinBox>

#include "form.h"
#include "window/frame.h"
#include "window/older_order_study.h"

namespace {

struct RuleOfStudy {
    const char* name;
    QuadratureRule rule;
    int order;
};

const RuleOfStudy kRules[] = {{"Метод прямоугольников", QuadratureRule::Rectangles, 2},
                              {"Метод трапеций", QuadratureRule::Trapezoids, 2},
                              {"Метод Симпсона", QuadratureRule::Simpson, 4}};

}  // namespace

void Widget::studyOrder()
{
    // The calculation's guard would write the failure into the log: the
    // study shows the same box and writes nothing.
    try {
        setCLocale();
        const FunctionOfX f = readFormula();
        const double from = form->x1->value(), to = form->x2->value();
        const double h = form->h1->value();
        const double slack = 1e-12;
        std::vector<double> scales;
        if (h / 4 >= form->h1->minimum() * (1 - slack))
            scales = {1, 0.5, 0.25};
        else if (4 * h <= form->h1->maximum() * (1 + slack))
            scales = {4, 2, 1};
        if (scales.empty()) {
            refuseStudy(this);
            return;
        }
        OrderStudy study;
        study.rule = QString::fromUtf8("Шаги: h1, h1/2, h1/4 (или 4h1, 2h1, h1, если h1/4 меньше "
                                       "допустимого шага), каждая из трех формул.");
        study.estimateHeading = QString::fromUtf8("Оценка Рунге-Ромберга");
        for (const RuleOfStudy& rule : kRules) {
            StudySeries series;
            series.name = QString::fromUtf8(rule.name);
            series.expectedOrder = rule.order;
            series.expectedText = QString::number(rule.order);
            const int order = rule.order;
            series.estimate = [order](double coarser, double finer, double H, double step) {
                return rungeRomberg(coarser, finer, H, step, order);
            };
            for (double s : scales) {
                StudyGrid grid;
                grid.step = h * s;
                grid.steps = QString::fromUtf8("h = %1").arg(grid.step, 0, 'g', 4);
                const QuadratureRule quadrature = rule.rule;
                const double step = grid.step;
                grid.solve = [f, quadrature, from, to, step] {
                    return withOlderGridFailures(OlderHandler::ApproxbenchCalculation, [&] {
                        FunctionOfX g = f;
                        std::ostream nowhere(nullptr);
                        return std::vector<double>{
                            ::integrate(quadrature, g, from, to, step, nowhere)};
                    });
                };
                series.grids.push_back(grid);
            }
            study.series.push_back(series);
        }
        runOrderStudy(this, study);
    } catch (...) {
        showError(describeOlderError(OlderHandler::ApproxbenchCalculation,
                                     std::current_exception())
                      .text);
    }
}
