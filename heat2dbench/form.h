#pragma once

// The heat2dbench form: builds the window's widgets, names them and connects
// the window's handlers by name.

#include "window/calculation_window.h"

class QDoubleSpinBox;
class QLCDNumber;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;
class QwtPlot;

class Form : public CalculationForm {
public:
    void setupUi(QWidget* window);

    // Input page.
    QDoubleSpinBox* eq_a;
    QDoubleSpinBox* eq_b;
    QLineEdit* eq_f;
    QLineEdit* psi;
    QDoubleSpinBox* alpha1;
    QDoubleSpinBox* beta1;
    QLineEdit* phi1;
    QDoubleSpinBox* alpha2;
    QDoubleSpinBox* beta2;
    QLineEdit* phi2;
    QDoubleSpinBox* rightX;
    QDoubleSpinBox* alpha3;
    QDoubleSpinBox* beta3;
    QLineEdit* phi3;
    QDoubleSpinBox* alpha4;
    QDoubleSpinBox* beta4;
    QLineEdit* phi4;
    QDoubleSpinBox* rightY;
    QSpinBox* grid_nx;
    QSpinBox* grid_ny;
    QLCDNumber* grid_hx;
    QLCDNumber* grid_hy;
    QSpinBox* grid_K;
    QDoubleSpinBox* grid_tau;
    QRadioButton* method_alternative_directions;
    QRadioButton* method_fractional_steps;

    // Result page.
    QLabel* solutionLabel;
    QLineEdit* solution;
    QRadioButton* plot_xy;
    QRadioButton* plot_xt;
    QRadioButton* plot_yt;
    // Index spin boxes (plot_n11 … plot_n13, plot_n21 … plot_n23) and
    // coordinate displays (plot_t11 …) of sections 1, 2, 3: the first
    // indices, then the second ones; the labels before the displays in the
    // same order.
    QSpinBox* indexBoxes[6];
    QLCDNumber* coordinateDisplays[6];
    QLabel* coordinateLabels[6];
    QLCDNumber* result_T;  // below the section controls: nt·τ of the last calculation
    QwtPlot* plot_graph;
    QwtPlot* plot_error;
};
