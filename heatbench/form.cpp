#include "form.h"

#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTabWidget>
#include <QWidget>
#include <qwt_plot.h>

#include "frame.h"

namespace {
QString text(const char* utf8) { return QString::fromUtf8(utf8); }

QPushButton* button(QWidget* parent, const char* name, const char* caption, int x, int y)
{
    auto* b = new QPushButton(text(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(boldFont());
    b->setGeometry(x, y, 131, 41);
    return b;
}
}  // namespace

void Form::setupUi(QWidget* window)
{
    window->setObjectName(QStringLiteral("Widget"));
    window->setWindowTitle(QStringLiteral("Tarvolen 5"));
    fixWindowSize(window, 740, 670);

    tabWidget = new QTabWidget(window);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setGeometry(0, 0, 740, 670);
    QFont font = tabWidget->font();
    font.setPointSize(12);
    tabWidget->setFont(font);

    tab_input = new QWidget();
    tab_input->setObjectName(QStringLiteral("tab_input"));
    tabWidget->addTab(tab_input, text("Ввод данных"));
    tab_result = new QWidget();
    tab_result->setObjectName(QStringLiteral("tab_result"));
    tabWidget->addTab(tab_result, text("Результат"));

    taskLabel = new QLabel(text("Общий вид решаемой задачи:"), tab_input);
    taskLabel->setObjectName(QStringLiteral("taskLabel"));
    taskLabel->setFont(boldFont());
    taskLabel->setGeometry(10, 400, 400, 25);
    taskView = new QGraphicsView(tab_input);
    taskView->setObjectName(QStringLiteral("taskView"));
    taskView->setGeometry(10, 430, 440, 200);

    calcButton = button(tab_input, "calcButton", "Расчет", 590, 430);
    clearButton = button(tab_input, "clearButton", "Очистить", 590, 480);
    helpButton = button(tab_input, "helpButton", "Справка", 590, 530);
    closeButton = button(tab_input, "closeButton", "Выход", 590, 580);

    solutionLabel = new QLabel(text("U(x,t) ="), tab_result);
    solutionLabel->setObjectName(QStringLiteral("solutionLabel"));
    solutionLabel->setGeometry(10, 40, 80, 27);
    solution = new QLineEdit(tab_result);
    solution->setObjectName(QStringLiteral("solution"));
    solution->setGeometry(90, 40, 400, 27);

    plot_graph = new QwtPlot(tab_result);
    plot_graph->setObjectName(QStringLiteral("plot_graph"));
    plot_graph->setGeometry(10, 130, 720, 250);
    plot_error = new QwtPlot(tab_result);
    plot_error->setObjectName(QStringLiteral("plot_error"));
    plot_error->setGeometry(10, 390, 720, 240);

    tabWidget->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(window);
}
