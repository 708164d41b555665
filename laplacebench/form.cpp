#include "form.h"

#include <string>

#include <QDoubleSpinBox>
#include <QGraphicsView>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <qwt_plot.h>

#include "window/form_widgets.h"

namespace {

// bx, α1 and the like: −99.99 … 99.99 in steps of 0.01.
QDoubleSpinBox* coefficient(QWidget* parent, const char* name, int x, int y)
{
    return addDoubleSpinBox(parent, name, -99.99, 99.99, 0.01, 2, x, y, 85);
}

// The steps and coordinates, so small that a point squeezed between two
// digits would not read ("0.2" as "02"): the point takes a cell of its own,
// in filled segments, and seven cells leave each of them wide enough.
QLCDNumber* readableDisplay(QLCDNumber* display)
{
    display->setSmallDecimalPoint(false);
    display->setDigitCount(7);
    display->setSegmentStyle(QLCDNumber::Filled);
    return display;
}

QLCDNumber* step(QWidget* parent, const char* name, int x, int y)
{
    return readableDisplay(addDisplay(parent, name, x, y, 110));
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
    addNamedSymbolLabel(parent, labelName(alpha).c_str(), alphaCaption.c_str(), x, y, 55);
    c.alpha = coefficient(parent, alpha, x + 55, y);
    addNamedSymbolLabel(parent, labelName(beta).c_str(), betaCaption.c_str(), x + 160, y, 55);
    c.beta = coefficient(parent, beta, x + 215, y);
    addNamedSymbolLabel(parent, labelName(phi).c_str(), phiCaption.c_str(), x, y + 32, 80);
    c.phi = addLineEdit(parent, phi, x + 80, y + 32, 320);
    return c;
}

// A side of the rectangle: 0.0001 … 99.9999 with four decimals.
QDoubleSpinBox* side(QWidget* parent, const char* name, const char* caption, int x, int y)
{
    addNamedSymbolLabel(parent, labelName(name).c_str(), caption, x, y, 55);
    return addDoubleSpinBox(parent, name, 0.0001, 99.9999, 0.0001, 4, x + 55, y, 100);
}

}  // namespace

void Form::setupUi(QWidget* window)
{
    setupTabs(window, "Tarvolen 7", 850, 695);

    // The equation.
    QWidget* in = tab_input;
    addNamedHeading(in, "label_equation", "Параметры уравнения", 10, 5, 400);
    addNamedSymbolLabel(in, "label_bx", "bx =", 10, 35, 50);
    eq_bx = coefficient(in, "eq_bx", 60, 35);
    addNamedSymbolLabel(in, "label_by", "by =", 160, 35, 50);
    eq_by = coefficient(in, "eq_by", 210, 35);
    addNamedSymbolLabel(in, "label_c", "c =", 310, 35, 40);
    eq_c = coefficient(in, "eq_c", 350, 35);
    addNamedSymbolLabel(in, "label_f", "f(x,y) =", 455, 35, 85);
    eq_f = addLineEdit(in, "eq_f", 540, 35, 295);

    // The conditions: x = 0 and x = lx on the left, y = 0 and y = ly on the
    // right, each column closed by its side of the rectangle.
    addNamedHeading(in, "label_conditions", "Граничные условия", 10, 72, 400);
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
    addNamedHeading(in, "label_grid", "Параметры сетки", 10, 268, 280);
    QLabel* nx = addNamedSymbolLabel(in, "label_nx", "nx =", 10, 298, 50);
    grid_nx = addSpinBox(in, "grid_nx", 2, 30, 60, 298, 60);
    shareToolTip(nx, grid_nx, "Число шагов по x");
    QLabel* ny = addNamedSymbolLabel(in, "label_ny", "ny =", 10, 330, 50);
    grid_ny = addSpinBox(in, "grid_ny", 2, 30, 60, 330, 60);
    shareToolTip(ny, grid_ny, "Число шагов по y");
    QLabel* hx = addNamedSymbolLabel(in, "label_hx", "hx =", 135, 298, 50);
    grid_hx = step(in, "grid_hx", 185, 298);
    shareToolTip(hx, grid_hx, "Шаг по x");
    QLabel* hy = addNamedSymbolLabel(in, "label_hy", "hy =", 135, 330, 50);
    grid_hy = step(in, "grid_hy", 185, 330);
    shareToolTip(hy, grid_hy, "Шаг по y");

    addNamedHeading(in, "label_method", "Метод решения", 320, 268, 220);
    method_liebmann = addRadioButton(in, "method_liebmann", "Метод Либмана", 320, 298, 220);
    method_seidel = addRadioButton(in, "method_seidel", "Метод Зейделя", 320, 330, 220);

    addNamedHeading(in, "label_relaxation", "Параметр релаксации", 560, 268, 280);
    addNamedSymbolLabel(in, "label_omega", "ω =", 560, 298, 45);
    omega = addDoubleSpinBox(in, "omega", 0.01, 1.99, 0.01, 2, 605, 298, 80);
    addNamedHeading(in, "label_accuracy", "Точность вычислений", 560, 330, 280);
    addNamedSymbolLabel(in, "label_epsilon", "ε = 10 ^", 560, 360, 90);
    epsilon = addSpinBox(in, "epsilon", -7, -1, 650, 360, 60);

    taskLabel = addNamedHeading(in, "taskLabel", "Общий вид решаемой задачи:", 10, 400, 400);
    taskView = addTaskView(in, 10, 430, 446, 216);
    addButtons(590, 430, 0, 50);

    // Result page: the analytic solution, the sections, the two plots.
    QWidget* out = tab_result;
    addNamedHeading(out, "label_solution", "Аналитическое решение", 10, 5, 400);
    solutionLabel = addNamedSymbolLabel(out, "solutionLabel", "U(x,y) =", 10, 35, 90);
    solution = addLineEdit(out, "solution", 100, 35, 300);

    addNamedHeading(out, "label_plot", "Параметры графика", 430, 5, 400);
    plot_x = addRadioButton(out, "plot_x", "Срез по x", 430, 35, 150);
    plot_y = addRadioButton(out, "plot_y", "Срез по y", 590, 35, 150);
    plot_x->setChecked(true);
    const char* sectionNames[3] = {"plot_n1", "plot_n2", "plot_n3"};
    const char* sectionLabels[3] = {"k1 =", "k2 =", "k3 ="};
    const char* labelNames[3] = {"label_t1", "label_t2", "label_t3"};
    const char* coordinateNames[3] = {"plot_t1", "plot_t2", "plot_t3"};
    const char* indexLabelNames[3] = {"label_n1", "label_n2", "label_n3"};
    for (int k = 0; k < 3; ++k) {
        const int x = 10 + 280 * k;
        addNamedSymbolLabel(out, indexLabelNames[k], sectionLabels[k], x, 72, 45);
        sectionBoxes[k] = addSpinBox(out, sectionNames[k], 0, 0, x + 45, 72, 60);
        // The window writes x₁ = or y₁ = here, after the direction.
        coordinateLabels[k] = addNamedSymbolLabel(out, labelNames[k], "", x + 115, 72, 50);
        coordinateDisplays[k] =
            readableDisplay(addDisplay(out, coordinateNames[k], x + 165, 72, 100));
    }

    plot_graph = addPlot(out, "plot_graph", 5, 110, 835, 270);
    plot_error = addPlot(out, "plot_error", 5, 385, 835, 240);
    iterationCount = new QLabel(out);
    iterationCount->setObjectName(QStringLiteral("iterationCount"));
    iterationCount->setGeometry(10, 630, 300, 25);
    iterationCount->setToolTip(QString::fromUtf8("Число итераций последнего расчета"));

    finishSetup(window);
}
