#pragma once

// The heatbench form: builds the window's widgets, names them and connects
// the window's handlers by name.

#include "window/calculation_window.h"
#include "window/result_page.h"

class QDoubleSpinBox;
class QFrame;
class QLCDNumber;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;

class Form : public CalculationForm {
public:
    void setupUi(QWidget* window);

    QDoubleSpinBox* eq_a;
    QDoubleSpinBox* eq_b;
    QDoubleSpinBox* eq_c;
    QLineEdit* eq_f;
    QLineEdit* xi;
    QDoubleSpinBox* alpha;
    QDoubleSpinBox* beta;
    QLineEdit* phi_l;
    QDoubleSpinBox* gamma;
    QDoubleSpinBox* delta;
    QLineEdit* phi_r;
    QDoubleSpinBox* rightX;
    QSpinBox* grid_n;
    QSpinBox* grid_k;
    QDoubleSpinBox* grid_tau;
    QLCDNumber* sigma;
    QLCDNumber* grid_T;
    QLCDNumber* grid_h;

    QFrame* methodFrame;
    QRadioButton* method_forward;
    QRadioButton* method_backward;
    QRadioButton* method_kn;
    QFrame* approxFrame;
    QRadioButton* approx_21;
    QRadioButton* approx_32;
    QRadioButton* approx_22;

    ResultPageForm result;
};
