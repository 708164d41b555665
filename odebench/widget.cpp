#include "widget.h"

#include <QLineEdit>
#include <qwt_plot.h>

#include "form.h"
#include "frame.h"
#include "older_errors.h"
#include "older_reporting.h"

Widget::Widget(QWidget* parent) : QWidget(parent), legend(nullptr), form(new Form)
{
    Q_INIT_RESOURCE(odebench);
    form->setupUi(this);
    setCLocale();
    showTaskPicture(form->taskView, QStringLiteral(":/res/task1.png"));
    form->plot->setTitle(QString::fromUtf8("Решение"));
    form->plot_error->setTitle(QString::fromUtf8("Погрешность по методу Рунге-Ромберга"));
    setupGrid(solutionGrid, form->plot);
    setupGrid(errorGrid, form->plot_error);
    insertLegend(form->plot, legend);
    numericCurve.setPen(QPen(Qt::blue));
    numericCurve.setTitle(QString::fromUtf8("Числ."));
    analyticCurve.setPen(QPen(Qt::red));
    analyticCurve.setTitle(QString::fromUtf8("Анал."));
    clearInputs();
    clearResults();
    composeLogFileName();
    setCLocale();
}

Widget::~Widget() { delete form; }

void Widget::composeLogFileName() { ::composeLogFileName(logFileName, "result-"); }

void Widget::clearInputs() { form->solution->clear(); }

void Widget::clearResults()
{
    form->deltaError->clear();
    numericCurve.detach();
    analyticCurve.detach();
    errorCurve.detach();
    redrawPlot(form->plot);
    redrawPlot(form->plot_error);
}

void Widget::on_calcButton_clicked()
{
    runOlderGuarded(OlderHandler::OdebenchCalculation, [this] {
        clearResults();
        setCLocale();
        throw IncorrectBordersException();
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
        "Для ввода функций (например, p(x)) необходимо заполнить соответствующее текстовое поле.",
        "например, в выражении для p(x) можно использовать только переменную x",
        "Функции, соответствующие пустым полям, считаются тождественно равными 0 (исключением "
        "является функция r(x), по умолчанию принимаемая тождественно равной 1).",
        "Cписок доступных функций и констант:", "sin(2*pi*x)*exp(-4*pi^2*x)"));
}

void Widget::on_closeButton_clicked() { close(); }

void Widget::on_solution_returnPressed()
{
    runOlderGuarded(OlderHandler::OdebenchReplot, [] { setCLocale(); });
}
