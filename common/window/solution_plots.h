#pragma once

// What both plot components of the result pages hold: the plot of the
// solution ("Решение") with three numerical and three analytic curves and the
// window's legend, the plot of the error ("Погрешность") with its one curve,
// a grid on each. Held by value; the plots are the form's.

#include <qwt_legend.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>

class QwtPlot;

class SolutionPlots {
public:
    SolutionPlots();
    SolutionPlots(const SolutionPlots&) = delete;
    SolutionPlots& operator=(const SolutionPlots&) = delete;

    // Every curve off its plot, both plots redrawn.
    void detachCurves();

protected:
    // Titles, grids and the legend; the curves are attached by the component
    // in the order their legend shows them.
    void setupPlots(QwtPlot* solution, QwtPlot* error);

    QwtPlot* graph = nullptr;
    QwtPlot* errorPlot = nullptr;
    QwtPlotCurve numericCurves[3];
    QwtPlotCurve analyticCurves[3];
    QwtPlotCurve errorCurve;
    QwtPlotGrid solutionGrid;
    QwtPlotGrid errorGrid;
    QwtLegend legend;
};
