#pragma once

// The heatbench window: the parabolic problem typed by the user, the choice
// of scheme and boundary approximation, the calculation and its result page.

#include <memory>

#include "approximations.h"
#include "form.h"
#include "parabolic_problem.h"
#include "schemes.h"
#include "window/kept_result.h"
#include "window/time_layer_window.h"

class Widget : public TimeLayerWindow {
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);

    // The problem of the last successful calculation (no layers before).
    const ParabolicProblem& storedResult() const { return *result; }

private slots:
    void on_method_forward_clicked();
    void on_method_backward_clicked();
    void on_method_kn_clicked();
    void on_approx_21_clicked();
    void on_approx_32_clicked();
    void on_approx_22_clicked();

private:
    void calculate() override;
    // The current inputs as a problem, its scheme and approximation bound
    // to it; solved by calculate and by every grid of the order study.
    std::unique_ptr<ParabolicProblem> readProblem();
    // "Порядок сходимости…" (order_study.cpp).
    void studyOrder() override;
    void clearInputs() override;
    void clearResults() override;
    QString helpText() const override;
    StoredLayers storedLayers() const override;
    // σ = a·τ/h².
    double courantNumber(double a, double tau, double h) const override;
    std::vector<FormulaInput> ownFormulaFields() const override;
    InputFault locateFault(std::exception_ptr failure) const override;

    ForwardFiniteDifference forward;
    BackwardFiniteDifference backward;
    TwoPointFirstOrder twoPointFirstOrder;
    ThreePointSecondOrder threePointSecondOrder;
    TwoPointSecondOrder twoPointSecondOrder;
    Method* method = &forward;
    Approximation* approximation = &twoPointFirstOrder;
    KeptResult<ParabolicProblem> result;
    Form form;
};
