#include "widget.h"

#include <qwt_plot.h>

#include "calculation_log.h"
#include "form.h"
#include "frame.h"
#include "older_errors.h"
#include "older_reporting.h"

Widget::Widget(QWidget* parent) : QWidget(parent), legend(nullptr), form(new Form)
{
    form->setupUi(this);
    setupGrid(grid, form->plot);
    insertLegend(form->plot, legend);
    setCLocale();
    openLog();
    clearInputs();
    clearResults();
}

Widget::~Widget() { delete form; }

void Widget::clearInputs() {}

void Widget::clearResults()
{
    nodeCurve.detach();
    curve1.detach();
    curve2.detach();
    curve3.detach();
    redrawPlot(form->plot);
}

void Widget::on_calcButton_clicked()
{
    runOlderGuarded(OlderHandler::ApproxbenchCalculation, [this] {
        clearResults();
        setCLocale();
        throw EqualPointsException();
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
        "Для ввода функции f(x) необходимо заполнить соответствующее текстовое поле.",
        "в выражении для f(x) можно использовать только переменную x",
        "Если поле не заполнено, функция считается тождественно равной 0.",
        "Cписок доступных функций и констант:", "sin(2*pi*x)*exp(-4*pi^2*x)"));
}

void Widget::on_closeButton_clicked() { close(); }
