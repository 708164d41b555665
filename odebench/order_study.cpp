// odebench's order study: every method of the chosen kind (Cauchy or
// boundary-value) at h, h/2 and h/4, or at 4h, 2h and h where h/4 passes
// the step's lower limit.

// The formula engine first: it has a member named like Qt's "slots"
// keyword.
#include "dsolver.h"

#include "widget.h"

#include <cmath>

#include <QDoubleSpinBox>
#include <QLineEdit>

#include "form.h"
#include "window/frame.h"
#include "window/older_order_study.h"

namespace {

const char* const kMethodNames[5] = {"Метод Эйлера", "Метод Рунге-Кутты 4 порядка",
                                     "Метод Адамса 4 порядка", "Метод стрельбы",
                                     "Конечно-разностный метод"};

}  // namespace

void Widget::studyOrder()
{
    runOlderGuarded(OlderHandler::OdebenchCalculation, [this] {
        setCLocale();
        const OdeTask task = readTask();
        const double h = stepOf(task);
        std::vector<double> scales;
        const double slack = 1e-12;
        if (h / 4 >= form->h->minimum() * (1 - slack))
            scales = {1, 0.5, 0.25};
        else if (4 * h <= std::min(form->h->maximum(), task.b - task.a) * (1 + slack))
            scales = {4, 2, 1};
        if (scales.empty()) {
            refuseStudy(this);
            return;
        }
        const double coarse = h * scales[0];
        const int shared = int(std::floor((task.b - task.a) / coarse + 1e-9)) + 1;
        const bool boundaryValue = methodIndex == 3 || methodIndex == 4;

        OrderStudy study;
        study.rule = QString::fromUtf8("Шаги: h, h/2, h/4 (или 4h, 2h, h, если h/4 меньше "
                                       "допустимого шага), каждый метод того же вида задачи.");
        std::function<std::vector<double>()> exact;
        if (!form->solution->text().trimmed().isEmpty()) {
            const std::string formula = readFormula(form->solution, "0");
            // A formula that fails is the window's usual box.
            FunctionOfX check(formula);
            check(task.a);
            const double a = task.a;
            exact = [formula, a, coarse, shared] {
                return withOlderGridFailures(OlderHandler::OdebenchCalculation, [&] {
                    FunctionOfX y(formula);
                    std::vector<double> values;
                    for (int i = 0; i < shared; ++i)
                        values.push_back(y(a + i * coarse));
                    return values;
                });
            };
        }
        for (int method : boundaryValue ? std::vector<int>{3, 4} : std::vector<int>{0, 1, 2}) {
            StudySeries series;
            series.name = QString::fromUtf8(kMethodNames[method]);
            series.expectedOrder = methodOrder(method);
            series.expectedText = QString::number(methodOrder(method));
            if (method == 3)
                series.expectedText += QString::fromUtf8(" (задача Коши — методом Рунге-Кутты; пока погрешность "
                                                 "выше заданной точности ε)");
            series.exact = exact;
            for (double s : scales) {
                StudyGrid grid;
                grid.step = h * s;
                grid.steps = QString::fromUtf8("h = %1").arg(grid.step, 0, 'g', 4);
                const int stride = int(std::lround(scales[0] / s));
                grid.solve = [task, method, s, h, stride, shared] {
                    return withOlderGridFailures(OlderHandler::OdebenchCalculation, [&] {
                        const Vector u = task.solve(method, h * s);
                        std::vector<double> values;
                        for (int i = 0; i < shared && std::size_t(i * stride) < u.size(); ++i)
                            values.push_back(u[std::size_t(i * stride)]);
                        return values;
                    });
                };
                series.grids.push_back(grid);
            }
            study.series.push_back(series);
        }
        runOrderStudy(this, study);
    });
}
