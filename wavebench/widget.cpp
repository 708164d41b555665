#include "widget.h"

#include <QLineEdit>
#include <qwt_plot.h>

#include "exception.h"
#include "form.h"
#include "frame.h"
#include "reporting_guard.h"

Widget::Widget(QWidget* parent) : QWidget(parent), legend(nullptr), form(new Form)
{
    Q_INIT_RESOURCE(wavebench);
    form->setupUi(this);
    setCLocale();
    form->plot_graph->setTitle(QString::fromUtf8("Решение"));
    form->plot_error->setTitle(QString::fromUtf8("Погрешность"));
    setupGrid(solutionGrid, form->plot_graph);
    setupGrid(errorGrid, form->plot_error);
    insertLegend(form->plot_graph, legend);
    clearInputs();
    clearResults();
    composeLogFileName();
    showTaskPicture(form->taskView, QStringLiteral(":/res/task.png"));
    setCLocale();
}

Widget::~Widget() { delete form; }

void Widget::composeLogFileName() { ::composeLogFileName(logFileName, "result-"); }

void Widget::clearInputs() { form->solution->clear(); }

void Widget::clearResults()
{
    for (QwtPlotCurve& c : numericCurves)
        c.detach();
    for (QwtPlotCurve& c : analyticCurves)
        c.detach();
    errorCurve.detach();
    redrawPlot(form->plot_graph);
    redrawPlot(form->plot_error);
}

void Widget::on_calcButton_clicked()
{
    runGuarded([this] {
        clearResults();
        setCLocale();
        throw IncorrectBoundaryConditions();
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
        "Для ввода функций (например, f(x,t)) необходимо заполнить соответствующее текстовое поле.",
        "от них должна зависеть вводимая функция, либо это могут быть параметры уравнения, такие "
        "как a, b, c, e",
        "Функции, соответствующие пустым полям, считаются тождественно равными 0.",
        "Cписок доступных функций (вместо x может быть указана другая известная переменная, "
        "например t) и констант:",
        "sin(2*pi*x)*exp(-4*pi^2*a*t)"));
}

void Widget::on_closeButton_clicked() { close(); }

void Widget::on_solution_returnPressed()
{
    runGuarded([] { setCLocale(); });
}
