#include "form.h"

#include <QDoubleSpinBox>
#include <QFrame>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QWidget>
#include <qwt_plot.h>

#include "window/frame.h"

namespace {
QString text(const char* utf8) { return QString::fromUtf8(utf8); }

void name(QWidget* w, const char* objectName) { w->setObjectName(QString::fromLatin1(objectName)); }

QPushButton* button(QWidget* parent, const char* objectName, const char* caption, int x, int y)
{
    auto* b = new QPushButton(text(caption), parent);
    name(b, objectName);
    b->setFont(boldFont());
    b->setGeometry(x, y, 131, 41);
    return b;
}

QFrame* panel(QWidget* parent, const char* objectName, int x, int y, int w, int h)
{
    auto* f = new QFrame(parent);
    name(f, objectName);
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

// Sub-headings and radio buttons keep the page's normal 12 pt font.
QFont normalFont()
{
    QFont font;
    font.setPointSize(12);
    return font;
}

QLabel* inputLabel(QWidget* parent, const char* objectName, const QString& caption, int x, int y,
                   int w)
{
    auto* l = new QLabel(caption, parent);
    name(l, objectName);
    l->setFont(boldFont());
    l->setGeometry(x, y, w, 27);
    return l;
}

QLineEdit* formulaEdit(QWidget* parent, const char* objectName, int x, int y)
{
    auto* e = new QLineEdit(parent);
    name(e, objectName);
    e->setGeometry(x, y, 151, 27);
    return e;
}

// Two decimals, −99.99 … 99.99, step 1 unless a caller narrows it; the C
// locale keeps "." as the decimal separator whatever the user's locale.
QDoubleSpinBox* numberBox(QWidget* parent, const char* objectName, int x, int y, int w)
{
    auto* s = new QDoubleSpinBox(parent);
    name(s, objectName);
    s->setLocale(QLocale::c());
    s->setDecimals(2);
    s->setRange(-99.99, 99.99);
    s->setSingleStep(1);
    s->setValue(0);
    s->setGeometry(x, y, w, 27);
    return s;
}

QRadioButton* methodButton(QWidget* parent, const char* objectName, const char* caption, int x,
                           int y, int w, int h = 27)
{
    auto* r = new QRadioButton(text(caption), parent);
    name(r, objectName);
    r->setFont(normalFont());
    r->setGeometry(x, y, w, h);
    return r;
}
}  // namespace

void Form::setupUi(QWidget* window)
{
    window->setObjectName(QStringLiteral("Widget"));
    window->setWindowTitle(QStringLiteral("Tarvolen 4"));
    fixWindowSize(window, 770, 550);

    tabWidget = new QTabWidget(window);
    name(tabWidget, "tabWidget");
    tabWidget->setGeometry(0, 0, 770, 550);
    QFont font = tabWidget->font();
    font.setPointSize(12);
    tabWidget->setFont(font);

    tab = new QWidget();
    name(tab, "tab");
    tabWidget->addTab(tab, text("Ввод данных"));
    tab_2 = new QWidget();
    name(tab_2, "tab_2");
    tabWidget->addTab(tab_2, text("Результат"));

    // The places of r, p, q and f are those of the boundary-value layout; the
    // Cauchy layout moves p, q and f up and hides r.
    frame = panel(tab, "frame", 10, 10, 231, 201);
    heading(frame, "Параметры уравнения", 5, 5, 224);
    label_r = inputLabel(frame, "label_r", text("r(x) = "), 10, 40, 60);
    eq_r = formulaEdit(frame, "eq_r", 70, 40);
    label_p = inputLabel(frame, "label_p", text("p(x) = "), 10, 80, 60);
    eq_p = formulaEdit(frame, "eq_p", 70, 80);
    label_q = inputLabel(frame, "label_q", text("q(x) = "), 10, 120, 60);
    eq_q = formulaEdit(frame, "eq_q", 70, 120);
    label_f = inputLabel(frame, "label_f", text("f(x) = "), 10, 160, 60);
    eq_f = formulaEdit(frame, "eq_f", 70, 160);

    frame_3 = panel(tab, "frame_3", 10, 220, 231, 111);
    heading(frame_3, "Начальные условия", 5, 5, 224);
    label_init_y = inputLabel(frame_3, "label_init_y", text("y(a) = "), 10, 40, 70);
    init_y = numberBox(frame_3, "init_y", 90, 40, 91);
    label_init_y_der = inputLabel(frame_3, "label_init_y_der", text("y'(a) = "), 10, 75, 70);
    init_y_der = numberBox(frame_3, "init_y_der", 90, 75, 91);

    frame_5 = panel(tab, "frame_5", 10, 340, 231, 71);
    heading(frame_5, "Шаг сетки", 5, 5, 224);
    label_h = inputLabel(frame_5, "label_h", text("h = "), 10, 35, 40);
    h = numberBox(frame_5, "h", 50, 35, 91);
    h->setRange(0.01, 0.1);
    h->setSingleStep(0.01);
    h->setValue(0.1);

    frame_6 = panel(tab, "frame_6", 10, 420, 231, 71);
    heading(frame_6, "Точность вычислений", 5, 5, 224);
    label_eps = inputLabel(frame_6, "label_eps", text("ε = 10 ^"), 10, 35, 80);
    eps = new QSpinBox(frame_6);
    name(eps, "eps");
    eps->setRange(-4, -1);
    eps->setSingleStep(1);
    eps->setValue(-4);
    eps->setGeometry(95, 35, 61, 27);

    frame_4 = panel(tab, "frame_4", 250, 10, 491, 161);
    heading(frame_4, "Метод решения", 10, 5, 471);
    // "Метод Рунге-Кутты 4 порядка" and "Конечно-разностный " are too wide to
    // stand side by side in the frame: the boundary-value column holds its
    // two methods on the rows of Euler and Adams and leaves the Runge–Kutta
    // row to the longer name.
    auto* cauchy = new QLabel(text("Задача Коши"), frame_4);
    cauchy->setFont(normalFont());
    cauchy->setGeometry(10, 32, 250, 25);
    checkEuler = methodButton(frame_4, "checkEuler", "Метод Эйлера", 5, 57, 255);
    checkRungeKutta =
        methodButton(frame_4, "checkRungeKutta", "Метод Рунге-Кутты 4 порядка", 5, 84, 305);
    checkAdams = methodButton(frame_4, "checkAdams", "Метод Адамса 4 порядка", 5, 111, 255);
    auto* boundary = new QLabel(text("Краевая задача"), frame_4);
    boundary->setFont(normalFont());
    boundary->setGeometry(273, 32, 210, 25);
    checkShooting = methodButton(frame_4, "checkShooting", "Метод стрельбы", 268, 57, 215);
    checkFiniteDifference = methodButton(frame_4, "checkFiniteDifference",
                                         "Конечно-разностный \nметод", 268, 111, 220, 48);
    checkEuler->setChecked(true);

    // The left condition on the upper row, the right one below it:
    // αy(a) + βy'(a) = y0, δy(b) + γy'(b) = y1.
    frame_2 = panel(tab, "frame_2", 250, 180, 491, 111);
    heading(frame_2, "Граничные условия", 10, 5, 471);
    label_leftX = inputLabel(frame_2, "label_leftX", text("a = "), 5, 40, 40);
    leftX = numberBox(frame_2, "leftX", 45, 40, 75);
    label_rightX = inputLabel(frame_2, "label_rightX", text("b = "), 5, 75, 40);
    rightX = numberBox(frame_2, "rightX", 45, 75, 75);
    label_alpha = inputLabel(frame_2, "label_alpha", text("α = "), 127, 40, 40);
    alpha = numberBox(frame_2, "alpha", 167, 40, 75);
    label_delta = inputLabel(frame_2, "label_delta", text("δ = "), 127, 75, 40);
    delta = numberBox(frame_2, "delta", 167, 75, 75);
    label_beta = inputLabel(frame_2, "label_beta", text("β = "), 249, 40, 40);
    beta = numberBox(frame_2, "beta", 289, 40, 75);
    label_gamma = inputLabel(frame_2, "label_gamma", text("γ = "), 249, 75, 40);
    gamma = numberBox(frame_2, "gamma", 289, 75, 75);
    label_y0 = inputLabel(frame_2, "label_y0", text("y<sub>0</sub> = "), 371, 40, 40);
    label_y0->setTextFormat(Qt::RichText);
    y0 = numberBox(frame_2, "y0", 411, 40, 75);
    label_y1 = inputLabel(frame_2, "label_y1", text("y<sub>1</sub> = "), 371, 75, 40);
    label_y1->setTextFormat(Qt::RichText);
    y1 = numberBox(frame_2, "y1", 411, 75, 75);

    taskLabel = heading(tab, "Общий вид решаемой задачи", 250, 305, 341);
    name(taskLabel, "taskLabel");
    taskView = new QGraphicsView(tab);
    name(taskView, "taskView");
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
    name(solution, "solution");
    solution->setGeometry(70, 40, 381, 27);

    frame_8 = panel(tab_2, "frame_8", 480, 10, 261, 91);
    heading(frame_8, "Погрешность", 10, 5, 240);
    auto* comparison = new QLabel(text("(cравнение с точным решением)"), frame_8);
    // A smaller font keeps the whole line inside the frame.
    comparison->setFont(QFont(comparison->font().family(), 10));
    comparison->setGeometry(10, 27, 245, 20);
    deltaError = new QLineEdit(frame_8);
    name(deltaError, "deltaError");
    deltaError->setReadOnly(true);
    deltaError->setGeometry(30, 50, 151, 27);

    plot = new QwtPlot(tab_2);
    name(plot, "plot");
    plot->setGeometry(20, 110, 381, 361);
    plot_error = new QwtPlot(tab_2);
    name(plot_error, "plot_error");
    plot_error->setGeometry(410, 110, 331, 361);

    QWidget* const focusOrder[] = {
        checkEuler, checkRungeKutta, checkAdams, checkShooting, checkFiniteDifference,
        eq_r, eq_p, eq_q, eq_f, init_y, init_y_der, leftX, rightX, alpha, beta, delta, gamma,
        y0, y1, h, eps, taskView, calcButton, clearButton, helpButton, closeButton, tabWidget,
        solution, deltaError};
    for (std::size_t i = 1; i < sizeof focusOrder / sizeof focusOrder[0]; ++i)
        QWidget::setTabOrder(focusOrder[i - 1], focusOrder[i]);

    tabWidget->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(window);
}
