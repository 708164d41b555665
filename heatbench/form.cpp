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
    setupTabs(window, "Tarvolen 5", 740, 670);

    QWidget* p = tab_input;
    const int x0 = 10, x1 = x0 + kColumn, x2 = x0 + 2 * kColumn;
    const int xg = 466, wg = 268;  // the column of the choices

    addHeading(p, "Параметры уравнения", x0, 5, 460);
    addSymbolLabel(p, "a     =", x0, 32, kLabel);
    eq_a = addDoubleSpinBox(p, "eq_a", 0.01, 99.99, 0.01, 2, x0 + kLabel, 32, kSpin);
    addSymbolLabel(p, "b     =", x1, 32, kLabel);
    eq_b = addDoubleSpinBox(p, "eq_b", -99.99, 99.99, 0.01, 2, x1 + kLabel, 32, kSpin);
    addSymbolLabel(p, "c     =", x2, 32, kLabel);
    eq_c = addDoubleSpinBox(p, "eq_c", -99.99, 99.99, 0.01, 2, x2 + kLabel, 32, kSpin);
    addSymbolLabel(p, "ϝ(x,t)=", x0, 64, kLabel);
    eq_f = addLineEdit(p, "eq_f", x0 + kLabel, 64, xg - 8 - x0 - kLabel);

    addHeading(p, "Граничные условия", x0, 98, 460);
    addSymbolLabel(p, "α     =", x0, 125, kLabel);
    alpha = addDoubleSpinBox(p, "alpha", -99.99, 99.99, 0.01, 2, x0 + kLabel, 125, kSpin);
    addSymbolLabel(p, "β     =", x1, 125, kLabel);
    beta = addDoubleSpinBox(p, "beta", -99.99, 99.99, 0.01, 2, x1 + kLabel, 125, kSpin);
    addSymbolLabel(p, "φ<sub>0</sub>(t)=", x2, 125, kLabel);
    phi_l = addLineEdit(p, "phi_l", x2 + kLabel, 125, xg - 8 - x2 - kLabel);
    addSymbolLabel(p, "γ      =", x0, 157, kLabel);
    gamma = addDoubleSpinBox(p, "gamma", -99.99, 99.99, 0.01, 2, x0 + kLabel, 157, kSpin);
    addSymbolLabel(p, "δ      =", x1, 157, kLabel);
    delta = addDoubleSpinBox(p, "delta", -99.99, 99.99, 0.01, 2, x1 + kLabel, 157, kSpin);
    addSymbolLabel(p, "φ<sub>l</sub>(t) =", x2, 157, kLabel);
    phi_r = addLineEdit(p, "phi_r", x2 + kLabel, 157, xg - 8 - x2 - kLabel);
    addSymbolLabel(p, "l       =", x0, 189, kLabel);
    rightX = addDoubleSpinBox(p, "rightX", 0.0001, 99.9999, 0.0001, 4, x0 + kLabel, 189,
                              kSpin + 24);

    addHeading(p, "Начальное условие", x0, 223, 460);
    addSymbolLabel(p, "ψ(x) =", x0, 250, kLabel);
    xi = addLineEdit(p, "xi", x0 + kLabel, 250, xg - 8 - x0 - kLabel);

    grid = addGridBlock(p, x0, 284, kColumn, kLabel - 30, kSpin + 30);

    // Each choice lies in its own frame, so the two groups are independent.
    methodFrame = addGroupFrame(p, "methodFrame", xg, 5, wg, 130);
    addHeading(methodFrame, "Схема решения", 8, 5, wg - 16);
    method_forward = addRadioButton(methodFrame, "method_forward", "Явная", 8, 35, wg - 16);
    method_backward = addRadioButton(methodFrame, "method_backward", "Неявная", 8, 65, wg - 16);
    method_kn = addRadioButton(methodFrame, "method_kn", "Кранка-Николсона", 8, 95, wg - 16);
    approxFrame = addGroupFrame(p, "approxFrame", xg, 150, wg, 160);
    addHeading(approxFrame, "Аппроксимация граничных условий", 8, 5, wg - 16, 50);
    approx_21 = addRadioButton(approxFrame, "approx_21", "2 точечная 1 порядка", 8, 62, wg - 16);
    approx_32 = addRadioButton(approxFrame, "approx_32", "3 точечная 2 порядка", 8, 92, wg - 16);
    approx_22 = addRadioButton(approxFrame, "approx_22", "2 точечная 2 порядка", 8, 122, wg - 16);

    taskLabel = addHeading(p, "Общий вид решаемой задачи:", x0, 395, 400);
    taskView = addTaskView(p, x0, 425, 450, 200);
    addButtons(590, 430, 0, 50);

    result.setupUi(tab_result, 740, 635);

    setTabChain({eq_a, eq_b, eq_c, eq_f, xi, alpha, beta, phi_l, gamma, delta, phi_r, rightX,
                 grid.grid_k, grid.grid_tau, grid.grid_n, method_forward, method_backward,
                 method_kn, approx_21, approx_32, approx_22, calcButton, clearButton, helpButton,
                 closeButton, taskView, tabWidget, result.solution, result.layerSelectors[0],
                 result.layerSelectors[1], result.layerSelectors[2]});

    finishSetup(window);
}
