#pragma once

// The wavebench form: builds the window's widgets, names them and connects
// the window's handlers by name.

#include "window/calculation_window.h"
#include "window/result_page.h"

class QDoubleSpinBox;
class QFrame;
class QLineEdit;
class QRadioButton;
class QWidget;

// The inputs both time-layer forms have come from TimeLayerInputs.
class Form : public CalculationForm, public TimeLayerInputs {
public:
    void setupUi(QWidget* window);

    QDoubleSpinBox* eq_b;
    QDoubleSpinBox* eq_c;
    QDoubleSpinBox* eq_e;
    QLineEdit* eq_f;
    QLineEdit* xi1;
    QLineEdit* xi2;
    QLineEdit* xi1_der1;
    QLineEdit* xi1_der2;

    QFrame* methodFrame;
    QRadioButton* method_forward;
    QRadioButton* method_backward;
    QRadioButton* method_unstable;
    QFrame* initApproxFrame;
    QRadioButton* initapprox_1;
    QRadioButton* initapprox_2;
    QFrame* approxFrame;
    QRadioButton* approx_21;
    QRadioButton* approx_32;
    QRadioButton* approx_22;
};
