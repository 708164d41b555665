#pragma once

// The wavebench form: builds the window's widgets, names them and connects
// the window's slots by name.

#include "window/result_page.h"

class QDoubleSpinBox;
class QFrame;
class QGraphicsView;
class QLCDNumber;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;

class Form {
public:
    void setupUi(QWidget* window);

    QTabWidget* tabWidget;
    QWidget* tab_input;
    QWidget* tab_result;

    QDoubleSpinBox* eq_a;
    QDoubleSpinBox* eq_b;
    QDoubleSpinBox* eq_c;
    QDoubleSpinBox* eq_e;
    QLineEdit* eq_f;
    QLineEdit* xi1;
    QLineEdit* xi2;
    QLineEdit* xi1_der1;
    QLineEdit* xi1_der2;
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
    QRadioButton* method_unstable;
    QFrame* initApproxFrame;
    QRadioButton* initapprox_1;
    QRadioButton* initapprox_2;
    QFrame* approxFrame;
    QRadioButton* approx_21;
    QRadioButton* approx_32;
    QRadioButton* approx_22;

    QPushButton* calcButton;
    QPushButton* clearButton;
    QPushButton* helpButton;
    QPushButton* closeButton;
    QLabel* taskLabel;
    QGraphicsView* taskView;

    ResultPageForm result;
};
