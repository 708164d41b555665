#include "widget.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <new>

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <qwt_plot.h>

#include "errors/file_errors.h"
#include "cubic_spline.h"
#include "differentiation.h"
#include "form.h"
#include "window/calculation_keys.h"
#include "window/examples_menu.h"
#include "window/frame.h"
#include "window/plot_menu.h"
#include "engine/function_of.h"
#include "integration.h"
#include "interpolation.h"
#include "least_squares.h"
#include "nodes.h"
#include "window/older_log.h"
#include "window/older_reporting.h"
#include "polynomial.h"

namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }
QString valueText(double v) { return QString::number(v, 'g', 6); }
QString errorText(double v) { return QString::number(v, 'g', 5); }

// Values of f that are finite can still give a result too large for a
// double (an integral, a coefficient of the polynomial): no such result is
// reported as a success. It is the formula's value that was too large.
double finiteResult(double v)
{
    if (!std::isfinite(v))
        throw ExpressionBadResult();
    return v;
}

void traceLine(const char* line) { std::cerr << line << std::endl << std::endl; }

void setShown(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* w : widgets)
        w->setVisible(shown);
}

void setLabel(QLabel* label, const QString& caption, const char* toolTip)
{
    label->setText(caption);
    label->setToolTip(text(toolTip));
}

// Qwt is never handed a NaN or an infinity: samples without a finite value
// are left out of the curve.
void showFiniteCurve(QwtPlotCurve& curve, QwtPlot* plot, const std::vector<double>& x,
                     const std::vector<double>& y)
{
    std::vector<double> px, py;
    px.reserve(x.size());
    py.reserve(y.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (std::isfinite(x[i]) && std::isfinite(y[i])) {
            px.push_back(x[i]);
            py.push_back(y[i]);
        }
    }
    showCurve(curve, plot, px.data(), py.data(), static_cast<int>(px.size()));
}

}  // namespace

Widget::Widget(QWidget* parent) : QWidget(parent), legend(nullptr), form(new Form)
{
    form->setupUi(this);
    const int points[5] = {4, 5, 6, 5, 0};
    const int rows[5] = {1, 2, 2, 2, 0};
    std::copy(points, points + 5, pointCount);
    std::copy(rows, rows + 5, tableRows);
    sampleCount = 100;
    setupGrid(grid, form->plot);
    insertLegend(form->plot, legend);
    nodeCurve.setPen(QPen(QBrush(Qt::red), 5, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    nodeCurve.setStyle(QwtPlotCurve::Dots);
    curve1.setPen(QPen(Qt::darkGreen));
    curve2.setPen(QPen(Qt::blue));
    curve3.setPen(QPen(Qt::black));
    // Only the integration task has steps to study.
    orderStudyAction = addPlotMenuAction(form->plot, "orderStudy", "Порядок сходимости…",
                                         [this] { studyOrder(); });
    setCLocale();
    openLog();
    on_checkInterpolation_clicked();
    // At the right end of the heading row above the table.
    addExamplesButton(this, form->tab, 560, 183, programExamples(),
                      {[this] { on_clearButton_clicked(); }, [this] { clearResults(); }});
    calculateOnEnter(form->tab, form->calcButton);
}

Widget::~Widget() { delete form; }

void Widget::clearInputs()
{
    form->tableFunc->clear();
    form->exprFunc->clear();
    form->x1->setValue(0);
    form->x2->setValue(0);
    form->h1->setValue(0.5);
    form->h2->setValue(0.25);
    form->checkRectMethod->click();
    form->n->setValue(3);
}

void Widget::clearResults()
{
    form->res1->clear();
    form->res2->clear();
    form->eps1->clear();
    form->eps1->setToolTip(QString());
    form->eps2->clear();
    nodeCurve.detach();
    curve1.detach();
    curve2.detach();
    curve3.detach();
    redrawPlot(form->plot);
}

void Widget::configureTable(int columns, int rows)
{
    QTableWidget* table = form->tableFunc;
    table->setRowCount(rows);
    table->setColumnCount(columns);
    if (rows == 1)
        table->setVerticalHeaderLabels({QStringLiteral("x")});
    else if (rows == 2)
        table->setVerticalHeaderLabels({QStringLiteral("x"), QStringLiteral("f(x)")});
    QStringList columnLabels;
    for (int j = 0; j < columns; ++j)
        columnLabels << QString::number(j);
    table->setHorizontalHeaderLabels(columnLabels);
    for (int i = 0; i < rows; ++i)
        table->setItemDelegateForRow(i, &delegate);
    for (int j = 0; j < columns; ++j)
        table->setColumnWidth(j, 90);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            if (table->item(i, j))
                continue;
            auto* item = new QTableWidgetItem();
            item->setData(Qt::DisplayRole, 0.0);
            table->setItem(i, j, item);
        }
    }
}

void Widget::selectTask(Task selected)
{
    task = selected;
    clearInputs();
    clearResults();
    if (task == Interpolation)
        pointCount[Interpolation] = form->n->value() + 1;
    configureTable(pointCount[task], tableRows[task]);

    Form& f = *form;
    orderStudyAction->setVisible(task == Integration);
    setShown({f.label_f, f.exprFunc}, task == Interpolation || task == Integration);
    setShown({f.label_n, f.n}, task == Interpolation);
    setShown({f.label_x1, f.x1}, task != LeastSquares);
    setShown({f.label_x2, f.x2, f.label_h1, f.h1, f.label_h2, f.h2, f.checkRectMethod,
              f.checkTrapezMethod, f.checkSimpsonMethod},
             task == Integration);
    setShown({f.label_eps1, f.eps1},
             task == Interpolation || task == LeastSquares || task == Integration);
    setShown({f.label_eps2, f.eps2}, task == LeastSquares);

    switch (task) {
    case Interpolation:
        f.label_x1->setText(text("X* = "));
        setLabel(f.label_res1, text("L(x) = "), "Полином Лагранжа");
        setLabel(f.label_res2, text("N(x) = "), "Полином Ньютона");
        setLabel(f.label_eps1, text("ε(X*) = "), "Погрешность интерполяции в точке X*");
        break;
    case Spline:
        f.label_x1->setText(text("X* = "));
        setLabel(f.label_res1, text("S(x):"), "Кубический сплайн");
        setLabel(f.label_res2, text("S(X*) = "), "Значение сплайна в точке X*");
        break;
    case LeastSquares:
        setLabel(f.label_res1, subscriptLabel("P", '1', "(x) = "),
                 "Приближающий многочлен 1-ой степени");
        setLabel(f.label_res2, subscriptLabel("P", '2', "(x) = "),
                 "Приближающий многочлен 2-ой степени");
        setLabel(f.label_eps1, subscriptLabel("ε", '1', " = "),
                 "Сумма квадратов ошибок для многочлена P1(x)");
        setLabel(f.label_eps2, subscriptLabel("ε", '2', " = "),
                 "Сумма квадратов ошибок для многочлена P2(x)");
        break;
    case Differentiation:
        f.label_x1->setText(text("X* = "));
        setLabel(f.label_res1, text("f'(X*) = "), "Значение 1-ой производной в точке X*");
        setLabel(f.label_res2, text("f''(X*) = "), "Значение 2-ой производной в точке X*");
        break;
    case Integration:
        f.label_x1->setText(subscriptLabel("x", '1', " = "));
        f.label_x2->setText(subscriptLabel("x", '2', " = "));
        f.label_h1->setText(subscriptLabel("h", '1', " = "));
        f.label_h2->setText(subscriptLabel("h", '2', " = "));
        setLabel(f.label_res1, subscriptLabel("Ans(h", '1', ") = "),
                 "Значение интеграла, посчитанного с шагом h1");
        setLabel(f.label_res2, subscriptLabel("Ans(h", '2', ") = "),
                 "Значение интеграла, посчитанного с шагом h2");
        setLabel(f.label_eps1, text("ε = "), "Погрешность, вычисленная методом Рунге-Ромберга");
        break;
    }
}

FunctionOfX Widget::readFormula() const
{
    return FunctionOfX(formulaText(form->exprFunc));
}

double Widget::cell(int row, int column) const
{
    const QTableWidgetItem* item = form->tableFunc->item(row, column);
    return item ? item->data(Qt::DisplayRole).toDouble() : 0.0;
}

Points Widget::readInterpolationNodes(FunctionOfX& f) const
{
    Points nodes;
    for (int i = 0; i < pointCount[task]; ++i) {
        const double x = cell(0, i);
        nodes.push_back({x, f(x)});
    }
    sortNodes(nodes);
    return nodes;
}

Points Widget::readTabulatedNodes() const
{
    Points nodes;
    for (int i = 0; i < pointCount[task]; ++i)
        nodes.push_back({cell(0, i), cell(1, i)});
    sortNodes(nodes);
    return nodes;
}

void Widget::draw(const Points& nodes, const std::vector<Drawing>& curves)
{
    std::vector<double> x, y, nodeX, nodeY;
    try {
        x = sampleAbscissas(nodes, sampleCount);
        y.resize(x.size());
        nodeX.reserve(nodes.size());
        nodeY.reserve(nodes.size());
    } catch (const std::bad_alloc&) {
        showError(text("Недостаточно памяти"));
        std::exit(1);
    }
    for (const Drawing& d : curves) {
        for (std::size_t i = 0; i < x.size(); ++i)
            y[i] = d.value(x[i]);
        showFiniteCurve(*d.curve, form->plot, x, y);
        d.curve->setTitle(text(d.title));
    }
    for (const Point& p : nodes) {
        nodeX.push_back(p.x);
        nodeY.push_back(p.y);
    }
    showFiniteCurve(nodeCurve, form->plot, nodeX, nodeY);
    nodeCurve.setTitle(QStringLiteral("f(x)"));
    redrawPlot(form->plot);
}

void Widget::interpolate()
{
    traceLine("Interpolation task begin.");
    FunctionOfX f = readFormula();
    const Points nodes = readInterpolationNodes(f);
    const LagrangePolynomial lagrange(nodes);
    const NewtonPolynomial newton(nodes);
    if (!lagrange.isFinite() || !newton.isFinite())
        throw ExpressionBadResult();
    form->res1->setText(QString::fromStdString(lagrange.text()));
    form->res2->setText(QString::fromStdString(newton.text()));
    const double at = form->x1->value();
    FunctionOfX exact = readFormula();
    form->eps1->setText(errorText(finiteResult(std::fabs(lagrange.value(at) - exact(at)))));
    const Polynomial power = newton.toPolynomial();
    draw(nodes, {{&curve1, "N(x)", [&](double x) { return value(power, x); }}});
    traceLine("Interpolation task end.");
}

void Widget::buildSpline()
{
    traceLine("Spline task begin.");
    const Points nodes = readTabulatedNodes();
    const CubicSpline spline(nodes);
    form->res1->setText(QString::fromStdString(spline.text()));
    form->res2->setText(valueText(spline.value(form->x1->value())));
    draw(nodes, {{&curve1, "S(x)", [&](double x) { return spline.value(x); }}});
    traceLine("Spline task end.");
}

void Widget::approximate()
{
    traceLine("Least squares task begin.");
    const Points nodes = readTabulatedNodes();
    const LeastSquaresPolynomial linear(nodes, 1);
    const LeastSquaresPolynomial quadratic(nodes, 2);
    form->res1->setText(QString::fromStdString(linear.text()));
    form->res2->setText(QString::fromStdString(quadratic.text()));
    form->eps1->setText(errorText(linear.sumOfSquaredErrors()));
    form->eps2->setText(errorText(quadratic.sumOfSquaredErrors()));
    draw(nodes, {{&curve1, "P1(x)", [&](double x) { return linear.value(x); }},
                 {&curve2, "P2(x)", [&](double x) { return quadratic.value(x); }}});
    traceLine("Least squares task end.");
}

void Widget::differentiate()
{
    traceLine("Differentiation task begin.");
    const Points nodes = readTabulatedNodes();
    const Derivatives d = derivatives(nodes);
    const double at = form->x1->value();
    form->res1->setText(valueText(value(d.first, at)));
    form->res2->setText(valueText(value(d.second, at)));
    draw(nodes, {{&curve1, "N(x)", [&](double x) { return value(d.n, x); }},
                 {&curve2, "N'(x)", [&](double x) { return value(d.first, x); }},
                 {&curve3, "N''(x)", [&](double x) { return value(d.second, x); }}});
    traceLine("Differentiation task end.");
}

void Widget::integrate()
{
    traceLine("Integration task begin.");
    FunctionOfX f = readFormula();
    const double from = form->x1->value();
    const double to = form->x2->value();
    const double h1 = form->h1->value();
    const double h2 = form->h2->value();
    double f1, f2;
    int order = 2;
    switch (integrationMethod) {
    case Rectangles:
        f1 = integrateRectangles(f, from, to, h1);
        f2 = integrateRectangles(f, from, to, h2);
        break;
    case Trapezoids:
        f1 = integrateTrapezoids(f, from, to, h1);
        f2 = integrateTrapezoids(f, from, to, h2);
        break;
    case Simpson:
    default:
        f1 = integrateSimpson(f, from, to, h1);
        f2 = integrateSimpson(f, from, to, h2);
        order = 4;
        break;
    }
    finiteResult(f1);
    finiteResult(f2);
    const double epsilon = rungeRomberg(f1, f2, h1, h2, order);
    // An infinity is an overflow.
    if (std::isinf(epsilon))
        throw ExpressionBadResult();
    form->res1->setText(valueText(f1));
    form->res2->setText(valueText(f2));
    // NaN is the estimate's own answer for two equal steps: no estimate, so
    // the field stays empty and says why.
    if (std::isnan(epsilon))
        form->eps1->setToolTip(text("Оценка погрешности требует двух разных шагов"));
    else
        form->eps1->setText(errorText(epsilon));
    traceLine("Integration task end.");
}

void Widget::on_calcButton_clicked()
{
    const bool done = runOlderGuarded(OlderHandler::ApproxbenchCalculation, [this] {
        clearResults();
        setCLocale();
        switch (task) {
        case Interpolation: interpolate(); break;
        case Spline: buildSpline(); break;
        case LeastSquares: approximate(); break;
        case Differentiation: differentiate(); break;
        case Integration: integrate(); break;
        }
        // A trace that did not reach its file takes the results with it.
        if (!traceWritten()) {
            clearResults();
            throw CannotWriteFile(traceLogName());
        }
    });
    if (done)
        showSuccess();
    showCalculationOutcome(this, done);
}

void Widget::on_clearButton_clicked()
{
    clearInputs();
    clearResults();
    configureTable(pointCount[task], tableRows[task]);
}

void Widget::on_helpButton_clicked()
{
    showHelp(composeHelpText(
        "Для ввода функции f(x) необходимо заполнить соответствующее текстовое поле.",
        "в выражении для f(x) можно использовать только переменную x",
        "Если поле не заполнено, функция считается тождественно равной 0.",
        "Cписок доступных функций и констант:", "sin(2*pi*x)*exp(-4*pi^2*x)"));
}

void Widget::on_closeButton_clicked() { close(); }

void Widget::on_checkInterpolation_clicked() { selectTask(Interpolation); }
void Widget::on_checkSpline_clicked() { selectTask(Spline); }
void Widget::on_checkMNK_clicked() { selectTask(LeastSquares); }
void Widget::on_checkDifferentiation_clicked() { selectTask(Differentiation); }
void Widget::on_checkIntegration_clicked() { selectTask(Integration); }

void Widget::on_checkRectMethod_clicked() { integrationMethod = Rectangles; }
void Widget::on_checkTrapezMethod_clicked() { integrationMethod = Trapezoids; }
void Widget::on_checkSimpsonMethod_clicked() { integrationMethod = Simpson; }

void Widget::on_n_valueChanged(int value)
{
    pointCount[Interpolation] = value + 1;
    configureTable(pointCount[task], tableRows[task]);
}
