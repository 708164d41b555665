#pragma once

// The odebench form: builds the window's widgets, names them and connects
// the window's slots by name. The labels of the inputs are kept as well,
// because the two layouts move, show and hide them with their inputs.

#include "window/calculation_window.h"

class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QWidget;
class QwtPlot;

class Form : public CalculationForm {
public:
    void setupUi(QWidget* window);

    // "Параметры уравнения"
    QFrame* frame;
    QLabel* label_r;
    QLineEdit* eq_r;
    QLabel* label_p;
    QLineEdit* eq_p;
    QLabel* label_q;
    QLineEdit* eq_q;
    QLabel* label_f;
    QLineEdit* eq_f;

    // "Начальные условия"
    QFrame* frame_3;
    QLabel* label_init_y;
    QDoubleSpinBox* init_y;
    QLabel* label_init_y_der;
    QDoubleSpinBox* init_y_der;

    // "Шаг сетки", "Точность вычислений"
    QFrame* frame_5;
    QLabel* label_h;
    QDoubleSpinBox* h;
    QFrame* frame_6;
    QLabel* label_eps;
    QSpinBox* eps;

    // "Метод решения"
    QFrame* frame_4;
    QRadioButton* checkEuler;
    QRadioButton* checkRungeKutta;
    QRadioButton* checkAdams;
    QRadioButton* checkShooting;
    QRadioButton* checkFiniteDifference;

    // "Граничные условия"
    QFrame* frame_2;
    QLabel* label_leftX;
    QDoubleSpinBox* leftX;
    QLabel* label_rightX;
    QDoubleSpinBox* rightX;
    QLabel* label_alpha;
    QDoubleSpinBox* alpha;
    QLabel* label_beta;
    QDoubleSpinBox* beta;
    QLabel* label_delta;
    QDoubleSpinBox* delta;
    QLabel* label_gamma;
    QDoubleSpinBox* gamma;
    QLabel* label_y0;
    QDoubleSpinBox* y0;
    QLabel* label_y1;
    QDoubleSpinBox* y1;

    // "Результат"
    QFrame* frame_7;
    QLineEdit* solution;
    QFrame* frame_8;
    QLineEdit* deltaError;
    QwtPlot* plot;
    QwtPlot* plot_error;
};
