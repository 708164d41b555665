// The formula engine first: it has a member named like Qt's "slots"
// keyword, which the Qt headers turn into nothing.
#include "dsolver.h"

#include "widget.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <qwt_plot.h>

#include "errors.h"
#include "form.h"
#include "window/calculation_keys.h"
#include "window/examples_menu.h"
#include "window/formula_fields.h"
#include "window/frame.h"
#include "window/plot_menu.h"
#include "errors/file_errors.h"
#include "errors/older_errors.h"
#include "window/older_log.h"
#include "window/older_reporting.h"

namespace {

// The plot buffers: without them the window cannot go on.
std::vector<double> plotBuffer(std::size_t size)
{
    try {
        return std::vector<double>(size);
    } catch (const std::bad_alloc&) {
        showError(QString::fromUtf8("Недостаточно памяти"));
        std::exit(1);
    }
}

void place(QWidget* label, QWidget* input, int y)
{
    label->move(10, y);
    input->move(70, y);
}

void setShown(std::initializer_list<QWidget*> widgets, bool shown)
{
    for (QWidget* w : widgets)
        w->setVisible(shown);
}

// The older calculation guard, and inside it the one failure of odebench's
// own that it does not know: a result that is not finite.
bool calculationGuard(const std::function<void()>& body)
{
    bool succeeded = false;
    runOlderGuarded(OlderHandler::OdebenchCalculation, [&body, &succeeded] {
        try {
            body();
            succeeded = true;
        } catch (const SolverBadResult&) {
            showError(QString::fromUtf8("Результат расчетов не определен либо равен бесконечности"));
        }
    });
    return succeeded;
}

}  // namespace

Widget::Widget(QWidget* parent)
    : CalculationWindow(calculationGuard, "result-", parent), legend(nullptr), form(new Form)
{
    Q_INIT_RESOURCE(odebench);
    form->setupUi(this);
    setCLocale();

    methodIndex = 0;
    form->checkEuler->setChecked(true);
    setCauchyLayout();

    form->plot->setTitle(QString::fromUtf8("Решение"));
    form->plot_error->setTitle(QString::fromUtf8("Погрешность по методу Рунге-Ромберга"));
    setupGrid(solutionGrid, form->plot);
    setupGrid(errorGrid, form->plot_error);
    insertLegend(form->plot, legend);
    for (QwtPlot* plot : {form->plot, form->plot_error})
        addPlotMenuAction(plot, "orderStudy", "Порядок сходимости…", [this] { studyOrder(); });
    numericCurve.setPen(QPen(Qt::blue));
    numericCurve.setTitle(QString::fromUtf8("Числ."));
    analyticCurve.setPen(QPen(Qt::red));
    analyticCurve.setTitle(QString::fromUtf8("Анал."));
    // Where both curves coincide, the numerical one stays visible.
    numericCurve.setZ(analyticCurve.z() + 1);

    clearInputs();
    clearResults();
    // In the method frame, right of the longest method's name.
    addExamplesButton(this, form->frame_4, 320, 84, programExamples(),
                      {[this] { clearInputs(); }, [this] { clearResults(); }});
    calculateOnEnter(form->tab_input, form->calcButton);
    setCLocale();
}

Widget::~Widget() { delete form; }

void Widget::clearInputs()
{
    for (QLineEdit* edit : {form->eq_r, form->eq_p, form->eq_q, form->eq_f, form->solution})
        edit->clear();
    for (QDoubleSpinBox* box : {form->init_y, form->init_y_der, form->leftX, form->rightX,
                                form->alpha, form->beta, form->delta, form->gamma, form->y0,
                                form->y1})
        box->setValue(0);
    form->h->setValue(0.1);
    form->eps->setValue(-4);
}

void Widget::clearResults()
{
    resultCount = 100;
    resultStep = 0.1;
    resultStart = 0;
    resultValues.clear();
    form->deltaError->clear();
    numericCurve.detach();
    analyticCurve.detach();
    errorCurve.detach();
    redrawPlot(form->plot);
    redrawPlot(form->plot_error);
}

void Widget::setCauchyLayout()
{
    Form& f = *form;
    setShown({f.label_r, f.eq_r}, false);
    place(f.label_p, f.eq_p, 40);
    place(f.label_q, f.eq_q, 80);
    place(f.label_f, f.eq_f, 120);
    setShown({f.label_init_y, f.init_y, f.label_init_y_der, f.init_y_der}, true);
    setShown({f.label_alpha, f.alpha, f.label_beta, f.beta, f.label_delta, f.delta, f.label_gamma,
              f.gamma, f.label_y0, f.y0, f.label_y1, f.y1, f.label_eps, f.eps},
             false);
    showTaskPicture(f.taskView, QStringLiteral(":/res/task1.png"));
}

void Widget::setBoundaryLayout()
{
    Form& f = *form;
    place(f.label_p, f.eq_p, 80);
    place(f.label_q, f.eq_q, 120);
    place(f.label_f, f.eq_f, 160);
    place(f.label_r, f.eq_r, 40);
    setShown({f.label_r, f.eq_r}, true);
    setShown({f.label_init_y, f.init_y, f.label_init_y_der, f.init_y_der}, false);
    setShown({f.label_leftX, f.leftX, f.label_rightX, f.rightX, f.label_alpha, f.alpha,
              f.label_beta, f.beta, f.label_delta, f.delta, f.label_gamma, f.gamma, f.label_y0,
              f.y0, f.label_y1, f.y1},
             true);
    setShown({f.label_eps, f.eps}, methodIndex == 3);
    showTaskPicture(f.taskView, QStringLiteral(":/res/task2.png"));
}

void Widget::on_checkEuler_clicked()
{
    methodIndex = 0;
    setCauchyLayout();
}

void Widget::on_checkRungeKutta_clicked()
{
    methodIndex = 1;
    setCauchyLayout();
}

void Widget::on_checkAdams_clicked()
{
    methodIndex = 2;
    setCauchyLayout();
}

void Widget::on_checkShooting_clicked()
{
    methodIndex = 3;
    setBoundaryLayout();
}

void Widget::on_checkFiniteDifference_clicked()
{
    methodIndex = 4;
    setBoundaryLayout();
}

std::string Widget::readFormula(const QLineEdit* edit, const char* defaultFormula)
{
    return formulaText(edit, defaultFormula);
}

InputFault Widget::locateFault(std::exception_ptr failure) const
{
    const Form& f = *form;
    // The right-hand side is composed of r, p, q and f: the field is the one
    // whose own formula fails at the failing x.
    InputFault fault = locateFormulaFault(failure, {{f.eq_r, "1", {"x"}},
                                                    {f.eq_p, "0", {"x"}},
                                                    {f.eq_q, "0", {"x"}},
                                                    {f.eq_f, "0", {"x"}},
                                                    {f.solution, "0", {"x"}}});
    if (fault.found())
        return fault;
    // The box's own text says what is wrong with the spin boxes.
    const QString tip = describeOlderError(OlderHandler::OdebenchCalculation, failure).text;
    try {
        std::rethrow_exception(failure);
    } catch (const IncorrectBordersException&) {
        return {{f.rightX, f.leftX}, tip};
    } catch (const IncorrectBoundaryConditionsException&) {
        const double alpha = f.alpha->value(), beta = f.beta->value();
        if (alpha * alpha + beta * beta < 1e-6)
            return {{f.alpha, f.beta}, tip};
        return {{f.gamma, f.delta}, tip};
    } catch (const LargeStepException&) {
        return {{f.h}, tip};
    } catch (const MaxItersCountAchieved&) {
        return {{f.eps}, tip};
    } catch (...) {
    }
    return {};
}

double Widget::stepOf(const OdeTask& task) const
{
    const double h = form->h->value();
    return h > task.b - task.a ? task.b - task.a : h;
}

OdeTask Widget::readTask() const
{
    Form& f = *form;
    OdeTask task;
    task.R = readFormula(f.eq_r, "1");
    task.P = readFormula(f.eq_p, "0");
    task.Q = readFormula(f.eq_q, "0");
    task.F0 = readFormula(f.eq_f, "0");
    task.system = "-(" + task.P + ")*z-(" + task.Q + ")*y-(" + task.F0 + ")";

    const double a = f.leftX->value();
    const double b = f.rightX->value();
    if (b <= a)
        throw IncorrectBordersException();
    task.a = a;
    task.b = b;

    const bool boundaryValue = methodIndex == 3 || methodIndex == 4;
    if (boundaryValue) {
        task.alpha = f.alpha->value();
        task.beta = f.beta->value();
        task.delta = f.delta->value();
        task.gamma = f.gamma->value();
        if (task.alpha * task.alpha + task.beta * task.beta < 1e-6 ||
            task.gamma * task.gamma + task.delta * task.delta < 1e-6)
            throw IncorrectBoundaryConditionsException();
        task.y0 = f.y0->value();
        task.y1 = f.y1->value();
        task.system = "(" + task.system + ")/(" + task.R + ")";
    } else {
        task.initial = Vector{f.init_y->value(), f.init_y_der->value()};
    }

    // A malformed formula, a variable other than x or a value that is not
    // finite at a is reported before anything is computed; r is checked even
    // where the Cauchy methods do not use it.
    for (const std::string* formula : {&task.R, &task.P, &task.Q, &task.F0}) {
        FunctionOfX check(*formula);
        check(a);
    }
    task.eps = std::pow(10.0, f.eps->value());
    return task;
}

void Widget::calculate()
{
    const OdeTask task = readTask();
    const OdeSolution solution = task.solveWithEstimate(methodIndex, stepOf(task));

    resultStep = solution.step;
    resultCount = static_cast<int>(solution.values.size());
    resultStart = solution.start;
    resultValues = solution.values;

    plotNumerical(solution);
    updateDeltaError();
    on_solution_returnPressed();
    writeLog(solution.values);
}

void Widget::plotNumerical(const OdeSolution& solution)
{
    const Vector& values = solution.values;
    const Vector& estimate = solution.estimate;
    std::vector<double> x = plotBuffer(values.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = solution.start + solution.step * static_cast<double>(i);
    showCurve(numericCurve, form->plot, x.data(), values.data(), static_cast<int>(values.size()));
    showCurve(errorCurve, form->plot_error, x.data(), estimate.data(),
              static_cast<int>(estimate.size()));
    redrawPlot(form->plot);
    redrawPlot(form->plot_error);
}

void Widget::plotAnalytic(FunctionOfX& formula)
{
    const std::size_t count = resultCount > 0 ? static_cast<std::size_t>(resultCount) : 0;
    std::vector<double> x = plotBuffer(count);
    std::vector<double> y = plotBuffer(count);
    // Every value first: a failing one leaves the plot as it was.
    for (std::size_t i = 0; i < count; ++i) {
        x[i] = static_cast<double>(i) * resultStep + resultStart;
        y[i] = formula(x[i]);
    }
    showCurve(analyticCurve, form->plot, x.data(), y.data(), static_cast<int>(count));
    redrawPlot(form->plot);
}

void Widget::updateDeltaError()
{
    if (resultValues.size() != static_cast<std::size_t>(resultCount))
        return;
    FunctionOfX y(readFormula(form->solution, "0"));
    double largest = 0;
    for (std::size_t i = 0; i < resultValues.size(); ++i) {
        const double x = static_cast<double>(i) * resultStep + resultStart;
        const double deviation = std::fabs(y(x) - resultValues[i]);
        if (deviation > largest)
            largest = deviation;
    }
    form->deltaError->setText(QString::number(largest, 'g', 6));
}

void Widget::writeLog(const Vector& values)
{
    // The log comes after the drawing: a log that is not whole takes the
    // curves and values with it.
    try {
        writeLogOrExit(logFileName, values.data(), values.size());
    } catch (const CannotWriteFile&) {
        clearResults();
        throw;
    }
}

void Widget::on_solution_returnPressed()
{
    runMarked(
        [](const std::function<void()>& body) {
            return runOlderGuarded(OlderHandler::OdebenchReplot, body);
        },
        [this] {
            setCLocale();
            FunctionOfX y(readFormula(form->solution, "0"));
            plotAnalytic(y);
            updateDeltaError();
        },
        marks, [this](std::exception_ptr failure) { return locateFault(failure); });
}

QString Widget::helpText() const
{
    return composeHelpText(
        "Для ввода функций (например, p(x)) необходимо заполнить соответствующее текстовое поле.",
        "например, в выражении для p(x) можно использовать только переменную x",
        "Функции, соответствующие пустым полям, считаются тождественно равными 0 (исключением "
        "является функция r(x), по умолчанию принимаемая тождественно равной 1).",
        "Cписок доступных функций и констант:", "sin(2*pi*x)*exp(-4*pi^2*x)");
}
