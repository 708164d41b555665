#include "widget.h"

#include <cfloat>
#include <cmath>
#include <string>
#include <vector>

#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <qwt_plot.h>
#include <qwt_text.h>

#include "errors.h"
#include "form.h"
#include "window/frame.h"
#include "window/reporting_guard.h"

namespace {

std::string constantsText(double bx, double by, double c)
{
    return bindingText({{"bx", bx}, {"by", by}, {"c", c}});
}

// A condition whose α and β both nearly vanish fixes nothing.
void readCondition(const QDoubleSpinBox* alphaBox, const QDoubleSpinBox* betaBox, double& alpha,
                   double& beta)
{
    const double a = alphaBox->value();
    const double b = betaBox->value();
    if (std::fabs(a) + std::fabs(b) < 1e-5)
        throw IncorrectBoundaryConditions();
    alpha = a;
    beta = b;
}

}  // namespace

Widget::Widget(QWidget* parent)
    : QWidget(parent),
      currentMethod(&liebmann),
      sliceIndex{0, 0, 0},
      sliceDirection(0),
      legend(nullptr),
      form(new Form)
{
    Q_INIT_RESOURCE(laplacebench);
    form->setupUi(this);
    setCLocale();
    clearInputs();
    showSteps();
    setSectionMaxima();
    form->plot_graph->setTitle(QString::fromUtf8("Решение"));
    form->plot_error->setTitle(QString::fromUtf8("Погрешность"));
    setupGrid(solutionGrid, form->plot_graph);
    setupGrid(errorGrid, form->plot_error);
    insertLegend(form->plot_graph, legend);
    for (int k = 0; k < 3; ++k) {
        setupLegendCurve(analyticCurves[k], analyticPen(curveColour(k)), QString());
        setupLegendCurve(numericCurves[k], numericPen(curveColour(k)), QString());
        analyticCurves[k].attach(form->plot_graph);
        numericCurves[k].attach(form->plot_graph);
    }
    errorCurve.attach(form->plot_error);
    clearResults();
    composeLogFileName();
    showTaskPicture(form->taskView, QStringLiteral(":/res/task.png"));
}

Widget::~Widget() { delete form; }

void Widget::composeLogFileName() { ::composeLogFileName(logFileName, "result-"); }

QSpinBox* Widget::sectionBox(int k) const
{
    QSpinBox* boxes[3] = {form->plot_n1, form->plot_n2, form->plot_n3};
    return boxes[k];
}

QLabel* Widget::coordinateLabel(int k) const
{
    QLabel* labels[3] = {form->label_t1, form->label_t2, form->label_t3};
    return labels[k];
}

QLCDNumber* Widget::coordinateDisplay(int k) const
{
    QLCDNumber* displays[3] = {form->plot_t1, form->plot_t2, form->plot_t3};
    return displays[k];
}

void Widget::clearInputs()
{
    for (QDoubleSpinBox* coefficient :
         {form->eq_bx, form->eq_by, form->eq_c, form->alphax, form->betax, form->gammax,
          form->deltax, form->alphay, form->betay, form->gammay, form->deltay})
        coefficient->setValue(0);
    form->rightX->setValue(1);
    form->rightY->setValue(1);
    form->grid_nx->setValue(10);
    form->grid_ny->setValue(10);
    form->omega->setValue(1);
    form->epsilon->setValue(-5);
    for (QLineEdit* edit :
         {form->eq_f, form->phi_lx, form->phi_rx, form->phi_ly, form->phi_ry, form->solution})
        edit->clear();
    form->method_liebmann->click();
}

void Widget::clearResults()
{
    problem = EllipticProblem();
    resetSections();
    for (int k = 0; k < 3; ++k) {
        numericCurves[k].detach();
        analyticCurves[k].detach();
    }
    errorCurve.detach();
    redrawPlot(form->plot_graph);
    redrawPlot(form->plot_error);
    form->plot_x->click();
}

void Widget::showSteps()
{
    form->grid_hx->display(form->rightX->value() / form->grid_nx->value());
    form->grid_hy->display(form->rightY->value() / form->grid_ny->value());
}

void Widget::setSectionMaxima()
{
    const int maximum = sliceDirection == 0 ? problem.N1 - 1 : problem.N2 - 1;
    for (int k = 0; k < 3; ++k)
        sectionBox(k)->setMaximum(maximum);
}

void Widget::resetSections()
{
    // Each single change of a spin box would draw its section at once, only
    // for the curves to be detached or drawn again right after; with a
    // formula that does not compile every one of them would show its own
    // box. The section spin boxes are put back quietly instead, and their
    // index and coordinate with them.
    const int maximum = sliceDirection == 0 ? problem.N1 - 1 : problem.N2 - 1;
    for (int k = 0; k < 3; ++k) {
        QSpinBox* box = sectionBox(k);
        const QSignalBlocker blocker(box);
        box->setMaximum(maximum);
        box->setValue(0);
        sliceIndex[k] = 0;
        coordinateDisplay(k)->display(0);
    }
}

void Widget::setDirection(int direction)
{
    sliceDirection = direction;
    const QString axis = QString::fromLatin1(direction == 0 ? "y" : "x");
    form->plot_graph->setAxisTitle(QwtPlot::xBottom, axis);
    form->plot_error->setAxisTitle(QwtPlot::xBottom, axis);
    // The sections are named by the coordinate they fix.
    const QString fixed = QString::fromLatin1(direction == 0 ? "x" : "y");
    for (int k = 0; k < 3; ++k) {
        const QString index = QString::number(k + 1);
        analyticCurves[k].setTitle(fixed + index + QString::fromUtf8("(анал.)"));
        numericCurves[k].setTitle(fixed + index + QString::fromUtf8("(числ.)"));
        coordinateLabel(k)->setText(fixed + QStringLiteral("<sub>") + index +
                                    QStringLiteral("</sub> ="));
    }
    resetSections();
    for (int k = 0; k < 3; ++k)
        drawSection(k);
    drawErrorCurve();
}

FunctionOfXY Widget::analyticSolution() const
{
    return FunctionOfXY(formulaText(form->solution),
                        constantsText(problem.bx, problem.by, problem.c));
}

void Widget::drawSection(int k)
{
    if (problem.u.empty())
        return;
    FunctionOfXY exact = analyticSolution();
    const int a = sliceIndex[k];
    const bool alongY = sliceDirection == 0;
    const int count = alongY ? problem.N2 : problem.N1;
    if (a < 0 || a >= (alongY ? problem.N1 : problem.N2))
        throw IncorrectPlotTime();
    std::vector<double> abscissa(static_cast<std::size_t>(count));
    std::vector<double> analytic(abscissa.size());
    std::vector<double> numeric(abscissa.size());
    for (int n = 0; n < count; ++n) {
        const std::size_t s = static_cast<std::size_t>(n);
        if (alongY) {
            abscissa[s] = n * problem.hy;
            analytic[s] = exact(a * problem.hx, abscissa[s]);
            numeric[s] = problem.u[static_cast<std::size_t>(a)][s];
        } else {
            abscissa[s] = n * problem.hx;
            analytic[s] = exact(abscissa[s], a * problem.hy);
            numeric[s] = problem.u[s][static_cast<std::size_t>(a)];
        }
    }
    showCurve(analyticCurves[k], form->plot_graph, abscissa.data(), analytic.data(), count);
    showCurve(numericCurves[k], form->plot_graph, abscissa.data(), numeric.data(), count);
    redrawPlot(form->plot_graph);
}

void Widget::drawErrorCurve()
{
    if (problem.u.empty())
        return;
    FunctionOfXY exact = analyticSolution();
    const bool alongY = sliceDirection == 0;
    const int count = alongY ? problem.N2 : problem.N1;
    const double step = alongY ? problem.hy : problem.hx;
    std::vector<double> abscissa(static_cast<std::size_t>(count));
    std::vector<double> error(abscissa.size(), 0.0);
    for (int n = 0; n < count; ++n)
        abscissa[static_cast<std::size_t>(n)] = n * step;
    for (int i = 0; i < problem.N1; ++i)
        for (int j = 0; j < problem.N2; ++j) {
            const std::size_t si = static_cast<std::size_t>(i);
            const std::size_t sj = static_cast<std::size_t>(j);
            const double difference =
                std::fabs(problem.u[si][sj] - exact(i * problem.hx, j * problem.hy));
            // A NaN raises nothing; a difference that overflows counts as the
            // largest finite value, so the plot only ever gets finite points
            // and still shows where the error is out of all bounds.
            double& e = error[alongY ? sj : si];
            if (difference > e)
                e = difference <= DBL_MAX ? difference : DBL_MAX;
        }
    showCurve(errorCurve, form->plot_error, abscissa.data(), error.data(), count);
    redrawPlot(form->plot_error);
}

void Widget::calculate()
{
    clearResults();
    setCLocale();

    EllipticProblem local;
    local.bx = form->eq_bx->value();
    local.by = form->eq_by->value();
    local.c = form->eq_c->value();
    const std::string constants = constantsText(local.bx, local.by, local.c);
    local.f = FunctionOfXY(formulaText(form->eq_f), constants);

    // In the order 1 to 4, each checked before its formula is compiled.
    readCondition(form->alphax, form->betax, local.alpha1, local.beta1);
    local.phi1 = FunctionOfY(formulaText(form->phi_lx), constants);
    readCondition(form->gammax, form->deltax, local.alpha2, local.beta2);
    local.phi2 = FunctionOfY(formulaText(form->phi_rx), constants);
    readCondition(form->alphay, form->betay, local.alpha3, local.beta3);
    local.phi3 = FunctionOfX(formulaText(form->phi_ly), constants);
    readCondition(form->gammay, form->deltay, local.alpha4, local.beta4);
    local.phi4 = FunctionOfX(formulaText(form->phi_ry), constants);

    local.setN1(form->grid_nx->value() + 1);
    local.setN2(form->grid_ny->value() + 1);
    local.setLx(form->rightX->value());
    local.setLy(form->rightY->value());
    local.omega = form->omega->value();
    local.eps = std::pow(10.0, form->epsilon->value());
    local.setMethod(currentMethod);
    local.solve(logFileName);

    problem = local;
    setSectionMaxima();
    for (int k = 0; k < 3; ++k)
        drawSection(k);
    drawErrorCurve();
    showSuccess();
}

void Widget::moveSection(int k, int value)
{
    setCLocale();
    sliceIndex[k] = value;
    coordinateDisplay(k)->display(value * (sliceDirection == 0 ? problem.hx : problem.hy));
    drawSection(k);
}

void Widget::on_calcButton_clicked()
{
    runGuarded([this] { calculate(); });
}

void Widget::on_clearButton_clicked()
{
    clearInputs();
    clearResults();
}

void Widget::on_helpButton_clicked()
{
    showHelp(composeHelpText(
        "Для ввода функций (например, f(x,y)) необходимо заполнить соответствующее текстовое поле.",
        "от них должна зависеть вводимая функция, либо это могут быть параметры уравнения, такие "
        "как bx, by, c",
        "Функции, соответствующие пустым полям, считаются тождественно равными 0.",
        "Cписок доступных функций (вместо x может быть указана другая известная переменная, "
        "например y) и констант:",
        "sin(2*pi*x)*exp(-4*pi^2*c*y)"));
}

void Widget::on_closeButton_clicked() { close(); }

void Widget::on_rightX_valueChanged(double) { showSteps(); }
void Widget::on_grid_nx_valueChanged(int) { showSteps(); }
void Widget::on_rightY_valueChanged(double) { showSteps(); }
void Widget::on_grid_ny_valueChanged(int) { showSteps(); }

void Widget::on_method_liebmann_clicked() { currentMethod = &liebmann; }
void Widget::on_method_seidel_clicked() { currentMethod = &seidel; }

void Widget::on_solution_returnPressed()
{
    runGuarded([this] {
        setCLocale();
        for (int k = 0; k < 3; ++k)
            drawSection(k);
        drawErrorCurve();
    });
}

void Widget::on_plot_n1_valueChanged(int value)
{
    runGuarded([this, value] { moveSection(0, value); });
}

void Widget::on_plot_n2_valueChanged(int value)
{
    runGuarded([this, value] { moveSection(1, value); });
}

void Widget::on_plot_n3_valueChanged(int value)
{
    runGuarded([this, value] { moveSection(2, value); });
}

void Widget::on_plot_x_clicked()
{
    runGuarded([this] {
        setCLocale();
        setDirection(0);
    });
}

void Widget::on_plot_y_clicked()
{
    runGuarded([this] {
        setCLocale();
        setDirection(1);
    });
}
