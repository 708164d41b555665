#pragma once

// The heatbench window: the parabolic problem typed by the user, the choice
// of scheme and boundary approximation, the calculation and its result page.

#include "approximations.h"
#include "form.h"
#include "parabolic_problem.h"
#include "schemes.h"
#include "window/calculation_window.h"
#include "window/kept_result.h"
#include "window/result_page.h"

class Widget : public CalculationWindow {
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);

private slots:
    void on_solution_returnPressed();

    void on_eq_a_valueChanged(double);
    void on_rightX_valueChanged(double);
    void on_grid_n_valueChanged(int);
    void on_grid_k_valueChanged(int);
    void on_grid_tau_valueChanged(double);

    void on_method_forward_clicked();
    void on_method_backward_clicked();
    void on_method_kn_clicked();
    void on_approx_21_clicked();
    void on_approx_32_clicked();
    void on_approx_22_clicked();

    void on_plot_n1_valueChanged(int k);
    void on_plot_n2_valueChanged(int k);
    void on_plot_n3_valueChanged(int k);

private:
    void calculate() override;
    void clearInputs() override;
    void clearResults() override;
    QString helpText() const override;
    void updateCourant();
    void updateStepX();
    void updateDuration();
    void selectLayer(int j, int k);
    StoredLayers storedLayers() const;

    ForwardFiniteDifference forward;
    BackwardFiniteDifference backward;
    TwoPointFirstOrder twoPointFirstOrder;
    ThreePointSecondOrder threePointSecondOrder;
    TwoPointSecondOrder twoPointSecondOrder;
    Method* method = &forward;
    Approximation* approximation = &twoPointFirstOrder;
    KeptResult<ParabolicProblem> result;

    ResultPlots plots;
    Form form;
};
