#pragma once

// The plot component of the two-dimensional programs (laplacebench,
// heat2dbench): three sections of the solution, each the analytic curve
// beside the numerical one, and the error curve over the same coordinate.
// The program computes the points; the component names, draws and clears.

#include "numerics/section_curves.h"
#include "window/solution_plots.h"

class QString;

class SectionPlots : public SolutionPlots {
public:
    // Titles, grids, legend; each section's analytic curve, then its
    // numerical one, attached to the solution plot, the error curve to its own.
    void setup(QwtPlot* solution, QwtPlot* error);

    // The curves now run over axis (the bottom axis title of both plots);
    // section k is called name + (k + 1), e.g. "x1(анал.)", "x1(числ.)".
    void nameSections(const QString& axis, const QString& name);
    // Section k's points, the solution plot redrawn.
    void showSection(int k, const SectionCurves& section);
    // The error curve's points, the error plot redrawn.
    void showError(const ErrorCurve& error);
};
