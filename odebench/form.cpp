#include "form.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QWidget>
#include <qwt_plot.h>

#include "window/form_widgets.h"
#include "window/frame.h"

namespace {

// A bold caption on one line.
QLabel* addCaption(QWidget* parent, const char* text, int x, int y, int width,
                   int height = 25)
{
    QLabel* label = addHeading(parent, text, x, y, width, height);
    label->setWordWrap(false);
    return label;
}

// Sub-headings and radio buttons keep the page's normal 12 pt font.
QFont normalFont()
{
    QFont font;
    font.setPointSize(12);
    return font;
}

QRadioButton* addMethodButton(QWidget* parent, const char* name, const char* text, int x, int y,
                              int width, int height = kRowHeight)
{
    QRadioButton* button = addRadioButton(parent, name, text, x, y, width, height);
    button->setFont(normalFont());
    return button;
}

// Two decimals, −99.99 … 99.99, step 1 unless a caller narrows it.
QDoubleSpinBox* addNumberBox(QWidget* parent, const char* name, int x, int y, int width)
{
    return addDoubleSpinBox(parent, name, -99.99, 99.99, 1, 2, x, y, width);
}

}  // namespace

void Form::setupUi(QWidget* window)
{
    setupTabs(window, "Tarvolen 4", 770, 550, "tab", "tab_2");

    // The places of r, p, q and f are those of the boundary-value layout; the
    // Cauchy layout moves p, q and f up and hides r.
    frame = addGroupFrame(tab_input, "frame", 10, 10, 231, 201);
    addCaption(frame, "Параметры уравнения", 5, 5, 224);
    label_r = addNamedHeading(frame, "label_r", "r(x) = ", 10, 40, 60, kRowHeight);
    eq_r = addLineEdit(frame, "eq_r", 70, 40, 151);
    label_p = addNamedHeading(frame, "label_p", "p(x) = ", 10, 80, 60, kRowHeight);
    eq_p = addLineEdit(frame, "eq_p", 70, 80, 151);
    label_q = addNamedHeading(frame, "label_q", "q(x) = ", 10, 120, 60, kRowHeight);
    eq_q = addLineEdit(frame, "eq_q", 70, 120, 151);
    label_f = addNamedHeading(frame, "label_f", "f(x) = ", 10, 160, 60, kRowHeight);
    eq_f = addLineEdit(frame, "eq_f", 70, 160, 151);

    frame_3 = addGroupFrame(tab_input, "frame_3", 10, 220, 231, 111);
    addCaption(frame_3, "Начальные условия", 5, 5, 224);
    label_init_y = addNamedHeading(frame_3, "label_init_y", "y(a) = ", 10, 40, 70, kRowHeight);
    init_y = addNumberBox(frame_3, "init_y", 90, 40, 91);
    label_init_y_der =
        addNamedHeading(frame_3, "label_init_y_der", "y'(a) = ", 10, 75, 70, kRowHeight);
    init_y_der = addNumberBox(frame_3, "init_y_der", 90, 75, 91);

    frame_5 = addGroupFrame(tab_input, "frame_5", 10, 340, 231, 71);
    addCaption(frame_5, "Шаг сетки", 5, 5, 224);
    label_h = addNamedHeading(frame_5, "label_h", "h = ", 10, 35, 40, kRowHeight);
    h = addNumberBox(frame_5, "h", 50, 35, 91);
    h->setRange(0.01, 0.1);
    h->setSingleStep(0.01);
    h->setValue(0.1);

    frame_6 = addGroupFrame(tab_input, "frame_6", 10, 420, 231, 71);
    addCaption(frame_6, "Точность вычислений", 5, 5, 224);
    label_eps = addNamedHeading(frame_6, "label_eps", "ε = 10 ^", 10, 35, 80, kRowHeight);
    eps = addSpinBox(frame_6, "eps", -4, -1, 95, 35, 61);
    eps->setValue(-4);

    frame_4 = addGroupFrame(tab_input, "frame_4", 250, 10, 491, 161);
    addCaption(frame_4, "Метод решения", 10, 5, 471);
    // "Метод Рунге-Кутты 4 порядка" and "Конечно-разностный " are too wide to
    // stand side by side in the frame: the boundary-value column holds its
    // two methods on the rows of Euler and Adams and leaves the Runge–Kutta
    // row to the longer name.
    auto* cauchy = new QLabel(QString::fromUtf8("Задача Коши"), frame_4);
    cauchy->setFont(normalFont());
    cauchy->setGeometry(10, 32, 250, 25);
    checkEuler = addMethodButton(frame_4, "checkEuler", "Метод Эйлера", 5, 57, 255);
    checkRungeKutta =
        addMethodButton(frame_4, "checkRungeKutta", "Метод Рунге-Кутты 4 порядка", 5, 84, 305);
    checkAdams = addMethodButton(frame_4, "checkAdams", "Метод Адамса 4 порядка", 5, 111, 255);
    auto* boundary = new QLabel(QString::fromUtf8("Краевая задача"), frame_4);
    boundary->setFont(normalFont());
    boundary->setGeometry(273, 32, 210, 25);
    checkShooting = addMethodButton(frame_4, "checkShooting", "Метод стрельбы", 268, 57, 215);
    checkFiniteDifference = addMethodButton(frame_4, "checkFiniteDifference",
                                            "Конечно-разностный \nметод", 268, 111, 220, 48);
    checkEuler->setChecked(true);

    // The left condition on the upper row, the right one below it:
    // αy(a) + βy'(a) = y0, δy(b) + γy'(b) = y1.
    frame_2 = addGroupFrame(tab_input, "frame_2", 250, 180, 491, 111);
    addCaption(frame_2, "Граничные условия", 10, 5, 471);
    label_leftX = addNamedHeading(frame_2, "label_leftX", "a = ", 5, 40, 40, kRowHeight);
    leftX = addNumberBox(frame_2, "leftX", 45, 40, 75);
    label_rightX = addNamedHeading(frame_2, "label_rightX", "b = ", 5, 75, 40, kRowHeight);
    rightX = addNumberBox(frame_2, "rightX", 45, 75, 75);
    label_alpha = addNamedHeading(frame_2, "label_alpha", "α = ", 127, 40, 40, kRowHeight);
    alpha = addNumberBox(frame_2, "alpha", 167, 40, 75);
    label_delta = addNamedHeading(frame_2, "label_delta", "δ = ", 127, 75, 40, kRowHeight);
    delta = addNumberBox(frame_2, "delta", 167, 75, 75);
    label_beta = addNamedHeading(frame_2, "label_beta", "β = ", 249, 40, 40, kRowHeight);
    beta = addNumberBox(frame_2, "beta", 289, 40, 75);
    label_gamma = addNamedHeading(frame_2, "label_gamma", "γ = ", 249, 75, 40, kRowHeight);
    gamma = addNumberBox(frame_2, "gamma", 289, 75, 75);
    label_y0 = addNamedHeading(frame_2, "label_y0", "y<sub>0</sub> = ", 371, 40, 40, kRowHeight);
    label_y0->setTextFormat(Qt::RichText);
    y0 = addNumberBox(frame_2, "y0", 411, 40, 75);
    label_y1 = addNamedHeading(frame_2, "label_y1", "y<sub>1</sub> = ", 371, 75, 40, kRowHeight);
    label_y1->setTextFormat(Qt::RichText);
    y1 = addNumberBox(frame_2, "y1", 411, 75, 75);

    taskLabel =
        addNamedHeading(tab_input, "taskLabel", "Общий вид решаемой задачи", 250, 305, 341);
    taskView = addTaskView(tab_input, 250, 330, 341, 161);

    addButtons(600, 300, 0, 50);

    frame_7 = addGroupFrame(tab_result, "frame_7", 10, 10, 461, 91);
    addCaption(frame_7, "Аналитическое решение", 10, 5, 300);
    addCaption(frame_7, "y(x) = ", 10, 40, 60, kRowHeight);
    solution = addLineEdit(frame_7, "solution", 70, 40, 381);

    frame_8 = addGroupFrame(tab_result, "frame_8", 480, 10, 261, 91);
    addCaption(frame_8, "Погрешность", 10, 5, 240);
    auto* comparison = new QLabel(QString::fromUtf8("(cравнение с точным решением)"), frame_8);
    // A smaller font keeps the whole line inside the frame.
    comparison->setFont(QFont(comparison->font().family(), 10));
    comparison->setGeometry(10, 27, 245, 20);
    deltaError = addLineEdit(frame_8, "deltaError", 30, 50, 151);
    deltaError->setReadOnly(true);

    plot = addPlot(tab_result, "plot", 20, 110, 381, 361);
    plot_error = addPlot(tab_result, "plot_error", 410, 110, 331, 361);

    setTabChain({checkEuler, checkRungeKutta, checkAdams, checkShooting, checkFiniteDifference,
                 eq_r, eq_p, eq_q, eq_f, init_y, init_y_der, leftX, rightX, alpha, beta, delta,
                 gamma, y0, y1, h, eps, taskView, calcButton, clearButton, helpButton,
                 closeButton, tabWidget, solution, deltaError});

    finishSetup(window);
}
