#pragma once

// The approxbench form: builds the window's widgets, names them, sets their
// texts, ranges and tab order, and connects the window's slots by name.

#include <QString>

class QButtonGroup;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QWidget;
class QwtPlot;

// A rich-text label: before, a subscript digit, then after, e.g. "x₁ = "
// from ("x", '1', " = ").
QString subscriptLabel(const char* before, char digit, const char* after);

class Form {
public:
    void setupUi(QWidget* window);

    QTabWidget* tabWidget;
    QWidget* tab;
    QWidget* tab_2;

    QLabel* label_task;
    QRadioButton* checkInterpolation;
    QRadioButton* checkSpline;
    QRadioButton* checkMNK;
    QRadioButton* checkDifferentiation;
    QRadioButton* checkIntegration;
    QButtonGroup* taskButtons;

    QLabel* label_func;
    QTableWidget* tableFunc;
    QLabel* label_f;
    QLineEdit* exprFunc;
    QLabel* label_n;
    QSpinBox* n;

    QLabel* label_parameters;
    QLabel* label_x1;
    QDoubleSpinBox* x1;
    QLabel* label_x2;
    QDoubleSpinBox* x2;
    QLabel* label_h1;
    QDoubleSpinBox* h1;
    QLabel* label_h2;
    QDoubleSpinBox* h2;
    QRadioButton* checkRectMethod;
    QRadioButton* checkTrapezMethod;
    QRadioButton* checkSimpsonMethod;
    QButtonGroup* methodButtons;

    QPushButton* calcButton;
    QPushButton* clearButton;
    QPushButton* helpButton;
    QPushButton* closeButton;

    QLabel* label_result;
    QLabel* label_res1;
    QLineEdit* res1;
    QLabel* label_res2;
    QLineEdit* res2;
    QLabel* label_error;
    QLabel* label_eps1;
    QLineEdit* eps1;
    QLabel* label_eps2;
    QLineEdit* eps2;
    QwtPlot* plot;
};
