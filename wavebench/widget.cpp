#include "widget.h"

#include <cmath>
#include <memory>

#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "errors.h"
#include "window/boundary_condition.h"
#include "window/frame.h"
#include "window/reporting_guard.h"

Widget::Widget(QWidget* parent) : CalculationWindow(runGuarded, "result-", parent)
{
    Q_INIT_RESOURCE(wavebench);
    form.setupUi(this);
    setCLocale();
    clearInputs();
    updateCourant();
    updateStepX();
    updateDuration();
    plots.setup(form.result);
    plots.setLayerMaximum(result->layerCount - 1);
    clearResults();
    showTaskPicture(form.taskView, QStringLiteral(":/res/task.png"));
    setCLocale();
}

void Widget::clearInputs()
{
    form.eq_a->setValue(1);
    form.eq_b->setValue(0);
    form.eq_c->setValue(0);
    form.eq_e->setValue(0);
    form.eq_f->clear();
    form.xi1->clear();
    form.xi2->clear();
    form.xi1_der1->clear();
    form.xi1_der2->clear();
    form.alpha->setValue(0);
    form.beta->setValue(0);
    form.phi_l->clear();
    form.gamma->setValue(0);
    form.delta->setValue(0);
    form.phi_r->clear();
    form.rightX->setValue(1);
    form.grid_n->setValue(10);
    form.grid_k->setValue(1000);
    form.grid_tau->setValue(0.001);
    form.result.solution->clear();
    form.method_forward->click();
    form.approx_21->click();
    form.initapprox_1->click();
}

void Widget::clearResults()
{
    plots.resetSelectors();
    result.clear();
    plots.setLayerMaximum(0);
    plots.detachCurves();
}

StoredLayers Widget::storedLayers() const
{
    const HyperbolicProblem& r = *result;
    return StoredLayers{r.u, r.nodeCount, r.h, r.tau, hyperbolicConstants(r.a, r.b, r.c, r.e)};
}

// σ = a·τ/h with the first power of h: the cross scheme's Courant number.
void Widget::updateCourant()
{
    const double h = form.rightX->value() / form.grid_n->value();
    form.sigma->display(form.eq_a->value() * form.grid_tau->value() / h);
}

void Widget::updateStepX() { form.grid_h->display(form.rightX->value() / form.grid_n->value()); }

void Widget::updateDuration()
{
    form.grid_T->display(form.grid_k->value() * form.grid_tau->value());
}

void Widget::calculate()
{
    // The equation has a², so a negative a is as fast as its magnitude: the
    // limit holds for |σ|.
    if (method == &forward && std::fabs(form.sigma->value()) > 1.0)
        throw BadSigma();

    auto problem = std::make_unique<HyperbolicProblem>();
    HyperbolicProblem& p = *problem;
    p.a = form.eq_a->value();
    if (p.a * p.a < 1e-5)
        throw BadEqACoefficient();
    p.b = form.eq_b->value();
    p.c = form.eq_c->value();
    p.e = form.eq_e->value();
    const std::string constants = hyperbolicConstants(p.a, p.b, p.c, p.e);
    // Only compiled here; the formulas are first evaluated by solve.
    p.f = FunctionOfXT(formulaText(form.eq_f), constants);
    p.psi1 = FunctionOfX(formulaText(form.xi1), constants);
    p.psi2 = FunctionOfX(formulaText(form.xi2), constants);
    p.psi1d = FunctionOfX(formulaText(form.xi1_der1), constants);
    p.psi1dd = FunctionOfX(formulaText(form.xi1_der2), constants);

    readBoundaryCondition(form.alpha, form.beta, p.alpha, p.beta);
    p.phi0 = FunctionOfT(formulaText(form.phi_l), constants);

    readBoundaryCondition(form.gamma, form.delta, p.gamma, p.delta);
    p.phiL = FunctionOfT(formulaText(form.phi_r), constants);

    p.setLayerCount(form.grid_k->value() + 1);
    p.setNodeCount(form.grid_n->value() + 1);
    p.setLength(form.rightX->value());
    p.setTau(form.grid_tau->value());
    p.setMethod(*method);
    p.setApproximation(*approximation);
    p.setInitApproximation(*initApproximation);

    p.solve(logFileName);

    result.keep(std::move(problem));
    plots.setLayerMaximum(result->layerCount - 1);
    plots.plotAll(storedLayers());
}

QString Widget::helpText() const
{
    return composeHelpText(
        "Для ввода функций (например, f(x,t)) необходимо заполнить соответствующее текстовое поле.",
        "от них должна зависеть вводимая функция, либо это могут быть параметры уравнения, такие "
        "как a, b, c, e",
        "Функции, соответствующие пустым полям, считаются тождественно равными 0.",
        "Cписок доступных функций (вместо x может быть указана другая известная переменная, "
        "например t) и констант:",
        "sin(2*pi*x)*exp(-4*pi^2*a*t)");
}

void Widget::on_solution_returnPressed()
{
    runGuarded([this] {
        setCLocale();
        plots.plotAll(storedLayers());
    });
}

void Widget::on_eq_a_valueChanged(double) { updateCourant(); }

void Widget::on_rightX_valueChanged(double)
{
    updateCourant();
    updateStepX();
}

void Widget::on_grid_n_valueChanged(int)
{
    updateCourant();
    updateStepX();
}

void Widget::on_grid_k_valueChanged(int) { updateDuration(); }

void Widget::on_grid_tau_valueChanged(double)
{
    updateCourant();
    updateDuration();
}

void Widget::on_method_forward_clicked() { method = &forward; }
void Widget::on_method_backward_clicked() { method = &backward; }
void Widget::on_method_unstable_clicked() { method = &unstable; }
void Widget::on_initapprox_1_clicked() { initApproximation = &firstOrder; }
void Widget::on_initapprox_2_clicked() { initApproximation = &secondOrder; }
void Widget::on_approx_21_clicked() { approximation = &twoPointFirstOrder; }
void Widget::on_approx_32_clicked() { approximation = &threePointSecondOrder; }
void Widget::on_approx_22_clicked() { approximation = &twoPointSecondOrder; }

void Widget::selectLayer(int j, int k)
{
    runGuarded([this, j, k] { plots.selectLayer(j, k, storedLayers()); });
}

void Widget::on_plot_n1_valueChanged(int k) { selectLayer(0, k); }
void Widget::on_plot_n2_valueChanged(int k) { selectLayer(1, k); }
void Widget::on_plot_n3_valueChanged(int k) { selectLayer(2, k); }
