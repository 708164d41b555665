#pragma once

// The heatbench form: builds the window's widgets, names them and connects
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
    QLineEdit* eq_f;
    QLineEdit* xi;

    QFrame* methodFrame;
    QRadioButton* method_forward;
    QRadioButton* method_backward;
    QRadioButton* method_kn;
    QFrame* approxFrame;
    QRadioButton* approx_21;
    QRadioButton* approx_32;
    QRadioButton* approx_22;
};
