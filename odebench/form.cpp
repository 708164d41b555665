#include "form.h"

#include <QFrame>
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

QFrame* panel(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Plain);
    f->setGeometry(x, y, w, h);
    return f;
}

QLabel* heading(QWidget* parent, const char* caption, int x, int y, int w = 300)
{
    auto* l = new QLabel(text(caption), parent);
    l->setFont(boldFont());
    l->setGeometry(x, y, w, 25);
    return l;
}
}  // namespace

void Form::setupUi(QWidget* window)
{
    window->setObjectName(QStringLiteral("Widget"));
    window->setWindowTitle(QStringLiteral("Tarvolen 4"));
    fixWindowSize(window, 770, 550);

    tabWidget = new QTabWidget(window);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setGeometry(0, 0, 770, 550);
    QFont font = tabWidget->font();
    font.setPointSize(12);
    tabWidget->setFont(font);

    tab = new QWidget();
    tab->setObjectName(QStringLiteral("tab"));
    tabWidget->addTab(tab, text("Ввод данных"));
    tab_2 = new QWidget();
    tab_2->setObjectName(QStringLiteral("tab_2"));
    tabWidget->addTab(tab_2, text("Результат"));

    taskLabel = heading(tab, "Общий вид решаемой задачи", 250, 305);
    taskLabel->setObjectName(QStringLiteral("taskLabel"));
    taskView = new QGraphicsView(tab);
    taskView->setObjectName(QStringLiteral("taskView"));
    taskView->setGeometry(250, 330, 341, 161);

    calcButton = button(tab, "calcButton", "Расчет", 600, 300);
    clearButton = button(tab, "clearButton", "Очистить", 600, 350);
    helpButton = button(tab, "helpButton", "Справка", 600, 400);
    closeButton = button(tab, "closeButton", "Выход", 600, 450);

    frame_7 = panel(tab_2, "frame_7", 10, 10, 461, 91);
    heading(frame_7, "Аналитическое решение", 10, 5);
    auto* solutionLabel = new QLabel(text("y(x) = "), frame_7);
    solutionLabel->setFont(boldFont());
    solutionLabel->setGeometry(10, 40, 60, 27);
    solution = new QLineEdit(frame_7);
    solution->setObjectName(QStringLiteral("solution"));
    solution->setGeometry(70, 40, 381, 27);

    frame_8 = panel(tab_2, "frame_8", 480, 10, 261, 91);
    heading(frame_8, "Погрешность", 10, 5, 240);
    auto* comparison = new QLabel(text("(cравнение с точным решением)"), frame_8);
    comparison->setGeometry(10, 25, 245, 22);
    deltaError = new QLineEdit(frame_8);
    deltaError->setObjectName(QStringLiteral("deltaError"));
    deltaError->setReadOnly(true);
    deltaError->setGeometry(30, 50, 151, 27);

    plot = new QwtPlot(tab_2);
    plot->setObjectName(QStringLiteral("plot"));
    plot->setGeometry(20, 110, 381, 361);
    plot_error = new QwtPlot(tab_2);
    plot_error->setObjectName(QStringLiteral("plot_error"));
    plot_error->setGeometry(410, 110, 331, 361);

    tabWidget->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(window);
}
