#include "form.h"

#include <initializer_list>

#include <QButtonGroup>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QAbstractSpinBox>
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

#include "window/form_widgets.h"
#include "window/frame.h"

QString subscriptLabel(const char* before, char digit, const char* after)
{
    return QString::fromUtf8(before) + QStringLiteral("<span style=\"vertical-align:sub;\">") +
           QChar::fromLatin1(digit) + QStringLiteral("</span>") + QString::fromUtf8(after);
}

namespace {

QLineEdit* addResult(QWidget* parent, const char* name, int x, int y, int width)
{
    QLineEdit* edit = addLineEdit(parent, name, x, y, width);
    edit->setReadOnly(true);
    return edit;
}

// A bold heading whose caption holds a subscript.
QLabel* addSubscriptHeading(QWidget* parent, const char* name, const QString& caption, int x,
                            int y, int width)
{
    QLabel* label = addNamedHeading(parent, name, "", x, y, width, kRowHeight);
    label->setText(caption);
    return label;
}

}  // namespace

void Form::setupUi(QWidget* window)
{
    window->setObjectName(QStringLiteral("Widget"));
    window->setWindowTitle(QStringLiteral("Tarvolen 3"));
    fixWindowSize(window, 670, 550);
    // Spin boxes show and take a decimal comma; formulas keep the point.
    window->setLocale(QLocale(QLocale::Russian, QLocale::Russia));

    tabWidget = new QTabWidget(window);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    tabWidget->setGeometry(0, 0, 670, 550);
    QFont font = tabWidget->font();
    font.setPointSize(12);
    tabWidget->setFont(font);

    tab = new QWidget();
    tab->setObjectName(QStringLiteral("tab"));
    tabWidget->addTab(tab, QString::fromUtf8("Ввод данных"));
    tab_2 = new QWidget();
    tab_2->setObjectName(QStringLiteral("tab_2"));
    tabWidget->addTab(tab_2, QString::fromUtf8("Результат"));

    // The task.
    label_task = addNamedHeading(tab, "label_task", "Решаемая задача", 10, 5, 260, kRowHeight);
    checkInterpolation = addRadioButton(tab, "checkInterpolation", "Интерполяция", 10, 35, 260);
    checkSpline = addRadioButton(tab, "checkSpline", "Кубический сплайн", 10, 62, 260);
    checkMNK = addRadioButton(tab, "checkMNK", "МНК-аппроксимация", 10, 89, 260);
    checkDifferentiation =
        addRadioButton(tab, "checkDifferentiation", "Дифференцирование", 10, 116, 260);
    checkIntegration = addRadioButton(tab, "checkIntegration", "Интегрирование", 10, 143, 260);
    checkInterpolation->setChecked(true);
    taskButtons = new QButtonGroup(window);
    for (QRadioButton* b :
         {checkInterpolation, checkSpline, checkMNK, checkDifferentiation, checkIntegration})
        taskButtons->addButton(b);

    // The other parameters.
    label_parameters =
        addNamedHeading(tab, "label_parameters", "Другие параметры", 290, 5, 360, kRowHeight);
    label_x1 = addNamedHeading(tab, "label_x1", "X* = ", 290, 35, 70, kRowHeight);
    x1 = addDoubleSpinBox(tab, "x1", -99.9999, 99.9999, 0.0001, 4, 360, 35, 110);
    label_x2 = addSubscriptHeading(tab, "label_x2", subscriptLabel("x", '2', " = "), 290, 65, 70);
    x2 = addDoubleSpinBox(tab, "x2", -99.9999, 99.9999, 0.0001, 4, 360, 65, 110);
    label_h1 = addSubscriptHeading(tab, "label_h1", subscriptLabel("h", '1', " = "), 485, 35, 55);
    h1 = addDoubleSpinBox(tab, "h1", 0.01, 2.0, 0.01, 2, 540, 35, 110);
    h1->setValue(0.5);
    label_h2 = addSubscriptHeading(tab, "label_h2", subscriptLabel("h", '2', " = "), 485, 65, 55);
    h2 = addDoubleSpinBox(tab, "h2", 0.01, 2.0, 0.01, 2, 540, 65, 110);
    h2->setValue(0.25);
    checkRectMethod = addRadioButton(tab, "checkRectMethod", "Метод прямоугольников", 290, 97, 360);
    checkTrapezMethod = addRadioButton(tab, "checkTrapezMethod", "Метод трапеций", 290, 124, 360);
    checkSimpsonMethod = addRadioButton(tab, "checkSimpsonMethod", "Метод Симпсона", 290, 151, 360);
    checkRectMethod->setChecked(true);
    methodButtons = new QButtonGroup(window);
    for (QRadioButton* b : {checkRectMethod, checkTrapezMethod, checkSimpsonMethod})
        methodButtons->addButton(b);

    // The function: the table of nodes and the formula.
    label_func = addNamedHeading(tab, "label_func", "Исходная функция", 10, 185, 300, kRowHeight);
    tableFunc = new QTableWidget(tab);
    tableFunc->setObjectName(QStringLiteral("tableFunc"));
    tableFunc->setGeometry(10, 215, 645, 105);
    QFont tableFont = tableFunc->font();
    tableFont.setPointSize(10);
    tableFunc->setFont(tableFont);
    label_f = addNamedHeading(tab, "label_f", "f(x) = ", 10, 330, 70, kRowHeight);
    exprFunc = addLineEdit(tab, "exprFunc", 80, 330, 575);
    label_n = addNamedHeading(tab, "label_n", "n = ", 10, 367, 50, kRowHeight);
    label_n->setToolTip(QString::fromUtf8("Степень интерполяционного полинома"));
    n = addSpinBox(tab, "n", 0, 5, 60, 367, 60);
    n->setValue(3);

    // The C locale of the suite's spin boxes gives way to the window's.
    for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{x1, x2, h1, h2, n})
        box->setLocale(window->locale());

    calcButton = addPushButton(tab, "calcButton", "Расчет", 10, 430, 150);
    clearButton = addPushButton(tab, "clearButton", "Очистить", 175, 430, 150);
    helpButton = addPushButton(tab, "helpButton", "Справка", 340, 430, 150);
    closeButton = addPushButton(tab, "closeButton", "Выход", 505, 430, 150);

    // The result page.
    label_result = addNamedHeading(tab_2, "label_result", "Решение", 10, 5, 300, kRowHeight);
    label_res1 = addNamedHeading(tab_2, "label_res1", "L(x) = ", 10, 35, 115, kRowHeight);
    res1 = addResult(tab_2, "res1", 125, 35, 530);
    label_res2 = addNamedHeading(tab_2, "label_res2", "N(x) = ", 10, 67, 115, kRowHeight);
    res2 = addResult(tab_2, "res2", 125, 67, 530);
    label_error = addNamedHeading(tab_2, "label_error", "Погрешность", 10, 99, 300, kRowHeight);
    label_eps1 = addNamedHeading(tab_2, "label_eps1", "ε1 = ", 10, 129, 115, kRowHeight);
    eps1 = addResult(tab_2, "eps1", 125, 129, 200);
    label_eps2 = addNamedHeading(tab_2, "label_eps2", "ε2 = ", 340, 129, 115, kRowHeight);
    eps2 = addResult(tab_2, "eps2", 455, 129, 200);
    plot = addPlot(tab_2, "plot", 10, 165, 645, 340);

    setTabChain({checkInterpolation, checkSpline, checkMNK, checkDifferentiation, checkIntegration,
                 x1, x2, h1, h2, checkRectMethod, checkTrapezMethod, checkSimpsonMethod, tableFunc,
                 exprFunc, n, calcButton, clearButton, helpButton, closeButton, tabWidget, res1,
                 res2, eps1, eps2});

    tabWidget->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(window);
}
