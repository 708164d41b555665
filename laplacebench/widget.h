#pragma once

// The laplacebench window: the elliptic problem's inputs, the choice of the
// Liebmann or the Seidel method, and three sections of the solution at fixed
// x or at fixed y beside the analytic solution, with the error curve.

#include <memory>

#include "elliptic_problem.h"
#include "form.h"
#include "methods.h"
#include "sections.h"
#include "window/calculation_window.h"
#include "window/field_window.h"
#include "window/kept_result.h"
#include "window/section_plots.h"

class Widget : public CalculationWindow {
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);

    // The problem of the last successful calculation (empty solution before).
    const EllipticProblem& result() const { return *problem; }

private slots:
    void on_rightX_valueChanged(double);
    void on_grid_nx_valueChanged(int);
    void on_rightY_valueChanged(double);
    void on_grid_ny_valueChanged(int);
    void on_method_liebmann_clicked();
    void on_method_seidel_clicked();
    void on_solution_returnPressed();
    void on_plot_n1_valueChanged(int value);
    void on_plot_n2_valueChanged(int value);
    void on_plot_n3_valueChanged(int value);
    void on_plot_x_clicked();
    void on_plot_y_clicked();

private:
    void calculate() override;
    // The current inputs as a problem, its method bound to it; solved by
    // calculate and by every grid of the order study.
    std::unique_ptr<EllipticProblem> readProblem();
    // "Порядок сходимости…" (order_study.cpp).
    void studyOrder();
    void clearInputs() override;
    void clearResults() override;
    InputFault locateFault(std::exception_ptr failure) const override;
    QString helpText() const override;
    void showSteps();
    // sectionsAtX: curves over y; sectionsAtY: curves over x.
    void setDirection(int direction);
    // The maxima for the direction from the kept problem, every section back
    // at 0, without the drawing each single change would cause.
    void resetSections();
    void moveSection(int k, int value);
    void drawSections();
    void drawSection(int k);
    void drawErrorCurve();
    // U(x, y) from the solution line edit, bound to the coefficients of the
    // last calculation.
    FunctionOfXY analyticSolution() const;
    FunctionOfXY analyticSolution(const EllipticProblem& p) const;

    LiebmannMethod liebmann;
    SeidelMethod seidel;
    Method* currentMethod = &liebmann;
    KeptResult<EllipticProblem> problem;
    SectionPlots plots;
    int sliceIndex[3] = {0, 0, 0};
    int sliceDirection = sectionsAtX;
    Form form;
    FieldView field;
};
