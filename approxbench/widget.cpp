#include "widget.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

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
#include <qwt_text.h>

#include "errors/file_errors.h"
#include "form.h"
#include "window/calculation_keys.h"
#include "window/calculation_window.h"
#include "window/examples_menu.h"
#include "window/formula_fields.h"
#include "window/frame.h"
#include "engine/function_of.h"
#include "window/plot_menu.h"
#include "window/older_log.h"
#include "window/older_reporting.h"

namespace {

QString valueText(double v) { return QString::number(v, 'g', 6); }
QString errorText(double v) { return QString::number(v, 'g', 5); }

void setShown(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* w : widgets)
        w->setVisible(shown);
}

void setLabel(QLabel* label, const QString& caption, const char* toolTip)
{
    label->setText(caption);
    label->setToolTip(QString::fromUtf8(toolTip));
}
void setLabel(QLabel* label, const char* caption, const char* toolTip)
{
    setLabel(label, QString::fromUtf8(caption), toolTip);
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
    xStar.setLineStyle(QwtPlotMarker::VLine);
    xStar.setLinePen(QPen(QBrush(Qt::darkGray), 0, Qt::DashLine));
    xStar.setLabel(QwtText(QStringLiteral("X*")));
    xStar.setLabelAlignment(Qt::AlignRight | Qt::AlignTop);
    // A long polynomial shows its end only: the whole of it in the tool tip.
    for (QLineEdit* result : {form->res1, form->res2})
        connect(result, &QLineEdit::textChanged, result, &QLineEdit::setToolTip);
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
    xStar.detach();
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
    if (task == Task::Interpolation)
        pointCount[index(Task::Interpolation)] = form->n->value() + 1;
    configureTable(pointCount[index(task)], tableRows[index(task)]);

    Form& f = *form;
    orderStudyAction->setVisible(task == Task::Integration);
    setShown({f.label_f, f.exprFunc}, task == Task::Interpolation || task == Task::Integration);
    setShown({f.label_n, f.n}, task == Task::Interpolation);
    setShown({f.label_x1, f.x1}, task != Task::LeastSquares);
    setShown({f.label_x2, f.x2, f.label_h1, f.h1, f.label_h2, f.h2, f.checkRectMethod,
              f.checkTrapezMethod, f.checkSimpsonMethod},
             task == Task::Integration);
    setShown({f.label_eps1, f.eps1}, task == Task::Interpolation ||
                                         task == Task::LeastSquares || task == Task::Integration);
    setShown({f.label_eps2, f.eps2}, task == Task::LeastSquares);

    switch (task) {
    case Task::Interpolation:
        f.label_x1->setText(QString::fromUtf8("X* = "));
        setLabel(f.label_res1, "L(x) = ", "Полином Лагранжа");
        setLabel(f.label_res2, "N(x) = ", "Полином Ньютона");
        setLabel(f.label_eps1, "ε(X*) = ", "Погрешность интерполяции в точке X*");
        break;
    case Task::Spline:
        f.label_x1->setText(QString::fromUtf8("X* = "));
        setLabel(f.label_res1, "S(x):", "Кубический сплайн");
        setLabel(f.label_res2, "S(X*) = ", "Значение сплайна в точке X*");
        break;
    case Task::LeastSquares:
        setLabel(f.label_res1, subscriptLabel("P", '1', "(x) = "),
                 "Приближающий многочлен 1-ой степени");
        setLabel(f.label_res2, subscriptLabel("P", '2', "(x) = "),
                 "Приближающий многочлен 2-ой степени");
        setLabel(f.label_eps1, subscriptLabel("ε", '1', " = "),
                 "Сумма квадратов ошибок для многочлена P1(x)");
        setLabel(f.label_eps2, subscriptLabel("ε", '2', " = "),
                 "Сумма квадратов ошибок для многочлена P2(x)");
        break;
    case Task::Differentiation:
        f.label_x1->setText(QString::fromUtf8("X* = "));
        setLabel(f.label_res1, "f'(X*) = ", "Значение 1-ой производной в точке X*");
        setLabel(f.label_res2, "f''(X*) = ", "Значение 2-ой производной в точке X*");
        break;
    case Task::Integration:
        f.label_x1->setText(subscriptLabel("x", '1', " = "));
        f.label_x2->setText(subscriptLabel("x", '2', " = "));
        f.label_h1->setText(subscriptLabel("h", '1', " = "));
        f.label_h2->setText(subscriptLabel("h", '2', " = "));
        setLabel(f.label_res1, subscriptLabel("Ans(h", '1', ") = "),
                 "Значение интеграла, посчитанного с шагом h1");
        setLabel(f.label_res2, subscriptLabel("Ans(h", '2', ") = "),
                 "Значение интеграла, посчитанного с шагом h2");
        setLabel(f.label_eps1, "ε = ", "Погрешность, вычисленная методом Рунге-Ромберга");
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

ApproximationParameters Widget::readParameters() const
{
    ApproximationParameters p;
    p.task = task;
    p.rule = integrationMethod;
    p.formula = formulaText(form->exprFunc);
    for (int i = 0; i < pointCount[index(task)]; ++i) {
        p.nodeX.push_back(cell(0, i));
        if (tableRows[index(task)] == 2)
            p.nodeY.push_back(cell(1, i));
    }
    p.x1 = form->x1->value();
    p.x2 = form->x2->value();
    p.h1 = form->h1->value();
    p.h2 = form->h2->value();
    return p;
}

void Widget::showResult(const ApproximationResult& r)
{
    form->res1->setText(r.value1 ? valueText(*r.value1) : QString::fromStdString(r.text1));
    form->res2->setText(r.value2 ? valueText(*r.value2) : QString::fromStdString(r.text2));
    if (r.error1)
        form->eps1->setText(errorText(*r.error1));
    else if (r.estimateNeedsTwoSteps)
        form->eps1->setToolTip(QString::fromUtf8("Оценка погрешности требует двух разных шагов"));
    if (r.error2)
        form->eps2->setText(errorText(*r.error2));
    if (!r.drawn)
        return;
    QwtPlotCurve* curves[] = {&curve1, &curve2, &curve3};
    for (std::size_t k = 0; k < r.curves.size(); ++k) {
        showFiniteCurve(*curves[k], form->plot, r.x, r.curves[k].y);
        curves[k]->setTitle(QString::fromUtf8(r.curves[k].title));
    }
    std::vector<double> nodeX, nodeY;
    for (const Point& p : r.nodes) {
        nodeX.push_back(p.x);
        nodeY.push_back(p.y);
    }
    showFiniteCurve(nodeCurve, form->plot, nodeX, nodeY);
    nodeCurve.setTitle(QStringLiteral("f(x)"));
    if (task == Task::Interpolation) {
        // X*, where the interpolation's error is taken.
        xStar.setXValue(form->x1->value());
        xStar.attach(form->plot);
    }
    redrawPlot(form->plot);
}

void Widget::on_calcButton_clicked()
{
    marks.clear();
    const ReportingGuard guard = [](const std::function<void()>& body) {
        return runOlderGuarded(OlderHandler::ApproxbenchCalculation, body);
    };
    const auto calculation = [&guard](const std::function<void()>& body) {
        return runCalculation(guard, body);
    };
    const auto locate = [this](std::exception_ptr failure) { return locateFault(failure); };
    const bool done = runMarked(calculation, [this] {
        clearResults();
        setCLocale();
        ApproximationResult result;
        try {
            solve(readParameters(), result);
        } catch (const DrawingMemoryExhausted&) {
            showError(QString::fromUtf8("Недостаточно памяти"));
            std::exit(1);
        } catch (...) {
            // What was found before the failure stays on the page.
            showResult(result);
            throw;
        }
        // A trace that did not reach its file leaves no result.
        if (!traceWritten())
            throw CannotWriteFile(traceLogName());
        showResult(result);
    }, marks, locate);
    showCalculationOutcome(this, done);
}

InputFault Widget::locateFault(std::exception_ptr failure) const
{
    InputFault fault = locateFormulaFault(failure, {{form->exprFunc, "0", {"x"}}});
    if (fault.found())
        return fault;
    const QString tip = describeOlderError(OlderHandler::ApproxbenchCalculation, failure).text;
    try {
        std::rethrow_exception(failure);
    } catch (const ExpressionBadResult& e) {
        // A result too large for a double, from finite values of f.
        if (task == Task::Interpolation || task == Task::Differentiation ||
            task == Task::Integration)
            return {{form->exprFunc}, badValueTip(e.arguments())};
        return {{form->tableFunc}, tip};
    } catch (const EqualPointsException&) {
        return {{form->tableFunc}, tip};
    } catch (const SplineUndefinedException&) {
        return {{form->x1}, tip};
    } catch (...) {
    }
    return {};
}

void Widget::on_clearButton_clicked()
{
    clearInputs();
    clearResults();
    configureTable(pointCount[index(task)], tableRows[index(task)]);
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

void Widget::on_checkInterpolation_clicked() { selectTask(Task::Interpolation); }
void Widget::on_checkSpline_clicked() { selectTask(Task::Spline); }
void Widget::on_checkMNK_clicked() { selectTask(Task::LeastSquares); }
void Widget::on_checkDifferentiation_clicked() { selectTask(Task::Differentiation); }
void Widget::on_checkIntegration_clicked() { selectTask(Task::Integration); }

void Widget::on_checkRectMethod_clicked() { integrationMethod = QuadratureRule::Rectangles; }
void Widget::on_checkTrapezMethod_clicked() { integrationMethod = QuadratureRule::Trapezoids; }
void Widget::on_checkSimpsonMethod_clicked() { integrationMethod = QuadratureRule::Simpson; }

void Widget::on_n_valueChanged(int value)
{
    pointCount[index(Task::Interpolation)] = value + 1;
    configureTable(pointCount[index(task)], tableRows[index(task)]);
}
