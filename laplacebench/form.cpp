#include "form.h"

#include <string>

#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QLCDNumber>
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

constexpr int kRowHeight = 27;

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* heading(QWidget* parent, const char* name, const char* caption, int x, int y, int w)
{
    auto* l = named(new QLabel(text(caption), parent), name);
    l->setFont(boldFont());
    l->setGeometry(x, y, w, 25);
    return l;
}

// The label in front of an input, in the symbol font; rich text where an
// index is a subscript.
QLabel* symbol(QWidget* parent, const char* name, const char* caption, int x, int y, int w)
{
    auto* l = named(new QLabel(text(caption), parent), name);
    l->setFont(symbolFont());
    l->setGeometry(x, y, w, kRowHeight);
    return l;
}

QDoubleSpinBox* number(QWidget* parent, const char* name, double low, double high, double step,
                       int decimals, int x, int y, int w)
{
    auto* s = named(new QDoubleSpinBox(parent), name);
    // The point as decimal separator, as in every number the program writes.
    s->setLocale(QLocale::c());
    s->setDecimals(decimals);
    s->setRange(low, high);
    s->setSingleStep(step);
    s->setGeometry(x, y, w, kRowHeight);
    return s;
}

// bx, α1 and the like: −99.99 … 99.99 in steps of 0.01.
QDoubleSpinBox* coefficient(QWidget* parent, const char* name, int x, int y)
{
    return number(parent, name, -99.99, 99.99, 0.01, 2, x, y, 85);
}

QSpinBox* integer(QWidget* parent, const char* name, int low, int high, int x, int y, int w)
{
    auto* s = named(new QSpinBox(parent), name);
    s->setRange(low, high);
    s->setGeometry(x, y, w, kRowHeight);
    return s;
}

QLineEdit* formula(QWidget* parent, const char* name, int x, int y, int w)
{
    auto* e = named(new QLineEdit(parent), name);
    e->setGeometry(x, y, w, kRowHeight);
    return e;
}

QLCDNumber* display(QWidget* parent, const char* name, int x, int y, int w)
{
    auto* d = named(new QLCDNumber(parent), name);
    d->setDigitCount(8);
    d->setSmallDecimalPoint(true);
    d->setSegmentStyle(QLCDNumber::Flat);
    d->setGeometry(x, y, w, kRowHeight);
    return d;
}

QRadioButton* option(QWidget* parent, const char* name, const char* caption, int x, int y, int w)
{
    auto* r = named(new QRadioButton(text(caption), parent), name);
    r->setFont(boldFont());
    r->setGeometry(x, y, w, kRowHeight);
    return r;
}

QPushButton* button(QWidget* parent, const char* name, const char* caption, int x, int y)
{
    auto* b = named(new QPushButton(text(caption), parent), name);
    b->setFont(boldFont());
    b->setGeometry(x, y, 131, 41);
    return b;
}

struct ConditionInputs {
    QDoubleSpinBox* alpha;
    QDoubleSpinBox* beta;
    QLineEdit* phi;
};

std::string labelName(const char* input) { return std::string("label_") + input; }

// Condition k: "αk =" and "βk =" on one row, "φk(argument) =" below them.
ConditionInputs condition(QWidget* parent, int k, const char* alpha, const char* beta,
                          const char* phi, const char* argument, int x, int y)
{
    const std::string index = std::to_string(k);
    const std::string alphaCaption = "α" + index + " =";
    const std::string betaCaption = "β" + index + " =";
    const std::string phiCaption = "φ" + index + "(" + argument + ") =";
    ConditionInputs c;
    symbol(parent, labelName(alpha).c_str(), alphaCaption.c_str(), x, y, 55);
    c.alpha = coefficient(parent, alpha, x + 55, y);
    symbol(parent, labelName(beta).c_str(), betaCaption.c_str(), x + 160, y, 55);
    c.beta = coefficient(parent, beta, x + 215, y);
    symbol(parent, labelName(phi).c_str(), phiCaption.c_str(), x, y + 32, 80);
    c.phi = formula(parent, phi, x + 80, y + 32, 320);
    return c;
}

// A side of the rectangle: 0.0001 … 99.9999 with four decimals.
QDoubleSpinBox* side(QWidget* parent, const char* name, const char* caption, int x, int y)
{
    symbol(parent, labelName(name).c_str(), caption, x, y, 55);
    return number(parent, name, 0.0001, 99.9999, 0.0001, 4, x + 55, y, 100);
}

void tip(QWidget* label, QWidget* input, const char* caption)
{
    label->setToolTip(text(caption));
    input->setToolTip(text(caption));
}

}  // namespace

void Form::setupUi(QWidget* window)
{
    window->setObjectName(QStringLiteral("Widget"));
    window->setWindowTitle(QStringLiteral("Tarvolen 7"));
    fixWindowSize(window, 850, 695);

    tabWidget = named(new QTabWidget(window), "tabWidget");
    tabWidget->setGeometry(0, 0, 850, 695);
    QFont font = tabWidget->font();
    font.setPointSize(12);
    tabWidget->setFont(font);

    tab_input = named(new QWidget(), "tab_input");
    tabWidget->addTab(tab_input, text("Ввод данных"));
    tab_result = named(new QWidget(), "tab_result");
    tabWidget->addTab(tab_result, text("Результат"));

    // The equation.
    QWidget* in = tab_input;
    heading(in, "label_equation", "Параметры уравнения", 10, 5, 400);
    symbol(in, "label_bx", "bx =", 10, 35, 50);
    eq_bx = coefficient(in, "eq_bx", 60, 35);
    symbol(in, "label_by", "by =", 160, 35, 50);
    eq_by = coefficient(in, "eq_by", 210, 35);
    symbol(in, "label_c", "c =", 310, 35, 40);
    eq_c = coefficient(in, "eq_c", 350, 35);
    symbol(in, "label_f", "f(x,y) =", 455, 35, 85);
    eq_f = formula(in, "eq_f", 540, 35, 295);

    // The conditions: x = 0 and x = lx on the left, y = 0 and y = ly on the
    // right, each column closed by its side of the rectangle.
    heading(in, "label_conditions", "Граничные условия", 10, 72, 400);
    const int left = 10;
    const int right = 430;
    const ConditionInputs c1 = condition(in, 1, "alphax", "betax", "phi_lx", "y", left, 102);
    const ConditionInputs c2 = condition(in, 2, "gammax", "deltax", "phi_rx", "y", left, 166);
    rightX = side(in, "rightX", "lx =", left, 230);
    const ConditionInputs c3 = condition(in, 3, "alphay", "betay", "phi_ly", "x", right, 102);
    const ConditionInputs c4 = condition(in, 4, "gammay", "deltay", "phi_ry", "x", right, 166);
    rightY = side(in, "rightY", "ly =", right, 230);
    alphax = c1.alpha;
    betax = c1.beta;
    phi_lx = c1.phi;
    gammax = c2.alpha;
    deltax = c2.beta;
    phi_rx = c2.phi;
    alphay = c3.alpha;
    betay = c3.beta;
    phi_ly = c3.phi;
    gammay = c4.alpha;
    deltay = c4.beta;
    phi_ry = c4.phi;

    // Grid, method, relaxation and tolerance side by side.
    heading(in, "label_grid", "Параметры сетки", 10, 268, 280);
    QLabel* nx = symbol(in, "label_nx", "nx =", 10, 298, 50);
    grid_nx = integer(in, "grid_nx", 2, 30, 60, 298, 60);
    tip(nx, grid_nx, "Число шагов по x");
    QLabel* ny = symbol(in, "label_ny", "ny =", 10, 330, 50);
    grid_ny = integer(in, "grid_ny", 2, 30, 60, 330, 60);
    tip(ny, grid_ny, "Число шагов по y");
    QLabel* hx = symbol(in, "label_hx", "hx =", 135, 298, 50);
    grid_hx = display(in, "grid_hx", 185, 298, 110);
    tip(hx, grid_hx, "Шаг по x");
    QLabel* hy = symbol(in, "label_hy", "hy =", 135, 330, 50);
    grid_hy = display(in, "grid_hy", 185, 330, 110);
    tip(hy, grid_hy, "Шаг по y");

    heading(in, "label_method", "Метод решения", 320, 268, 220);
    method_liebmann = option(in, "method_liebmann", "Метод Либмана", 320, 298, 220);
    method_seidel = option(in, "method_seidel", "Метод Зейделя", 320, 330, 220);

    heading(in, "label_relaxation", "Параметр релаксации", 560, 268, 280);
    symbol(in, "label_omega", "ω =", 560, 298, 45);
    omega = number(in, "omega", 0.01, 1.99, 0.01, 2, 605, 298, 80);
    heading(in, "label_accuracy", "Точность вычислений", 560, 330, 280);
    symbol(in, "label_epsilon", "ε = 10 ^", 560, 360, 90);
    epsilon = integer(in, "epsilon", -7, -1, 650, 360, 60);

    taskLabel = heading(in, "taskLabel", "Общий вид решаемой задачи:", 10, 400, 400);
    taskView = named(new QGraphicsView(in), "taskView");
    taskView->setGeometry(10, 430, 446, 216);

    calcButton = button(in, "calcButton", "Расчет", 590, 430);
    clearButton = button(in, "clearButton", "Очистить", 590, 480);
    helpButton = button(in, "helpButton", "Справка", 590, 530);
    closeButton = button(in, "closeButton", "Выход", 590, 580);

    // Result page: the analytic solution, the sections, the two plots.
    QWidget* out = tab_result;
    heading(out, "label_solution", "Аналитическое решение", 10, 5, 400);
    solutionLabel = symbol(out, "solutionLabel", "U(x,y) =", 10, 35, 90);
    solution = formula(out, "solution", 100, 35, 300);

    heading(out, "label_plot", "Параметры графика", 430, 5, 400);
    plot_x = option(out, "plot_x", "Срез по x", 430, 35, 150);
    plot_y = option(out, "plot_y", "Срез по y", 590, 35, 150);
    plot_x->setChecked(true);
    QSpinBox** sections[3] = {&plot_n1, &plot_n2, &plot_n3};
    QLabel** labels[3] = {&label_t1, &label_t2, &label_t3};
    QLCDNumber** coordinates[3] = {&plot_t1, &plot_t2, &plot_t3};
    const char* sectionNames[3] = {"plot_n1", "plot_n2", "plot_n3"};
    const char* sectionLabels[3] = {"k1 =", "k2 =", "k3 ="};
    const char* labelNames[3] = {"label_t1", "label_t2", "label_t3"};
    const char* coordinateNames[3] = {"plot_t1", "plot_t2", "plot_t3"};
    const char* indexLabelNames[3] = {"label_n1", "label_n2", "label_n3"};
    for (int k = 0; k < 3; ++k) {
        const int x = 10 + 280 * k;
        symbol(out, indexLabelNames[k], sectionLabels[k], x, 72, 45);
        *sections[k] = integer(out, sectionNames[k], 0, 0, x + 45, 72, 60);
        // The window writes x₁ = or y₁ = here, after the direction.
        *labels[k] = symbol(out, labelNames[k], "", x + 115, 72, 50);
        *coordinates[k] = display(out, coordinateNames[k], x + 165, 72, 100);
    }

    plot_graph = named(new QwtPlot(out), "plot_graph");
    plot_graph->setGeometry(5, 110, 835, 270);
    plot_error = named(new QwtPlot(out), "plot_error");
    plot_error->setGeometry(5, 385, 835, 240);

    tabWidget->setCurrentIndex(0);
    QMetaObject::connectSlotsByName(window);
}
