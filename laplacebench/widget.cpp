#include "widget.h"

#include <cmath>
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

std::string constantsText(double bx, double by, double c)
{
    return bindingText({{"bx", bx}, {"by", by}, {"c", c}});
}

}  // namespace

Widget::Widget(QWidget* parent) : CalculationWindow(runGuarded, "result-", parent)
{
    Q_INIT_RESOURCE(laplacebench);
    form.setupUi(this);
    setCLocale();
    clearInputs();
    showSteps();
    for (QSpinBox* box : form.sectionBoxes)
        box->setMaximum(sectionIndexMaximum(*problem, sliceDirection));
    plots.setup(form.plot_graph, form.plot_error);
    field.install(this, FieldKind::Plane, {form.plot_graph, form.plot_error}, form.solution,
                  [this](int) {
                      return solutionField(*problem, form.solution,
                                           constantsText(problem->bx, problem->by, problem->c));
                  });
    clearResults();
    showTaskPicture(form.taskView, QStringLiteral(":/res/task.png"));
    for (QwtPlot* plot : {form.plot_graph, form.plot_error})
        addPlotMenuAction(plot, "orderStudy", "Порядок сходимости…", [this] { studyOrder(); });
    addExamplesButton(this, form.tab_input, 470, 430, programExamples(),
                      {[this] { clearInputs(); }, [this] { clearResults(); }});
    calculateOnEnter(form.tab_input, form.calcButton);
}

void Widget::clearInputs()
{
    for (QDoubleSpinBox* coefficient :
         {form.eq_bx, form.eq_by, form.eq_c, form.alphax, form.betax, form.gammax, form.deltax,
          form.alphay, form.betay, form.gammay, form.deltay})
        coefficient->setValue(0);
    form.rightX->setValue(1);
    form.rightY->setValue(1);
    form.grid_nx->setValue(10);
    form.grid_ny->setValue(10);
    form.omega->setValue(1);
    form.epsilon->setValue(-5);
    for (QLineEdit* edit :
         {form.eq_f, form.phi_lx, form.phi_rx, form.phi_ly, form.phi_ry, form.solution})
        edit->clear();
    form.method_liebmann->click();
}

void Widget::clearResults()
{
    problem.clear();
    resetSections();
    plots.detachCurves();
    form.plot_x->click();
    field.resultChanged();
    form.iterationCount->clear();
}

void Widget::showSteps()
{
    form.grid_hx->display(form.rightX->value() / form.grid_nx->value());
    form.grid_hy->display(form.rightY->value() / form.grid_ny->value());
}

void Widget::resetSections()
{
    // Each single change of a spin box would draw its section at once, only
    // for the curves to be detached or drawn again right after; with a
    // formula that does not compile every one of them would show its own
    // box. The section spin boxes are put back quietly instead, and their
    // index and coordinate with them.
    for (int k = 0; k < 3; ++k) {
        resetQuietly(form.sectionBoxes[k], sectionIndexMaximum(*problem, sliceDirection));
        sliceIndex[k] = 0;
        form.coordinateDisplays[k]->display(0);
    }
}

void Widget::setDirection(int direction)
{
    sliceDirection = direction;
    // The sections are named by the coordinate they fix.
    const QString fixed = QString::fromLatin1(direction == sectionsAtX ? "x" : "y");
    plots.nameSections(QString::fromLatin1(direction == sectionsAtX ? "y" : "x"), fixed);
    for (int k = 0; k < 3; ++k)
        form.coordinateLabels[k]->setText(fixed + QStringLiteral("<sub>") +
                                          QString::number(k + 1) + QStringLiteral("</sub> ="));
    resetSections();
    drawSections();
}

FunctionOfXY Widget::analyticSolution() const { return analyticSolution(*problem); }

FunctionOfXY Widget::analyticSolution(const EllipticProblem& p) const
{
    return FunctionOfXY(formulaText(form.solution), constantsText(p.bx, p.by, p.c));
}

void Widget::drawSections()
{
    for (int k = 0; k < 3; ++k)
        drawSection(k);
    drawErrorCurve();
}

void Widget::drawSection(int k)
{
    if (problem->u.empty())
        return;
    FunctionOfXY exact = analyticSolution();
    const SectionCurves c = computeSection(*problem, sliceDirection, sliceIndex[k], exact);
    plots.showSection(k, c);
}

void Widget::drawErrorCurve()
{
    if (problem->u.empty())
        return;
    FunctionOfXY exact = analyticSolution();
    plots.showError(computeError(*problem, sliceDirection, exact));
}

InputFault Widget::locateFault(std::exception_ptr failure) const
{
    const std::string constants =
        constantsText(form.eq_bx->value(), form.eq_by->value(), form.eq_c->value());
    InputFault fault = locateFormulaFault(failure, {{form.eq_f, "0", {"x", "y"}, constants},
                                                    {form.phi_lx, "0", {"y"}, constants},
                                                    {form.phi_rx, "0", {"y"}, constants},
                                                    {form.phi_ly, "0", {"x"}, constants},
                                                    {form.phi_ry, "0", {"x"}, constants},
                                                    {form.solution, "0", {"x", "y"}, constants}});
    if (fault.found())
        return fault;
    return locateBoundaryCondition(failure, {{form.alphax, form.betax},
                                             {form.gammax, form.deltax},
                                             {form.alphay, form.betay},
                                             {form.gammay, form.deltay}});
}

void Widget::calculate()
{
    std::unique_ptr<EllipticProblem> solved = readProblem();
    solved->solve(logFileName);

    problem.keep(std::move(solved));
    form.iterationCount->setText(QString::fromUtf8("Итераций: %1").arg(problem->iterations));
    for (QSpinBox* box : form.sectionBoxes)
        box->setMaximum(sectionIndexMaximum(*problem, sliceDirection));
    drawSections();
    field.resultChanged();
}

std::unique_ptr<EllipticProblem> Widget::readProblem()
{
    auto solved = std::make_unique<EllipticProblem>();
    EllipticProblem& p = *solved;
    p.bx = form.eq_bx->value();
    p.by = form.eq_by->value();
    p.c = form.eq_c->value();
    const std::string constants = constantsText(p.bx, p.by, p.c);
    p.f = FunctionOfXY(formulaText(form.eq_f), constants);

    // In the order 1 to 4, each checked before its formula is compiled.
    readBoundaryCondition(form.alphax, form.betax, p.alpha1, p.beta1);
    p.phi1 = FunctionOfY(formulaText(form.phi_lx), constants);
    readBoundaryCondition(form.gammax, form.deltax, p.alpha2, p.beta2);
    p.phi2 = FunctionOfY(formulaText(form.phi_rx), constants);
    readBoundaryCondition(form.alphay, form.betay, p.alpha3, p.beta3);
    p.phi3 = FunctionOfX(formulaText(form.phi_ly), constants);
    readBoundaryCondition(form.gammay, form.deltay, p.alpha4, p.beta4);
    p.phi4 = FunctionOfX(formulaText(form.phi_ry), constants);

    p.setN1(form.grid_nx->value() + 1);
    p.setN2(form.grid_ny->value() + 1);
    p.setLx(form.rightX->value());
    p.setLy(form.rightY->value());
    p.omega = form.omega->value();
    p.eps = std::pow(10.0, form.epsilon->value());
    p.setMethod(currentMethod);
    return solved;
}

void Widget::moveSection(int k, int value)
{
    sliceIndex[k] = value;
    form.coordinateDisplays[k]->display(sectionCoordinate(*problem, sliceDirection, value));
    drawSection(k);
}

QString Widget::helpText() const
{
    return composeHelpText(
        "Для ввода функций (например, f(x,y)) необходимо заполнить соответствующее текстовое поле.",
        "от них должна зависеть вводимая функция, либо это могут быть параметры уравнения, такие "
        "как bx, by, c",
        "Функции, соответствующие пустым полям, считаются тождественно равными 0.",
        "Cписок доступных функций (вместо x может быть указана другая известная переменная, "
        "например y) и констант:",
        "sin(2*pi*x)*exp(-4*pi^2*c*y)");
}

void Widget::on_rightX_valueChanged(double) { showSteps(); }
void Widget::on_grid_nx_valueChanged(int) { showSteps(); }
void Widget::on_rightY_valueChanged(double) { showSteps(); }
void Widget::on_grid_ny_valueChanged(int) { showSteps(); }

void Widget::on_method_liebmann_clicked() { currentMethod = &liebmann; }
void Widget::on_method_seidel_clicked() { currentMethod = &seidel; }

void Widget::on_solution_returnPressed()
{
    redraw([this] { drawSections(); });
}

void Widget::on_plot_n1_valueChanged(int value)
{
    redraw([this, value] { moveSection(0, value); });
}

void Widget::on_plot_n2_valueChanged(int value)
{
    redraw([this, value] { moveSection(1, value); });
}

void Widget::on_plot_n3_valueChanged(int value)
{
    redraw([this, value] { moveSection(2, value); });
}

void Widget::on_plot_x_clicked()
{
    redraw([this] { setDirection(sectionsAtX); });
}

void Widget::on_plot_y_clicked()
{
    redraw([this] { setDirection(sectionsAtY); });
}
