#pragma once

// What the heatbench and wavebench windows share beyond the skeleton: the
// inputs both forms have (TimeLayerInputs), their start values, the derived
// σ, T and h shown as they change, the layers of the result page drawn as
// the user picks them.

#include <string>
#include <vector>

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

#include "engine/function_of.h"
#include "window/boundary_condition.h"
#include "window/calculation_window.h"
#include "window/field_window.h"
#include "window/form_widgets.h"
#include "window/formula_fields.h"
#include "window/frame.h"
#include "window/result_page.h"


class TimeLayerWindow : public CalculationWindow {
    Q_OBJECT

protected:
    explicit TimeLayerWindow(QWidget* parent);

    // Right after the form is built: the start values, the derived values
    // shown, the plots set up with the default problem's layerMaximum, no
    // result.
    void setUp(TimeLayerInputs& inputs, int layerMaximum);
    // The start values of the shared inputs; clearInputs sets the others.
    void clearSharedInputs();

    // The conditions at x = 0 and x = l, each checked before its φ is
    // compiled, then the grid, into the problem.
    template <class Problem>
    void readConditionsAndGrid(Problem& p, const std::string& constants) const;

    // After setUp: the result plots' own menu entries, the whole field
    // ("Поле решения…") and the order study ("Порядок сходимости…").
    void installResultViews();
    // The kept result drawn after a calculation, its layers selectable up to
    // layerMaximum, and the field view told of it.
    void showResult(int layerMaximum);
    // What clearResults does besides forgetting the kept result: the
    // selectors back to layer 0, no curve, the field view emptied.
    void clearShownResult();
    virtual StoredLayers storedLayers() const = 0;
    // σ from a, τ and h, as the explicit scheme of the program limits it.
    virtual double courantNumber(double a, double tau, double h) const = 0;

    // The program's own formula fields, in the order calculate reads them,
    // with the constants of the inputs as they stand; φ0, φl and U follow.
    virtual std::vector<FormulaInput> ownFormulaFields() const = 0;
    // A formula field, then a degenerate boundary condition; a program adds
    // its own checks before these.
    InputFault locateFault(std::exception_ptr failure) const override;
    // "Порядок сходимости…" (each program's order_study.cpp).
    virtual void studyOrder() = 0;

    ResultPlots plots;
    FieldView field;

private slots:
    void on_solution_returnPressed();
    void on_eq_a_valueChanged(double);
    void on_rightX_valueChanged(double);
    void on_grid_n_valueChanged(int);
    void on_grid_k_valueChanged(int);
    void on_grid_tau_valueChanged(double);
    void on_plot_n1_valueChanged(int k);
    void on_plot_n2_valueChanged(int k);
    void on_plot_n3_valueChanged(int k);

private:
    void updateCourant();
    void updateStepX();
    void updateDuration();
    void selectLayer(int j, int k);

    TimeLayerInputs* in = nullptr;
};

template <class Problem>
void TimeLayerWindow::readConditionsAndGrid(Problem& p, const std::string& constants) const
{
    readBoundaryCondition(in->alpha, in->beta, p.alpha, p.beta);
    p.phi0 = FunctionOfT(formulaText(in->phi_l), constants);

    readBoundaryCondition(in->gamma, in->delta, p.gamma, p.delta);
    p.phiL = FunctionOfT(formulaText(in->phi_r), constants);

    p.setLayerCount(in->grid.grid_k->value() + 1);
    p.setNodeCount(in->grid.grid_n->value() + 1);
    p.setLength(in->rightX->value());
    p.setTau(in->grid.grid_tau->value());
}
