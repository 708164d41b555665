#include "form.h"

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QWidget>
#include <qwt_plot.h>

#include "window/frame.h"

QString subscriptLabel(const char* before, char digit, const char* after)
{
    return QString::fromUtf8(before) + QStringLiteral("<span style=\"vertical-align:sub;\">") +
           QChar::fromLatin1(digit) + QStringLiteral("</span>") + QString::fromUtf8(after);
}

namespace {

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

template <class W>
W* named(W* widget, const char* name, int x, int y, int width, int height)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, width, height);
    return widget;
}

QLabel* label(QWidget* parent, const char* name, const QString& caption, int x, int y,
              int width, int height = 27)
{
    auto* l = named(new QLabel(caption, parent), name, x, y, width, height);
    l->setFont(boldFont());
    return l;
}

QRadioButton* radio(QWidget* parent, const char* name, const char* caption, int x, int y,
                    int width)
{
    auto* r = named(new QRadioButton(text(caption), parent), name, x, y, width, 27);
    r->setFont(boldFont());
    return r;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int x, int y)
{
    auto* b = named(new QPushButton(text(caption), parent), name, x, y, 150, 41);
    b->setFont(boldFont());
    return b;
}

QDoubleSpinBox* doubleSpin(QWidget* parent, const char* name, int x, int y, double low,
                           double high, double step, int decimals, double start)
{
    auto* s = named(new QDoubleSpinBox(parent), name, x, y, 110, 27);
    s->setDecimals(decimals);
    s->setRange(low, high);
    s->setSingleStep(step);
    s->setValue(start);
    return s;
}

QLineEdit* result(QWidget* parent, const char* name, int x, int y, int width)
{
    auto* e = named(new QLineEdit(parent), name, x, y, width, 27);
    e->setReadOnly(true);
    return e;
}

}  // namespace

void Form::setupUi(QWidget* window)
{
    window->setObjectName(QStringLiteral("Widget"));
    window->setWindowTitle(QStringLiteral("Tarvolen 3"));
    fixWindowSize(window, 670, 550);
    // Spin boxes show and take a decimal comma; formulas keep the point.
    window->setLocale(QLocale(QLocale::Russian, QLocale::Russia));

    tabWidget = named(new QTabWidget(window), "tabWidget", 0, 0, 670, 550);
    QFont font = tabWidget->font();
    font.setPointSize(12);
    tabWidget->setFont(font);

    tab = new QWidget();
    tab->setObjectName(QStringLiteral("tab"));
    tabWidget->addTab(tab, text("Ввод данных"));
    tab_2 = new QWidget();
    tab_2->setObjectName(QStringLiteral("tab_2"));
    tabWidget->addTab(tab_2, text("Результат"));

    // The task.
    label_task = label(tab, "label_task", text("Решаемая задача"), 10, 5, 260);
    checkInterpolation = radio(tab, "checkInterpolation", "Интерполяция", 10, 35, 260);
    checkSpline = radio(tab, "checkSpline", "Кубический сплайн", 10, 62, 260);
    checkMNK = radio(tab, "checkMNK", "МНК-аппроксимация", 10, 89, 260);
    checkDifferentiation = radio(tab, "checkDifferentiation", "Дифференцирование", 10, 116, 260);
    checkIntegration = radio(tab, "checkIntegration", "Интегрирование", 10, 143, 260);
    checkInterpolation->setChecked(true);
    taskButtons = new QButtonGroup(window);
    for (QRadioButton* b :
         {checkInterpolation, checkSpline, checkMNK, checkDifferentiation, checkIntegration})
        taskButtons->addButton(b);

    // The other parameters.
    label_parameters = label(tab, "label_parameters", text("Другие параметры"), 290, 5, 360);
    label_x1 = label(tab, "label_x1", text("X* = "), 290, 35, 70);
    x1 = doubleSpin(tab, "x1", 360, 35, -99.9999, 99.9999, 0.0001, 4, 0);
    label_x2 = label(tab, "label_x2", subscriptLabel("x", '2', " = "), 290, 65, 70);
    x2 = doubleSpin(tab, "x2", 360, 65, -99.9999, 99.9999, 0.0001, 4, 0);
    label_h1 = label(tab, "label_h1", subscriptLabel("h", '1', " = "), 485, 35, 55);
    h1 = doubleSpin(tab, "h1", 540, 35, 0.01, 2.0, 0.01, 2, 0.5);
    label_h2 = label(tab, "label_h2", subscriptLabel("h", '2', " = "), 485, 65, 55);
    h2 = doubleSpin(tab, "h2", 540, 65, 0.01, 2.0, 0.01, 2, 0.25);
    checkRectMethod = radio(tab, "checkRectMethod", "Метод прямоугольников", 290, 97, 360);
    checkTrapezMethod = radio(tab, "checkTrapezMethod", "Метод трапеций", 290, 124, 360);
    checkSimpsonMethod = radio(tab, "checkSimpsonMethod", "Метод Симпсона", 290, 151, 360);
    checkRectMethod->setChecked(true);
    methodButtons = new QButtonGroup(window);
    for (QRadioButton* b : {checkRectMethod, checkTrapezMethod, checkSimpsonMethod})
        methodButtons->addButton(b);

    // The function: the table of nodes and the formula.
    label_func = label(tab, "label_func", text("Исходная функция"), 10, 185, 300);
    tableFunc = named(new QTableWidget(tab), "tableFunc", 10, 215, 645, 105);
    QFont tableFont = tableFunc->font();
    tableFont.setPointSize(10);
    tableFunc->setFont(tableFont);
    label_f = label(tab, "label_f", text("f(x) = "), 10, 330, 70);
    exprFunc = named(new QLineEdit(tab), "exprFunc", 80, 330, 575, 27);
    label_n = label(tab, "label_n", text("n = "), 10, 367, 50);
    label_n->setToolTip(text("Степень интерполяционного полинома"));
    n = named(new QSpinBox(tab), "n", 60, 367, 60, 27);
    n->setRange(0, 5);
    n->setValue(3);

    calcButton = button(tab, "calcButton", "Расчет", 10, 430);
    clearButton = button(tab, "clearButton", "Очистить", 175, 430);
    helpButton = button(tab, "helpButton", "Справка", 340, 430);
    closeButton = button(tab, "closeButton", "Выход", 505, 430);

    // The result page.
    label_result = label(tab_2, "label_result", text("Решение"), 10, 5, 300);
    label_res1 = label(tab_2, "label_res1", text("L(x) = "), 10, 35, 115);
    res1 = result(tab_2, "res1", 125, 35, 530);
    label_res2 = label(tab_2, "label_res2", text("N(x) = "), 10, 67, 115);
    res2 = result(tab_2, "res2", 125, 67, 530);
    label_error = label(tab_2, "label_error", text("Погрешность"), 10, 99, 300);
    label_eps1 = label(tab_2, "label_eps1", text("ε1 = "), 10, 129, 115);
    eps1 = result(tab_2, "eps1", 125, 129, 200);
    label_eps2 = label(tab_2, "label_eps2", text("ε2 = "), 340, 129, 115);
    eps2 = result(tab_2, "eps2", 455, 129, 200);
    plot = named(new QwtPlot(tab_2), "plot", 10, 165, 645, 340);

    QWidget* order[] = {checkInterpolation, checkSpline, checkMNK, checkDifferentiation,
                        checkIntegration, x1, x2, h1, h2, checkRectMethod, checkTrapezMethod,
                        checkSimpsonMethod, tableFunc, exprFunc, n, calcButton, clearButton,
                        helpButton, closeButton, tabWidget, res1, res2, eps1, eps2};
    for (std::size_t i = 1; i < sizeof order / sizeof order[0]; ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    tabWidget->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(window);
}
