#pragma once

// The wavebench window: the hyperbolic problem typed by the user, the choice
// of scheme, initial and boundary approximation, the calculation and its
// result page.

#include <memory>

// The numerics before any Qt header: the formula engine has a member that
// Qt's "slots" keyword would swallow.
#include "approximations.h"
#include "log/calculation_log.h"
#include "hyperbolic_problem.h"
#include "window/result_page.h"
#include "schemes.h"

#include <QWidget>

class Form;

class Widget : public QWidget {
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);
    ~Widget() override;

    const char* logFile() const { return logFileName; }

private slots:
    void on_calcButton_clicked();
    void on_clearButton_clicked();
    void on_helpButton_clicked();
    void on_closeButton_clicked();
    void on_solution_returnPressed();

    void on_eq_a_valueChanged(double);
    void on_rightX_valueChanged(double);
    void on_grid_n_valueChanged(int);
    void on_grid_k_valueChanged(int);
    void on_grid_tau_valueChanged(double);

    void on_method_forward_clicked();
    void on_method_backward_clicked();
    void on_method_unstable_clicked();
    void on_initapprox_1_clicked();
    void on_initapprox_2_clicked();
    void on_approx_21_clicked();
    void on_approx_32_clicked();
    void on_approx_22_clicked();

    void on_plot_n1_valueChanged(int k);
    void on_plot_n2_valueChanged(int k);
    void on_plot_n3_valueChanged(int k);

private:
    void composeLogFileName();
    void clearInputs();
    void clearResults();
    void updateCourant();
    void updateStepX();
    void updateDuration();
    void calculate();
    void selectLayer(int j, int k);
    StoredLayers storedLayers() const;

    ForwardFiniteDifference forward;
    BackwardFiniteDifference backward;
    UnstableFiniteDifference unstable;
    TwoPointFirstOrder twoPointFirstOrder;
    ThreePointSecondOrder threePointSecondOrder;
    TwoPointSecondOrder twoPointSecondOrder;
    FirstOrder firstOrder;
    SecondOrder secondOrder;
    Method* method = &forward;
    Approximation* approximation = &twoPointFirstOrder;
    InitApproximation* initApproximation = &firstOrder;
    // Held on the heap so that the problem keeps its address when it
    // becomes the stored result: the scheme objects still point to it.
    std::unique_ptr<HyperbolicProblem> result;

    ResultPlots plots;
    LogName logFileName;
    Form* form;
};
