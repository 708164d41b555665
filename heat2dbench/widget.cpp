#include "widget.h"

#include <cmath>
#include <string>
#include <utility>

#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <qwt_plot.h>
#include <qwt_text.h>

#include "errors/exception.h"
#include "form.h"
#include "window/frame.h"
#include "window/reporting_guard.h"
#include "sections.h"

namespace {

const char* const kKindNames[3] = {"xy", "xt", "yt"};
const char* const kBottomAxisTitles[3] = {"t", "y", "x"};

}  // namespace

Widget::Widget(QWidget* parent)
    : QWidget(parent), currentMethod(&alternatingDirections), sliceIndex{0, 0, 0, 0, 0, 0},
      sliceKind(sliceXY), legend(nullptr), form(new Form)
{
    Q_INIT_RESOURCE(heat2dbench);
    form->setupUi(this);
    setCLocale();
    clearInputs();
    showStepX();
    showStepY();
    resetSectionIndices();
    form->plot_graph->setTitle(QString::fromUtf8("Решение"));
    form->plot_error->setTitle(QString::fromUtf8("Погрешность"));
    setupGrid(solutionGrid, form->plot_graph);
    setupGrid(errorGrid, form->plot_error);
    insertLegend(form->plot_graph, legend);
    for (int m = 0; m < 3; ++m) {
        setupLegendCurve(analyticCurves[m], analyticPen(curveColour(m)), QString());
        setupLegendCurve(numericCurves[m], numericPen(curveColour(m)), QString());
        analyticCurves[m].attach(form->plot_graph);
        numericCurves[m].attach(form->plot_graph);
    }
    errorCurve.attach(form->plot_error);
    clearResults();
    composeLogFileName();
    showTaskPicture(form->taskView, QStringLiteral(":/res/task.png"));
}

Widget::~Widget() { delete form; }

void Widget::composeLogFileName() { ::composeLogFileName(logFileName, "result-"); }

void Widget::clearInputs()
{
    form->eq_a->setValue(1);
    form->eq_b->setValue(1);
    for (QDoubleSpinBox* box : {form->alpha1, form->beta1, form->alpha2, form->beta2,
                                form->alpha3, form->beta3, form->alpha4, form->beta4})
        box->setValue(0);
    form->rightX->setValue(1);
    form->rightY->setValue(1);
    form->grid_nx->setValue(10);
    form->grid_ny->setValue(10);
    form->grid_K->setValue(1000);
    form->grid_tau->setValue(0.001);
    for (QLineEdit* edit : {form->eq_f, form->psi, form->phi1, form->phi2, form->phi3,
                            form->phi4, form->solution})
        edit->clear();
    form->method_alternative_directions->click();
}

void Widget::clearResults()
{
    problem = ParabolicProblem2D();
    resetSectionIndices();
    for (QwtPlotCurve& c : numericCurves)
        c.detach();
    for (QwtPlotCurve& c : analyticCurves)
        c.detach();
    errorCurve.detach();
    redrawPlot(form->plot_graph);
    redrawPlot(form->plot_error);
    form->plot_xy->click();
}

QSpinBox* Widget::indexBox(int n) const
{
    QSpinBox* const boxes[6] = {form->plot_n11, form->plot_n12, form->plot_n13,
                                form->plot_n21, form->plot_n22, form->plot_n23};
    return boxes[n];
}

QLCDNumber* Widget::coordinateDisplay(int n) const
{
    QLCDNumber* const displays[6] = {form->plot_t11, form->plot_t12, form->plot_t13,
                                     form->plot_t21, form->plot_t22, form->plot_t23};
    return displays[n];
}

void Widget::resetSectionIndices()
{
    // Each single change of a spin box would draw its section with the other
    // index not yet in range for the kind; the sections are drawn afterwards
    // as a whole instead.
    for (int n = 0; n < 6; ++n) {
        QSpinBox* box = indexBox(n);
        const QSignalBlocker blocker(box);
        box->setMaximum(n < 3 ? firstIndexMaximum(problem, sliceKind)
                              : secondIndexMaximum(problem, sliceKind));
        box->setValue(0);
        sliceIndex[n] = 0;
        coordinateDisplay(n)->display(0);
    }
}

void Widget::on_calcButton_clicked()
{
    runGuarded([this] {
        clearResults();
        setCLocale();

        ParabolicProblem2D p;
        p.a = form->eq_a->value();
        p.b = form->eq_b->value();
        const std::string constants = bindingText({{"a", p.a}, {"b", p.b}});
        p.f = FunctionOfXYT(formulaText(form->eq_f), constants);
        p.psi = FunctionOfXY(formulaText(form->psi), constants);

        // Each condition is checked before its φ is compiled.
        auto coefficients = [](const QDoubleSpinBox* alpha, const QDoubleSpinBox* beta) {
            const double a = alpha->value();
            const double b = beta->value();
            if (std::fabs(a) + std::fabs(b) < 1e-5)
                throw IncorrectBoundaryConditions();
            return std::make_pair(a, b);
        };
        std::tie(p.alpha1, p.beta1) = coefficients(form->alpha1, form->beta1);
        p.phi1 = FunctionOfYT(formulaText(form->phi1), constants);
        std::tie(p.alpha2, p.beta2) = coefficients(form->alpha2, form->beta2);
        p.phi2 = FunctionOfYT(formulaText(form->phi2), constants);
        std::tie(p.alpha3, p.beta3) = coefficients(form->alpha3, form->beta3);
        p.phi3 = FunctionOfXT(formulaText(form->phi3), constants);
        std::tie(p.alpha4, p.beta4) = coefficients(form->alpha4, form->beta4);
        p.phi4 = FunctionOfXT(formulaText(form->phi4), constants);

        p.setN1(form->grid_nx->value() + 1);
        p.setN2(form->grid_ny->value() + 1);
        p.setLx(form->rightX->value());
        p.setLy(form->rightY->value());
        p.K = form->grid_K->value() + 1;
        p.tau = form->grid_tau->value();
        p.setMethod(currentMethod);

        p.solve(logFileName);

        // The layers move into the window rather than being copied: the
        // largest grid holds two thousand of them.
        problem = std::move(p);
        resetSectionIndices();
        for (int m = 0; m < 3; ++m)
            drawSection(m);
        drawErrorCurve();
        showSuccess();
    });
}

void Widget::on_clearButton_clicked()
{
    clearInputs();
    clearResults();
}

void Widget::on_helpButton_clicked()
{
    showHelp(composeHelpText(
        "Для ввода функций (например, f(x,y,t)) необходимо заполнить соответствующее текстовое "
        "поле.",
        "от них должна зависеть вводимая функция, либо это могут быть параметры уравнения, такие "
        "как a, b",
        "Функции, соответствующие пустым полям, считаются тождественно равными 0.",
        "Cписок доступных функций (вместо x может быть указана другая известная переменная, "
        "например y) и констант:",
        "sin(2*pi*x)*exp(-4*pi^2*a*t)"));
}

void Widget::on_closeButton_clicked() { close(); }

void Widget::showStepX() { form->grid_hx->display(form->rightX->value() / form->grid_nx->value()); }

void Widget::showStepY() { form->grid_hy->display(form->rightY->value() / form->grid_ny->value()); }

void Widget::on_rightX_valueChanged(double) { showStepX(); }
void Widget::on_grid_nx_valueChanged(int) { showStepX(); }
void Widget::on_rightY_valueChanged(double) { showStepY(); }
void Widget::on_grid_ny_valueChanged(int) { showStepY(); }

void Widget::on_method_alternative_directions_clicked() { currentMethod = &alternatingDirections; }
void Widget::on_method_fractional_steps_clicked() { currentMethod = &fractionalSteps; }

void Widget::on_solution_returnPressed()
{
    runGuarded([this] {
        setCLocale();
        for (int m = 0; m < 3; ++m)
            drawSection(m);
        drawErrorCurve();
    });
}

void Widget::moveSection(int n, int value)
{
    runGuarded([this, n, value] {
        setCLocale();
        sliceIndex[n] = value;
        coordinateDisplay(n)->display(n < 3 ? firstCoordinate(problem, sliceKind, value)
                                            : secondCoordinate(problem, sliceKind, value));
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
    runGuarded([this] {
        setCLocale();
        setSliceKind(sliceXY);
    });
}

void Widget::on_plot_xt_clicked()
{
    runGuarded([this] {
        setCLocale();
        setSliceKind(sliceXT);
    });
}

void Widget::on_plot_yt_clicked()
{
    runGuarded([this] {
        setCLocale();
        setSliceKind(sliceYT);
    });
}

void Widget::setSliceKind(int kind)
{
    sliceKind = kind;
    const QString axis = QString::fromLatin1(kBottomAxisTitles[kind]);
    form->plot_graph->setAxisTitle(QwtPlot::xBottom, axis);
    form->plot_error->setAxisTitle(QwtPlot::xBottom, axis);
    for (int m = 0; m < 3; ++m) {
        const QString label = QString::fromLatin1(kKindNames[kind]) + QString::number(m + 1);
        analyticCurves[m].setTitle(label + QString::fromUtf8("(анал.)"));
        numericCurves[m].setTitle(label + QString::fromUtf8("(числ.)"));
    }
    const QString first = kind == sliceYT ? QStringLiteral("y") : QStringLiteral("x");
    const QString second = kind == sliceXY ? QStringLiteral("y") : QStringLiteral("t");
    for (int m = 0; m < 3; ++m) {
        const QString subscript = QStringLiteral("<sub>%1</sub> =").arg(m + 1);
        form->coordinateLabels[m]->setText(first + subscript);
        form->coordinateLabels[m + 3]->setText(second + subscript);
    }
    resetSectionIndices();
    for (int m = 0; m < 3; ++m)
        drawSection(m);
    drawErrorCurve();
}

FunctionOfXYT Widget::analyticSolution() const
{
    // U keeps the coefficients of the last calculation, not those now in
    // the spin boxes.
    return FunctionOfXYT(formulaText(form->solution),
                         bindingText({{"a", problem.a}, {"b", problem.b}}));
}

void Widget::drawSection(int m)
{
    if (!problem.hasSolution())
        return;
    FunctionOfXYT U = analyticSolution();
    const SectionCurves c = computeSection(problem, sliceKind, sliceIndex[m], sliceIndex[m + 3], U);
    const int count = static_cast<int>(c.abscissa.size());
    showCurve(analyticCurves[m], form->plot_graph, c.abscissa.data(), c.analytic.data(), count);
    showCurve(numericCurves[m], form->plot_graph, c.abscissa.data(), c.numerical.data(), count);
    redrawPlot(form->plot_graph);
}

void Widget::drawErrorCurve()
{
    if (!problem.hasSolution())
        return;
    FunctionOfXYT U = analyticSolution();
    const ErrorCurve c = computeError(problem, sliceKind, U);
    showCurve(errorCurve, form->plot_error, c.abscissa.data(), c.error.data(),
              static_cast<int>(c.abscissa.size()));
    redrawPlot(form->plot_error);
}
