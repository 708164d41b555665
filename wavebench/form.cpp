#include "form.h"

#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

#include "window/form_widgets.h"

namespace {
// Columns of the parameter rows: a symbol label, then its input.
constexpr int kLabel = 68;
constexpr int kSpin = 76;
constexpr int kColumn = 150;
}  // namespace

void Form::setupUi(QWidget* window)
{
    setupTabs(window, "Tarvolen 6", 840, 690);

    QWidget* p = tab_input;
    const int x0 = 10, x1 = x0 + kColumn, x2 = x0 + 2 * kColumn;
    const int xg = 490, wg = 336;  // the column of the choices
    const int edgeX = xg - 8;      // where the parameter rows end
    const int halfX = x0 + (edgeX - x0) / 2;

    addHeading(p, "Параметры уравнения", x0, 5, 460);
    addSymbolLabel(p, "a     =", x0, 32, kLabel);
    eq_a = addDoubleSpinBox(p, "eq_a", -99.99, 99.99, 0.01, 2, x0 + kLabel, 32, kSpin);
    addSymbolLabel(p, "b     =", x1, 32, kLabel);
    eq_b = addDoubleSpinBox(p, "eq_b", -99.99, 99.99, 0.01, 2, x1 + kLabel, 32, kSpin);
    addSymbolLabel(p, "c     =", x2, 32, kLabel);
    eq_c = addDoubleSpinBox(p, "eq_c", -99.99, 99.99, 0.01, 2, x2 + kLabel, 32, kSpin);
    addSymbolLabel(p, "e     =", x0, 64, kLabel);
    eq_e = addDoubleSpinBox(p, "eq_e", -99.99, 99.99, 0.01, 2, x0 + kLabel, 64, kSpin);
    addSymbolLabel(p, "f(x,t) =", x1, 64, kLabel + 10);
    eq_f = addLineEdit(p, "eq_f", x1 + kLabel + 10, 64, edgeX - x1 - kLabel - 10);

    addHeading(p, "Граничные условия", x0, 98, 460);
    addSymbolLabel(p, "α     =", x0, 125, kLabel);
    alpha = addDoubleSpinBox(p, "alpha", -99.99, 99.99, 0.01, 2, x0 + kLabel, 125, kSpin);
    addSymbolLabel(p, "β     =", x1, 125, kLabel);
    beta = addDoubleSpinBox(p, "beta", -99.99, 99.99, 0.01, 2, x1 + kLabel, 125, kSpin);
    addSymbolLabel(p, "φ<sub>0</sub>(t)=", x2, 125, kLabel);
    phi_l = addLineEdit(p, "phi_l", x2 + kLabel, 125, edgeX - x2 - kLabel);
    addSymbolLabel(p, "γ      =", x0, 157, kLabel);
    gamma = addDoubleSpinBox(p, "gamma", -99.99, 99.99, 0.01, 2, x0 + kLabel, 157, kSpin);
    addSymbolLabel(p, "δ      =", x1, 157, kLabel);
    delta = addDoubleSpinBox(p, "delta", -99.99, 99.99, 0.01, 2, x1 + kLabel, 157, kSpin);
    addSymbolLabel(p, "φ<sub>l</sub>(t) =", x2, 157, kLabel);
    phi_r = addLineEdit(p, "phi_r", x2 + kLabel, 157, edgeX - x2 - kLabel);
    addSymbolLabel(p, "l       =", x0, 189, kLabel);
    rightX = addDoubleSpinBox(p, "rightX", 0.0001, 99.9999, 0.0001, 4, x0 + kLabel, 189,
                              kSpin + 24);

    addHeading(p, "Начальные условия", x0, 223, 460);
    const int initialLabel = 84;
    addSymbolLabel(p, "ψ<sub>1</sub>(x) =", x0, 250, initialLabel);
    xi1 = addLineEdit(p, "xi1", x0 + initialLabel, 250, halfX - x0 - initialLabel - 8);
    addSymbolLabel(p, "ψ<sub>2</sub>(x) =", halfX, 250, initialLabel);
    xi2 = addLineEdit(p, "xi2", halfX + initialLabel, 250, edgeX - halfX - initialLabel);
    addSymbolLabel(p, "ψ<sub>1</sub>'(x) =", x0, 282, initialLabel);
    xi1_der1 = addLineEdit(p, "xi1_der1", x0 + initialLabel, 282, halfX - x0 - initialLabel - 8);
    addSymbolLabel(p, "ψ<sub>1</sub>''(x)=", halfX, 282, initialLabel);
    xi1_der2 = addLineEdit(p, "xi1_der2", halfX + initialLabel, 282, edgeX - halfX - initialLabel);

    grid = addGridBlock(p, x0, 316, kColumn, kLabel - 30, kSpin + 30);

    // Each choice lies in its own frame, so the three groups are independent.
    methodFrame = addGroupFrame(p, "methodFrame", xg, 5, wg, 128);
    addHeading(methodFrame, "Схема решения", 8, 5, wg - 16);
    method_forward = addRadioButton(methodFrame, "method_forward", "Явная (крест)", 8, 35, wg - 16);
    method_backward = addRadioButton(methodFrame, "method_backward", "Неявная", 8, 65, wg - 16);
    method_unstable =
        addRadioButton(methodFrame, "method_unstable", "Неустойчивая", 8, 95, wg - 16);
    initApproxFrame = addGroupFrame(p, "initApproxFrame", xg, 143, wg, 118);
    addHeading(initApproxFrame, "Аппроксимация начальных условий", 8, 5, wg - 16, 50);
    initapprox_1 = addRadioButton(initApproxFrame, "initapprox_1", "1 порядка", 8, 57, wg - 16);
    initapprox_2 = addRadioButton(initApproxFrame, "initapprox_2", "2 порядка", 8, 87, wg - 16);
    approxFrame = addGroupFrame(p, "approxFrame", xg, 271, wg, 148);
    addHeading(approxFrame, "Аппроксимация граничных условий", 8, 5, wg - 16, 50);
    approx_21 = addRadioButton(approxFrame, "approx_21", "2 точечная 1 порядка", 8, 57, wg - 16);
    approx_32 = addRadioButton(approxFrame, "approx_32", "3 точечная 2 порядка", 8, 87, wg - 16);
    approx_22 = addRadioButton(approxFrame, "approx_22", "2 точечная 2 порядка", 8, 117, wg - 16);

    taskLabel = addHeading(p, "Общий вид решаемой задачи:", x0, 412, 400);
    taskView = addTaskView(p, x0, 440, 460, 212);
    addButtons(690, 450, 0, 50);

    result.setupUi(tab_result, 840, 655);

    setTabChain({eq_a, eq_b, eq_c, eq_e, eq_f, xi1, xi2, xi1_der1, xi1_der2, alpha, beta, phi_l,
                 gamma, delta, phi_r, rightX, grid.grid_k, grid.grid_tau, grid.grid_n,
                 method_forward, method_backward, method_unstable, initapprox_1, initapprox_2,
                 approx_21, approx_32, approx_22, taskView, calcButton, clearButton, helpButton,
                 closeButton, tabWidget, result.solution, result.layerSelectors[0],
                 result.layerSelectors[1], result.layerSelectors[2]});

    finishSetup(window);
}
