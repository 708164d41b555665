#include "widget.h"

#include <memory>
#include <string>

#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "solution_field.h"
#include "window/boundary_condition.h"
#include "window/form_widgets.h"
#include "window/calculation_keys.h"
#include "window/examples_menu.h"
#include "window/frame.h"
#include "window/plot_menu.h"
#include "window/formula_fields.h"
#include "window/reporting_guard.h"

namespace {

const char* const kKindNames[3] = {"xy", "xt", "yt"};
const char* const kBottomAxisTitles[3] = {"t", "y", "x"};

std::string constantsText(double a, double b) { return bindingText({{"a", a}, {"b", b}}); }

}  // namespace

Widget::Widget(QWidget* parent) : CalculationWindow(runGuarded, "result-", parent)
{
    Q_INIT_RESOURCE(heat2dbench);
    form.setupUi(this);
    setCLocale();
    clearInputs();
    showStepX();
    showStepY();
    resetSectionIndices();
    plots.setup(form.plot_graph, form.plot_error);
    field.install(this, FieldKind::PlaneLayers, {form.plot_graph, form.plot_error}, form.solution,
                  [this](int k) {
                      return solutionField(*problem, k, form.solution,
                                           constantsText(problem->a, problem->b));
                  });
    clearResults();
    showTaskPicture(form.taskView, QStringLiteral(":/res/task.png"));
    for (QwtPlot* plot : {form.plot_graph, form.plot_error})
        addPlotMenuAction(plot, "orderStudy", "Порядок сходимости…", [this] { studyOrder(); });
    addExamplesButton(this, form.tab_input, 464, 270, programExamples(),
                      {[this] { clearInputs(); }, [this] { clearResults(); }});
    calculateOnEnter(form.tab_input, form.calcButton);
}

void Widget::clearInputs()
{
    form.eq_a->setValue(1);
    form.eq_b->setValue(1);
    for (QDoubleSpinBox* box : {form.alpha1, form.beta1, form.alpha2, form.beta2, form.alpha3,
                                form.beta3, form.alpha4, form.beta4})
        box->setValue(0);
    form.rightX->setValue(1);
    form.rightY->setValue(1);
    form.grid_nx->setValue(10);
    form.grid_ny->setValue(10);
    form.grid_K->setValue(1000);
    form.grid_tau->setValue(0.001);
    for (QLineEdit* edit :
         {form.eq_f, form.psi, form.phi1, form.phi2, form.phi3, form.phi4, form.solution})
        edit->clear();
    form.method_alternative_directions->click();
}

void Widget::clearResults()
{
    problem.clear();
    resetSectionIndices();
    plots.detachCurves();
    form.plot_xy->click();
    field.resultChanged();
    form.result_T->display(0);
}

void Widget::resetSectionIndices()
{
    // Each single change of a spin box would draw its section with the other
    // index not yet in range for the kind; the sections are drawn afterwards
    // as a whole instead.
    for (int n = 0; n < 6; ++n) {
        resetQuietly(form.indexBoxes[n], n < 3 ? firstIndexMaximum(*problem, sliceKind)
                                               : secondIndexMaximum(*problem, sliceKind));
        sliceIndex[n] = 0;
        form.coordinateDisplays[n]->display(0);
    }
}

InputFault Widget::locateFault(std::exception_ptr failure) const
{
    const std::string constants = constantsText(form.eq_a->value(), form.eq_b->value());
    InputFault fault = locateFormulaFault(failure, {{form.eq_f, "0", {"x", "y", "t"}, constants},
                                                    {form.psi, "0", {"x", "y"}, constants},
                                                    {form.phi1, "0", {"y", "t"}, constants},
                                                    {form.phi2, "0", {"y", "t"}, constants},
                                                    {form.phi3, "0", {"x", "t"}, constants},
                                                    {form.phi4, "0", {"x", "t"}, constants},
                                                    {form.solution, "0", {"x", "y", "t"}, constants}});
    if (fault.found())
        return fault;
    return locateBoundaryCondition(failure, {{form.alpha1, form.beta1},
                                             {form.alpha2, form.beta2},
                                             {form.alpha3, form.beta3},
                                             {form.alpha4, form.beta4}});
}

void Widget::calculate()
{
    std::unique_ptr<ParabolicProblem2D> solved = readProblem();
    solved->solve(logFileName);

    problem.keep(std::move(solved));
    // T = nt·τ, the time of the last layer.
    form.result_T->display((problem->K - 1) * problem->tau);
    resetSectionIndices();
    drawSections();
    field.resultChanged();
}

std::unique_ptr<ParabolicProblem2D> Widget::readProblem()
{
    auto solved = std::make_unique<ParabolicProblem2D>();
    ParabolicProblem2D& p = *solved;
    p.a = form.eq_a->value();
    p.b = form.eq_b->value();
    const std::string constants = constantsText(p.a, p.b);
    p.f = FunctionOfXYT(formulaText(form.eq_f), constants);
    p.psi = FunctionOfXY(formulaText(form.psi), constants);

    // Each condition is checked before its φ is compiled.
    readBoundaryCondition(form.alpha1, form.beta1, p.alpha1, p.beta1);
    p.phi1 = FunctionOfYT(formulaText(form.phi1), constants);
    readBoundaryCondition(form.alpha2, form.beta2, p.alpha2, p.beta2);
    p.phi2 = FunctionOfYT(formulaText(form.phi2), constants);
    readBoundaryCondition(form.alpha3, form.beta3, p.alpha3, p.beta3);
    p.phi3 = FunctionOfXT(formulaText(form.phi3), constants);
    readBoundaryCondition(form.alpha4, form.beta4, p.alpha4, p.beta4);
    p.phi4 = FunctionOfXT(formulaText(form.phi4), constants);

    p.setN1(form.grid_nx->value() + 1);
    p.setN2(form.grid_ny->value() + 1);
    p.setLx(form.rightX->value());
    p.setLy(form.rightY->value());
    p.K = form.grid_K->value() + 1;
    p.tau = form.grid_tau->value();
    p.setMethod(currentMethod);
    return solved;
}

QString Widget::helpText() const
{
    return composeHelpText(
        "Для ввода функций (например, f(x,y,t)) необходимо заполнить соответствующее текстовое "
        "поле.",
        "от них должна зависеть вводимая функция, либо это могут быть параметры уравнения, такие "
        "как a, b",
        "Функции, соответствующие пустым полям, считаются тождественно равными 0.",
        "Cписок доступных функций (вместо x может быть указана другая известная переменная, "
        "например y) и констант:",
        "sin(2*pi*x)*exp(-4*pi^2*a*t)");
}

void Widget::showStepX() { form.grid_hx->display(form.rightX->value() / form.grid_nx->value()); }

void Widget::showStepY() { form.grid_hy->display(form.rightY->value() / form.grid_ny->value()); }

void Widget::on_rightX_valueChanged(double) { showStepX(); }
void Widget::on_grid_nx_valueChanged(int) { showStepX(); }
void Widget::on_rightY_valueChanged(double) { showStepY(); }
void Widget::on_grid_ny_valueChanged(int) { showStepY(); }

void Widget::on_method_alternative_directions_clicked() { currentMethod = &alternatingDirections; }
void Widget::on_method_fractional_steps_clicked() { currentMethod = &fractionalSteps; }

void Widget::on_solution_returnPressed()
{
    redraw([this] { drawSections(); });
}

void Widget::moveSection(int n, int value)
{
    redraw([this, n, value] {
        sliceIndex[n] = value;
        form.coordinateDisplays[n]->display(n < 3
                                                ? firstCoordinate(*problem, sliceKind, value)
                                                : secondCoordinate(*problem, sliceKind, value));
        drawSection(n % 3);
    });
}

void Widget::on_plot_n11_valueChanged(int value) { moveSection(0, value); }
void Widget::on_plot_n12_valueChanged(int value) { moveSection(1, value); }
void Widget::on_plot_n13_valueChanged(int value) { moveSection(2, value); }
void Widget::on_plot_n21_valueChanged(int value) { moveSection(3, value); }
void Widget::on_plot_n22_valueChanged(int value) { moveSection(4, value); }
void Widget::on_plot_n23_valueChanged(int value) { moveSection(5, value); }

void Widget::on_plot_xy_clicked()
{
    redraw([this] { setSliceKind(sliceXY); });
}

void Widget::on_plot_xt_clicked()
{
    redraw([this] { setSliceKind(sliceXT); });
}

void Widget::on_plot_yt_clicked()
{
    redraw([this] { setSliceKind(sliceYT); });
}

void Widget::setSliceKind(int kind)
{
    sliceKind = kind;
    plots.nameSections(QString::fromLatin1(kBottomAxisTitles[kind]),
                       QString::fromLatin1(kKindNames[kind]));
    const QString first = kind == sliceYT ? QStringLiteral("y") : QStringLiteral("x");
    const QString second = kind == sliceXY ? QStringLiteral("y") : QStringLiteral("t");
    for (int m = 0; m < 3; ++m) {
        const QString subscript = QStringLiteral("<sub>%1</sub> =").arg(m + 1);
        form.coordinateLabels[m]->setText(first + subscript);
        form.coordinateLabels[m + 3]->setText(second + subscript);
    }
    resetSectionIndices();
    drawSections();
}

FunctionOfXYT Widget::analyticSolution() const
{
    // U keeps the coefficients of the last calculation, not those now in
    // the spin boxes.
    return analyticSolution(*problem);
}

FunctionOfXYT Widget::analyticSolution(const ParabolicProblem2D& p) const
{
    return FunctionOfXYT(formulaText(form.solution), constantsText(p.a, p.b));
}

void Widget::drawSections()
{
    for (int m = 0; m < 3; ++m)
        drawSection(m);
    drawErrorCurve();
}

void Widget::drawSection(int m)
{
    if (!problem->hasSolution())
        return;
    FunctionOfXYT U = analyticSolution();
    plots.showSection(m, computeSection(*problem, sliceKind, sliceIndex[m], sliceIndex[m + 3], U));
}

void Widget::drawErrorCurve()
{
    if (!problem->hasSolution())
        return;
    FunctionOfXYT U = analyticSolution();
    plots.showError(computeError(*problem, sliceKind, U));
}
