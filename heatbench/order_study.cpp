// heatbench's order study: the chosen scheme and boundary approximation on
// three grids (time_layer_study.h).

#include <QRadioButton>

#include "errors.h"
#include "widget.h"
#include "window/time_layer_study.h"

void Widget::studyOrder()
{
    // Every grid binds the schemes to its own problem; they point to the
    // kept result again afterwards.
    ParabolicProblem* const methodProblem = method->problem;
    ParabolicProblem* const approximationProblem = approximation->problem;
    guarded([this] {
        setCLocale();
        std::unique_ptr<ParabolicProblem> current = readProblem();
        ParabolicProblem& p = *current;
        const bool crankNicolson = form.method_kn->isChecked();
        const bool firstOrderBoundary = approximation == &twoPointFirstOrder;

        TimeLayerStudy setup;
        setup.scheme = form.method_forward->isChecked() ? QString::fromUtf8("Явная схема")
                       : crankNicolson ? QString::fromUtf8("Схема Кранка — Николсона")
                                       : QString::fromUtf8("Неявная схема");
        // The explicit and the implicit scheme are first order in τ: τ ∝ h²
        // shows their second order in h; Crank–Nicolson's τ² needs τ ∝ h.
        setup.timePower = crankNicolson ? 1 : 2;
        setup.expectedOrder = 2;
        setup.expectedText = QString::fromUtf8("2");
        if (crankNicolson) {
            // The source is taken at the start of each step, so a source
            // varying in t costs the order in τ; the boundary rows are taken
            // at its end, where they belong.
            const double T = p.T, l = p.l;
            const bool varies = variesInTime([&](double t) { return p.f(0, t); }, T) ||
                                variesInTime([&](double t) { return p.f(l / 3, t); }, T) ||
                                variesInTime([&](double t) { return p.f(l, t); }, T);
            if (varies) {
                setup.expectedOrder = 1;
                setup.expectedText = QString::fromUtf8(
                    "1 (f зависит от t, а источник берется в начале шага: по τ первый порядок)");
            }
        }
        if (firstOrderBoundary) {
            setup.expectedOrder = 1;
            setup.expectedText =
                QString::fromUtf8("1 (двухточечная аппроксимация первого порядка)");
        }
        const QString rule = timeStepRule(
            setup.timePower, setup.timePower == 2 ? "σ = aτ/h²" : "τ/h");
        const bool explicitScheme = method == &forward;
        studyTimeLayerOrder<ParabolicProblem>(
            this, form, parabolicConstants(p.a, p.b, p.c), setup, rule,
            [this] { return readProblem(); },
            [explicitScheme](const ParabolicProblem& q) {
                if (explicitScheme && q.a * q.tau / (q.h * q.h) > 0.5)
                    throw BadSigma();
            });
    });
    method->problem = methodProblem;
    approximation->problem = approximationProblem;
}
