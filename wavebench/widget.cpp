#include "widget.h"

#include <cmath>
#include <memory>

#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLineEdit>
#include <QRadioButton>

#include "errors.h"
#include "window/calculation_keys.h"
#include "window/examples_menu.h"
#include "window/frame.h"

Widget::Widget(QWidget* parent) : TimeLayerWindow(parent)
{
    Q_INIT_RESOURCE(wavebench);
    form.setupUi(this);
    setUp(form, result->layerCount - 1);
    installResultViews();
    showTaskPicture(form.taskView, QStringLiteral(":/res/task.png"));
    addExamplesButton(this, form.tab_input, 480, 440, programExamples(),
                      {[this] { clearInputs(); }, [this] { clearResults(); }});
    calculateOnEnter(form.tab_input, form.calcButton);
    setCLocale();
}

void Widget::clearInputs()
{
    clearSharedInputs();
    form.eq_b->setValue(0);
    form.eq_c->setValue(0);
    form.eq_e->setValue(0);
    form.eq_f->clear();
    form.xi1->clear();
    form.xi2->clear();
    form.xi1_der1->clear();
    form.xi1_der2->clear();
    form.method_forward->click();
    form.approx_21->click();
    form.initapprox_1->click();
}

void Widget::clearResults()
{
    result.clear();
    clearShownResult();
}

StoredLayers Widget::storedLayers() const
{
    const HyperbolicProblem& r = *result;
    return StoredLayers{r.u, r.nodeCount, r.h, r.tau, hyperbolicConstants(r.a, r.b, r.c, r.e)};
}

double Widget::courantNumber(double a, double tau, double h) const { return a * tau / h; }

void Widget::calculate()
{
    // The equation has a², so a negative a is as fast as its magnitude: the
    // limit holds for |σ|.
    if (method == &forward && std::fabs(form.grid.sigma->value()) > 1.0)
        throw BadSigma();

    std::unique_ptr<HyperbolicProblem> problem = readProblem();
    problem->solve(logFileName);

    result.keep(std::move(problem));
    showResult(result->layerCount - 1);
}

std::unique_ptr<HyperbolicProblem> Widget::readProblem()
{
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

    readConditionsAndGrid(p, constants);
    p.setMethod(*method);
    p.setApproximation(*approximation);
    p.setInitApproximation(*initApproximation);
    return problem;
}

std::vector<FormulaInput> Widget::ownFormulaFields() const
{
    const std::string constants = hyperbolicConstants(form.eq_a->value(), form.eq_b->value(),
                                                      form.eq_c->value(), form.eq_e->value());
    return {{form.eq_f, "0", {"x", "t"}, constants},
            {form.xi1, "0", {"x"}, constants},
            {form.xi2, "0", {"x"}, constants},
            {form.xi1_der1, "0", {"x"}, constants},
            {form.xi1_der2, "0", {"x"}, constants}};
}

InputFault Widget::locateFault(std::exception_ptr failure) const
{
    try {
        std::rethrow_exception(failure);
    } catch (const BadSigma& e) {
        // σ = a·τ/h with h = l/n.
        return {{form.grid.grid_tau, form.grid.grid_n, form.eq_a, form.rightX},
                QString::fromUtf8(e.message())};
    } catch (const BadEqACoefficient& e) {
        return {{form.eq_a}, QString::fromUtf8(e.message())};
    } catch (...) {
    }
    return TimeLayerWindow::locateFault(failure);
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

void Widget::on_method_forward_clicked() { method = &forward; }
void Widget::on_method_backward_clicked() { method = &backward; }
void Widget::on_method_unstable_clicked() { method = &unstable; }
void Widget::on_initapprox_1_clicked() { initApproximation = &firstOrder; }
void Widget::on_initapprox_2_clicked() { initApproximation = &secondOrder; }
void Widget::on_approx_21_clicked() { approximation = &twoPointFirstOrder; }
void Widget::on_approx_32_clicked() { approximation = &threePointSecondOrder; }
void Widget::on_approx_22_clicked() { approximation = &twoPointSecondOrder; }
