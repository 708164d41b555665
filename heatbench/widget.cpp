#include "widget.h"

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
    Q_INIT_RESOURCE(heatbench);
    form.setupUi(this);
    setUp(form, result->layerCount - 1);
    installResultViews();
    showTaskPicture(form.taskView, QStringLiteral(":/res/task.png"));
    addExamplesButton(this, form.tab_input, 470, 600, programExamples(),
                      {[this] { clearInputs(); }, [this] { clearResults(); }});
    calculateOnEnter(form.tab_input, form.calcButton);
    setCLocale();
}

void Widget::clearInputs()
{
    clearSharedInputs();
    form.eq_b->setValue(0);
    form.eq_c->setValue(0);
    form.eq_f->clear();
    form.xi->clear();
    form.method_forward->click();
    form.approx_21->click();
}

void Widget::clearResults()
{
    result.clear();
    clearShownResult();
}

StoredLayers Widget::storedLayers() const
{
    const ParabolicProblem& r = *result;
    return StoredLayers{r.u, r.nodeCount, r.h, r.tau, parabolicConstants(r.a, r.b, r.c)};
}

double Widget::courantNumber(double a, double tau, double h) const { return a * tau / (h * h); }

void Widget::calculate()
{
    if (method == &forward && form.grid.sigma->value() > 0.5)
        throw BadSigma();

    std::unique_ptr<ParabolicProblem> problem = readProblem();
    problem->solve(logFileName);

    result.keep(std::move(problem));
    showResult(result->layerCount - 1);
}

std::unique_ptr<ParabolicProblem> Widget::readProblem()
{
    auto problem = std::make_unique<ParabolicProblem>();
    ParabolicProblem& p = *problem;
    p.a = form.eq_a->value();
    p.b = form.eq_b->value();
    p.c = form.eq_c->value();
    const std::string constants = parabolicConstants(p.a, p.b, p.c);
    // Only compiled here; the formulas are first evaluated by solve.
    p.f = FunctionOfXT(formulaText(form.eq_f), constants);
    p.psi = FunctionOfX(formulaText(form.xi), constants);
    readConditionsAndGrid(p, constants);
    p.setApproximation(*approximation);
    p.setMethod(*method);
    return problem;
}

std::vector<FormulaInput> Widget::ownFormulaFields() const
{
    const std::string constants =
        parabolicConstants(form.eq_a->value(), form.eq_b->value(), form.eq_c->value());
    return {{form.eq_f, "0", {"x", "t"}, constants}, {form.xi, "0", {"x"}, constants}};
}

InputFault Widget::locateFault(std::exception_ptr failure) const
{
    try {
        std::rethrow_exception(failure);
    } catch (const BadSigma& e) {
        // σ = a·τ/h² with h = l/n.
        return {{form.grid.grid_tau, form.grid.grid_n, form.eq_a, form.rightX},
                QString::fromUtf8(e.message())};
    } catch (...) {
    }
    return TimeLayerWindow::locateFault(failure);
}

QString Widget::helpText() const
{
    return composeHelpText(
        "Для ввода функций (например, f(x,t)) необходимо заполнить соответствующее текстовое поле.",
        "от них должна зависеть вводимая функция, либо это могут быть параметры уравнения, такие "
        "как a, b, c",
        "Функции, соответствующие пустым полям, считаются тождественно равными 0.",
        "Cписок доступных функций (вместо x может быть указана другая известная переменная, "
        "например t) и констант:",
        "sin(2*pi*x)*exp(-4*pi^2*a*t)");
}

void Widget::on_method_forward_clicked() { method = &forward; }

void Widget::on_method_backward_clicked()
{
    backward.setTheta(1);
    method = &backward;
}

void Widget::on_method_kn_clicked()
{
    backward.setTheta(0.5);
    method = &backward;
}

void Widget::on_approx_21_clicked() { approximation = &twoPointFirstOrder; }
void Widget::on_approx_32_clicked() { approximation = &threePointSecondOrder; }
void Widget::on_approx_22_clicked() { approximation = &twoPointSecondOrder; }
