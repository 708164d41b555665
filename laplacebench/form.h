#pragma once

// The laplacebench form: builds the window's widgets, names them and connects
// the window's slots by name.

class QDoubleSpinBox;
class QGraphicsView;
class QLabel;
class QLCDNumber;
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

    QPushButton* calcButton;
    QPushButton* clearButton;
    QPushButton* helpButton;
    QPushButton* closeButton;
    QLabel* taskLabel;
    QGraphicsView* taskView;

    // Result page.
    QLabel* solutionLabel;
    QLineEdit* solution;
    QRadioButton* plot_x;
    QRadioButton* plot_y;
    QSpinBox* plot_n1;
    QSpinBox* plot_n2;
    QSpinBox* plot_n3;
    QLabel* label_t1;
    QLabel* label_t2;
    QLabel* label_t3;
    QLCDNumber* plot_t1;
    QLCDNumber* plot_t2;
    QLCDNumber* plot_t3;
    QwtPlot* plot_graph;
    QwtPlot* plot_error;
};
