#pragma once

// The laplacebench form: builds the window's widgets, names them and connects
// the window's handlers by name.

#include "window/calculation_window.h"

class QDoubleSpinBox;
class QLabel;
class QLCDNumber;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;
class QwtPlot;

class Form : public CalculationForm {
public:
    void setupUi(QWidget* window);

    // Input page: the equation.
    QDoubleSpinBox* eq_bx;
    QDoubleSpinBox* eq_by;
    QDoubleSpinBox* eq_c;
    QLineEdit* eq_f;
    // The conditions at x = 0 and x = lx (left column), y = 0 and y = ly
    // (right column), and the sides of the rectangle.
    QDoubleSpinBox* alphax;
    QDoubleSpinBox* betax;
    QLineEdit* phi_lx;
    QDoubleSpinBox* gammax;
    QDoubleSpinBox* deltax;
    QLineEdit* phi_rx;
    QDoubleSpinBox* rightX;
    QDoubleSpinBox* alphay;
    QDoubleSpinBox* betay;
    QLineEdit* phi_ly;
    QDoubleSpinBox* gammay;
    QDoubleSpinBox* deltay;
    QLineEdit* phi_ry;
    QDoubleSpinBox* rightY;
    // Grid, method, relaxation, tolerance.
    QSpinBox* grid_nx;
    QSpinBox* grid_ny;
    QLCDNumber* grid_hx;
    QLCDNumber* grid_hy;
    QRadioButton* method_liebmann;
    QRadioButton* method_seidel;
    QDoubleSpinBox* omega;
    QSpinBox* epsilon;

    // Result page.
    QLabel* solutionLabel;
    QLineEdit* solution;
    QRadioButton* plot_x;
    QRadioButton* plot_y;
    // Sections 1, 2, 3: the index (plot_n1 …), the label naming the fixed
    // coordinate (label_t1 …), the coordinate (plot_t1 …).
    QSpinBox* sectionBoxes[3];
    QLabel* coordinateLabels[3];
    QLCDNumber* coordinateDisplays[3];
    QLabel* iterationCount;  // below the plots: the sweeps of the last calculation
    QwtPlot* plot_graph;
    QwtPlot* plot_error;
};
