#include "form.h"

#include <QByteArray>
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

// A symbol label that ends at `right`, so that the input after it starts there.
QLabel* labelBefore(QWidget* page, const char* name, const char* caption, int right, int y,
                    int width)
{
    return alignRight(addNamedSymbolLabel(page, name, caption, right - width, y, width));
}

// The displays of the steps and coordinates: nine digits.
QLCDNumber* display(QWidget* page, const char* name, int x, int y, int width)
{
    return addDisplay(page, name, x, y, width, nullptr, 9);
}

}  // namespace

void Form::setupUi(QWidget* window)
{
    setupTabs(window, "Tarvolen 8", 920, 610);

    QWidget* in = tab_input;

    // The equation, the initial condition and the grid on the left, the task
    // picture on the right.
    addNamedHeading(in, "equationHeading", "Параметры уравнения", 10, 5, 420, kRowHeight);
    labelBefore(in, "label_eq_a", "a =", 50, 35, 40);
    eq_a = addDoubleSpinBox(in, "eq_a", 0.01, 99.99, 0.01, 2, 55, 35, 85);
    labelBefore(in, "label_eq_b", "b =", 200, 35, 40);
    eq_b = addDoubleSpinBox(in, "eq_b", 0.01, 99.99, 0.01, 2, 205, 35, 85);
    labelBefore(in, "label_eq_f", "f(x,y,t) =", 105, 67, 95);
    eq_f = addLineEdit(in, "eq_f", 110, 67, 340);

    addNamedHeading(in, "initialHeading", "Начальное условие", 10, 102, 420, kRowHeight);
    labelBefore(in, "label_psi", "ψ(x,y) =", 105, 132, 95);
    psi = addLineEdit(in, "psi", 110, 132, 340);

    addNamedHeading(in, "gridHeading", "Параметры сетки", 10, 167, 420, kRowHeight);
    QLabel* nxLabel = labelBefore(in, "label_grid_nx", "nx =", 55, 197, 45);
    grid_nx = addSpinBox(in, "grid_nx", 2, 30, 60, 197, 55);
    QLabel* hxLabel = labelBefore(in, "label_grid_hx", "hx =", 165, 197, 45);
    grid_hx = display(in, "grid_hx", 170, 197, 100);
    QLabel* nyLabel = labelBefore(in, "label_grid_ny", "ny =", 55, 229, 45);
    grid_ny = addSpinBox(in, "grid_ny", 2, 30, 60, 229, 55);
    QLabel* hyLabel = labelBefore(in, "label_grid_hy", "hy =", 165, 229, 45);
    grid_hy = display(in, "grid_hy", 170, 229, 100);
    QLabel* ntLabel = labelBefore(in, "label_grid_K", "nt =", 325, 197, 45);
    grid_K = addSpinBox(in, "grid_K", 1, 2000, 330, 197, 75);
    QLabel* tauLabel = labelBefore(in, "label_grid_tau", "τ =", 325, 229, 45);
    grid_tau = addDoubleSpinBox(in, "grid_tau", 0.001, 0.1, 0.001, 3, 330, 229, 75);
    shareToolTip(nxLabel, grid_nx, "Число шагов по x");
    shareToolTip(nyLabel, grid_ny, "Число шагов по y");
    shareToolTip(hxLabel, grid_hx, "Шаг по x");
    shareToolTip(hyLabel, grid_hy, "Шаг по y");
    shareToolTip(ntLabel, grid_K, "Число шагов по t");
    shareToolTip(tauLabel, grid_tau, "Шаг по t");

    taskLabel =
        addNamedHeading(in, "taskLabel", "Общий вид решаемой задачи:", 464, 5, 440, kRowHeight);
    taskView = addTaskView(in, 464, 32, 446, 226);

    // The boundary conditions: those in x on the left, those in y on the right.
    addNamedHeading(in, "boundaryHeading", "Граничные условия", 10, 270, 420, kRowHeight);
    struct Condition {
        const char* alpha;
        const char* alphaLabel;
        const char* beta;
        const char* betaLabel;
        const char* phi;
        const char* phiLabel;
        QDoubleSpinBox** alphaBox;
        QDoubleSpinBox** betaBox;
        QLineEdit** phiEdit;
    };
    const Condition conditions[] = {
        {"alpha1", "α1 =", "beta1", "β1 =", "phi1", "φ1(y,t) =", &alpha1, &beta1, &phi1},
        {"alpha2", "α2 =", "beta2", "β2 =", "phi2", "φ2(y,t) =", &alpha2, &beta2, &phi2},
        {"alpha3", "α3 =", "beta3", "β3 =", "phi3", "φ3(x,t) =", &alpha3, &beta3, &phi3},
        {"alpha4", "α4 =", "beta4", "β4 =", "phi4", "φ4(x,t) =", &alpha4, &beta4, &phi4},
    };
    for (int c = 0; c < 4; ++c) {
        const Condition& k = conditions[c];
        const int x = c < 2 ? 10 : 464;
        const int y = 300 + (c % 2) * 64;
        const QByteArray alphaName = QByteArray("label_") + k.alpha;
        const QByteArray betaName = QByteArray("label_") + k.beta;
        const QByteArray phiName = QByteArray("label_") + k.phi;
        labelBefore(in, alphaName.constData(), k.alphaLabel, x + 95, y, 95);
        *k.alphaBox = addDoubleSpinBox(in, k.alpha, -99.99, 99.99, 0.01, 2, x + 100, y, 90);
        labelBefore(in, betaName.constData(), k.betaLabel, x + 255, y, 60);
        *k.betaBox = addDoubleSpinBox(in, k.beta, -99.99, 99.99, 0.01, 2, x + 260, y, 90);
        labelBefore(in, phiName.constData(), k.phiLabel, x + 95, y + 32, 95);
        *k.phiEdit = addLineEdit(in, k.phi, x + 100, y + 32, 340);
    }
    labelBefore(in, "label_rightX", "lx =", 105, 428, 95);
    rightX = addDoubleSpinBox(in, "rightX", 0.0001, 99.9999, 0.0001, 4, 110, 428, 100);
    labelBefore(in, "label_rightY", "ly =", 559, 428, 95);
    rightY = addDoubleSpinBox(in, "rightY", 0.0001, 99.9999, 0.0001, 4, 564, 428, 100);

    addNamedHeading(in, "methodHeading", "Метод решения", 10, 468, 420, kRowHeight);
    method_alternative_directions = addRadioButton(
        in, "method_alternative_directions", "Метод переменных \nнаправлений", 10, 495, 210, 50);
    method_fractional_steps =
        addRadioButton(in, "method_fractional_steps", "Метод дробных \nшагов", 230, 495, 180, 50);

    addButtons(464, 500, 112, 0, 105);

    // Result page: the analytic solution above, the section controls on the
    // left, the two plots on the right.
    QWidget* out = tab_result;
    addNamedHeading(out, "solutionHeading", "Аналитическое решение", 10, 5, 420, kRowHeight);
    solutionLabel = labelBefore(out, "solutionLabel", "U(x,y,t)  =", 115, 32, 105);
    solution = addLineEdit(out, "solution", 120, 32, 440);

    addNamedHeading(out, "plotHeading", "Параметры графика", 10, 75, 280, kRowHeight);
    plot_xy = addRadioButton(out, "plot_xy", "Срез по xy", 10, 105, 200);
    plot_xt = addRadioButton(out, "plot_xt", "Срез по xt", 10, 135, 200);
    plot_yt = addRadioButton(out, "plot_yt", "Срез по yt", 10, 165, 200);

    for (int n = 0; n < 6; ++n) {
        const int section = n % 3 + 1;
        const int which = n / 3 + 1;  // first or second index
        const int y = 205 + (section - 1) * 75 + (which - 1) * 32;
        const QByteArray index = QByteArray::number(which * 10 + section);
        const QByteArray spinName = "plot_n" + index;
        const QByteArray lcdName = "plot_t" + index;
        const QByteArray kLabel = "k" + index + " =";
        labelBefore(out, ("label_" + spinName).constData(), kLabel.constData(), 60, y, 55);
        indexBoxes[n] = addSpinBox(out, spinName.constData(), 0, 0, 65, y, 65);
        coordinateLabels[n] = labelBefore(out, ("label_" + lcdName).constData(), "", 185, y, 50);
        coordinateLabels[n]->setTextFormat(Qt::RichText);
        coordinateDisplays[n] = display(out, lcdName.constData(), 190, y, 100);
    }

    QLabel* durationLabel = labelBefore(out, "label_result_T", "T =", 185, 445, 55);
    result_T = display(out, "result_T", 190, 445, 100);
    shareToolTip(durationLabel, result_T, "Конечное время T = nt·τ последнего расчета");

    plot_graph = addPlot(out, "plot_graph", 300, 70, 610, 255);
    plot_error = addPlot(out, "plot_error", 300, 330, 610, 240);

    finishSetup(window);
}
