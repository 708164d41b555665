#include "form.h"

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
    window->setWindowTitle(QStringLiteral("Tarvolen 3"));
    fixWindowSize(window, 670, 550);

    tabWidget = new QTabWidget(window);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setGeometry(0, 0, 670, 550);
    QFont font = tabWidget->font();
    font.setPointSize(12);
    tabWidget->setFont(font);

    tab = new QWidget();
    tab->setObjectName(QStringLiteral("tab"));
    tabWidget->addTab(tab, text("Ввод данных"));
    tab_2 = new QWidget();
    tab_2->setObjectName(QStringLiteral("tab_2"));
    tabWidget->addTab(tab_2, text("Результат"));

    calcButton = button(tab, "calcButton", "Расчет", 520, 300);
    clearButton = button(tab, "clearButton", "Очистить", 520, 350);
    helpButton = button(tab, "helpButton", "Справка", 520, 400);
    closeButton = button(tab, "closeButton", "Выход", 520, 450);

    plot = new QwtPlot(tab_2);
    plot->setObjectName(QStringLiteral("plot"));
    plot->setGeometry(10, 10, 645, 495);

    tabWidget->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(window);
}
