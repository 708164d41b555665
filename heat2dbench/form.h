#pragma once

// The heat2dbench form: builds the window's widgets, names them and connects
// the window's slots by name.

class QDoubleSpinBox;
class QGraphicsView;
class QLCDNumber;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;
class QwtPlot;

class Form {
public:
    void setupUi(QWidget* window);

    QTabWidget* tabWidget;
    QWidget* tab_input;
    QWidget* tab_result;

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
    QPushButton* calcButton;
    QPushButton* clearButton;
    QPushButton* helpButton;
    QPushButton* closeButton;
    QLabel* taskLabel;
    QGraphicsView* taskView;

    // Result page.
    QLabel* solutionLabel;
    QLineEdit* solution;
    QRadioButton* plot_xy;
    QRadioButton* plot_xt;
    QRadioButton* plot_yt;
    // Index spin boxes and coordinate displays of sections 1, 2, 3: the
    // first indices, then the second ones.
    QSpinBox* plot_n11;
    QSpinBox* plot_n12;
    QSpinBox* plot_n13;
    QSpinBox* plot_n21;
    QSpinBox* plot_n22;
    QSpinBox* plot_n23;
    QLCDNumber* plot_t11;
    QLCDNumber* plot_t12;
    QLCDNumber* plot_t13;
    QLCDNumber* plot_t21;
    QLCDNumber* plot_t22;
    QLCDNumber* plot_t23;
    // The labels before the coordinate displays, in the same order.
    QLabel* coordinateLabels[6];
    QwtPlot* plot_graph;
    QwtPlot* plot_error;
};
