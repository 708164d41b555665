#pragma once

// The heat2dbench window: the two-dimensional heat problem's inputs, the
// choice of splitting, and three sections of the solution through (x, y, t)
// beside the analytic solution, with the error curve.

#include <memory>

#include "form.h"
#include "parabolic_problem_2d.h"
#include "sections.h"
#include "splitting_methods.h"
#include "window/calculation_window.h"
#include "window/field_window.h"
#include "window/kept_result.h"
#include "window/section_plots.h"

class Widget : public CalculationWindow {
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);

    // The problem of the last successful calculation (no layers before).
    const ParabolicProblem2D& result() const { return *problem; }

private slots:
    void on_rightX_valueChanged(double value);
    void on_grid_nx_valueChanged(int value);
    void on_rightY_valueChanged(double value);
    void on_grid_ny_valueChanged(int value);
    void on_method_alternative_directions_clicked();
    void on_method_fractional_steps_clicked();
    void on_solution_returnPressed();
    void on_plot_n11_valueChanged(int value);
    void on_plot_n12_valueChanged(int value);
    void on_plot_n13_valueChanged(int value);
    void on_plot_n21_valueChanged(int value);
    void on_plot_n22_valueChanged(int value);
    void on_plot_n23_valueChanged(int value);
    void on_plot_xy_clicked();
    void on_plot_xt_clicked();
    void on_plot_yt_clicked();

private:
    void calculate() override;
    // The current inputs as a problem, its method bound to it; solved by
    // calculate and by every grid of the order study.
    std::unique_ptr<ParabolicProblem2D> readProblem();
    // "Порядок сходимости…" (order_study.cpp).
    void studyOrder();
    void clearInputs() override;
    void clearResults() override;
    InputFault locateFault(std::exception_ptr failure) const override;
    QString helpText() const override;
    void showStepX();
    void showStepY();
    // Index n of sliceIndex (0 … 2 first indices, 3 … 5 second ones) moved
    // by the user.
    void moveSection(int n, int value);
    void setSliceKind(int kind);
    // The limits of the six index spin boxes for the kind from the kept
    // problem, all six back at 0, without the drawing each single change
    // would cause.
    void resetSectionIndices();
    FunctionOfXYT analyticSolution() const;
    FunctionOfXYT analyticSolution(const ParabolicProblem2D& p) const;
    void drawSections();
    void drawSection(int m);
    void drawErrorCurve();

    AlternativeDirectionsMethod alternatingDirections;
    FractionalStepsMethod fractionalSteps;
    Method* currentMethod = &alternatingDirections;
    KeptResult<ParabolicProblem2D> problem;
    SectionPlots plots;
    int sliceIndex[6] = {0, 0, 0, 0, 0, 0};
    int sliceKind = sliceXY;
    Form form;
    FieldView field;
};
