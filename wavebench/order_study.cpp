// wavebench's order study: the chosen scheme, boundary and initial
// approximation on three grids (time_layer_study.h).

#include <cmath>

#include <QRadioButton>

#include "errors.h"
#include "widget.h"
#include "window/time_layer_study.h"

void Widget::studyOrder()
{
    // Every grid binds the schemes to its own problem; they point to the
    // kept result again afterwards.
    HyperbolicProblem* const methodProblem = method->problem;
    HyperbolicProblem* const approximationProblem = approximation->problem;
    HyperbolicProblem* const initProblem = initApproximation->problem;
    guarded([this] {
        setCLocale();
        std::unique_ptr<HyperbolicProblem> current = readProblem();
        const HyperbolicProblem& p = *current;

        TimeLayerStudy setup;
        // Both schemes step τ as h: the cross scheme keeps its σ = aτ/h.
        setup.timePower = 1;
        setup.expectedOrder = 2;
        setup.expectedText = QString::fromUtf8("2");
        if (method == &forward) {
            setup.scheme = QString::fromUtf8("Схема «крест»");
        } else if (method == &backward) {
            setup.scheme = QString::fromUtf8("Неявная схема");
            setup.expectedOrder = 1;
            setup.expectedText =
                QString::fromUtf8("1 (a²Λ берется на новом слое: по τ первый порядок)");
        } else {
            setup.scheme = QString::fromUtf8("Неустойчивая схема");
            setup.expectedOrder = 0;
            setup.expectedText = QString::fromUtf8("— (схема неустойчива)");
        }
        if (setup.expectedOrder > 1 && initApproximation == &firstOrder) {
            setup.expectedOrder = 1;
            setup.expectedText = QString::fromUtf8(
                "1 (второе начальное условие аппроксимировано с первым порядком)");
        }
        if (setup.expectedOrder > 1 && approximation == &twoPointFirstOrder) {
            setup.expectedOrder = 1;
            setup.expectedText =
                QString::fromUtf8("1 (двухточечная аппроксимация первого порядка)");
        }
        const bool crossScheme = method == &forward;
        studyTimeLayerOrder<HyperbolicProblem>(
            this, form, hyperbolicConstants(p.a, p.b, p.c, p.e), setup,
            timeStepRule(1, "σ = aτ/h"), [this] { return readProblem(); },
            [crossScheme](const HyperbolicProblem& q) {
                if (crossScheme && std::fabs(q.a * q.tau / q.h) > 1.0)
                    throw BadSigma();
            });
    });
    method->problem = methodProblem;
    approximation->problem = approximationProblem;
    initApproximation->problem = initProblem;
}
