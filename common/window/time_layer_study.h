#pragma once

// The order study of heatbench and wavebench: the problem read from the
// current inputs is solved on three grids in (x, t), T kept, τ following h
// as the scheme needs (τ ∝ h or τ ∝ h²), within the limits of the grid
// block's spin boxes. The grids share the nodes of the coarsest one in x
// and its layers in t; the error is the largest over all of them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include "engine/function_of.h"
#include "evolution/time_layers.h"
#include "window/form_widgets.h"
#include "window/frame.h"
#include "window/order_study.h"
#include "window/order_study_errors.h"
#include "window/result_page.h"

// The scheme and approximation the study runs and how τ follows h.
struct TimeLayerStudy {
    QString scheme;
    int timePower = 1;  // τ ∝ h^timePower
    double expectedOrder = 2;
    QString expectedText;
};

// The rule line of the window for τ ∝ h or τ ∝ h².
inline QString timeStepRule(int timePower, const char* keptRatio)
{
    return QString::fromUtf8(timePower == 2 ? "Сетки: h, τ ∝ h² (" : "Сетки: h, τ ∝ h (") +
           QString::fromUtf8(keptRatio) + QString::fromUtf8(" сохраняется), T сохраняется.");
}

// read gives the problem of the current inputs, its schemes bound to it;
// check raises what the window's calculate would for that grid (a Courant
// limit). Returns false when the grid allows no study (after the box) or
// the study was cancelled.
template <class Problem>
bool studyTimeLayerOrder(QWidget* window, const TimeLayerInputs& in, const std::string& constants,
                         const TimeLayerStudy& setup, const QString& rule,
                         const std::function<std::unique_ptr<Problem>()>& read,
                         const std::function<void(const Problem&)>& check)
{
    const GridBlock& g = in.grid;
    const int power = setup.timePower;
    const std::vector<double> scales = studyScales(
        {{double(g.grid_n->value()), double(g.grid_n->minimum()), double(g.grid_n->maximum()),
          -1, true},
         {double(g.grid_k->value()), double(g.grid_k->minimum()), double(g.grid_k->maximum()),
          -power, true},
         {g.grid_tau->value(), g.grid_tau->minimum(), g.grid_tau->maximum(), power, false}});
    if (scales.empty()) {
        refuseStudy(window);
        return false;
    }
    const StudyQuantity n{double(g.grid_n->value()), 0, 0, -1, true};
    const StudyQuantity k{double(g.grid_k->value()), 0, 0, -power, true};
    const StudyQuantity tau{g.grid_tau->value(), 0, 0, power, false};
    const int coarseN = int(std::lround(scaledQuantity(n, scales[0])));
    const int coarseK = int(std::lround(scaledQuantity(k, scales[0])));
    const double length = in.rightX->value();

    StudySeries series;
    series.name = setup.scheme;
    series.expectedOrder = setup.expectedOrder;
    series.expectedText = setup.expectedText;
    for (double s : scales) {
        const int steps = int(std::lround(scaledQuantity(n, s)));
        const int layers = int(std::lround(scaledQuantity(k, s)));
        const double step = scaledQuantity(tau, s);
        const int strideX = steps / coarseN;
        const int strideT = layers / coarseK;
        StudyGrid grid;
        grid.step = length / steps;
        grid.steps = QString::fromUtf8("h = %1, τ = %2")
                         .arg(grid.step, 0, 'g', 4)
                         .arg(step, 0, 'g', 4);
        grid.solve = [=, &read, &check] {
            return withGridFailures([&] {
                std::unique_ptr<Problem> p = read();
                p->setLayerCount(layers + 1);
                p->setNodeCount(steps + 1);
                p->setTau(step);
                if (check)
                    check(*p);
                p->solve(studyLog());
                std::vector<double> shared;
                shared.reserve(std::size_t(coarseK + 1) * std::size_t(coarseN + 1));
                for (int j = 0; j <= coarseK; ++j)
                    for (int i = 0; i <= coarseN; ++i)
                        shared.push_back(p->u[std::size_t(j * strideT)][std::size_t(i * strideX)]);
                return shared;
            });
        };
        series.grids.push_back(grid);
    }
    if (!in.result.solution->text().trimmed().isEmpty()) {
        // Compiled here, so that a formula that does not compile is the
        // window's usual box before any grid runs.
        auto U = std::make_shared<FunctionOfXT>(formulaText(in.result.solution), constants);
        const double coarseH = length / coarseN;
        const double coarseTau = scaledQuantity(tau, scales[0]);
        series.exact = [=] {
            return withGridFailures([&] {
                std::vector<double> values;
                for (int j = 0; j <= coarseK; ++j)
                    for (int i = 0; i <= coarseN; ++i)
                        values.push_back((*U)(i * coarseH, j * coarseTau));
                return values;
            });
        };
    }
    OrderStudy study;
    study.rule = rule;
    study.series.push_back(series);
    return runOrderStudy(window, study);
}
