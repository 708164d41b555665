#pragma once

// The result page that heatbench and wavebench share: the analytic solution
// U(x, t) typed by the user, three layers chosen by number drawn beside it,
// and the largest deviation on every layer over time.

#include <string>

#include "evolution/time_layers.h"
#include "window/form_widgets.h"
#include "window/solution_plots.h"

class QDoubleSpinBox;
class QLabel;
class QLCDNumber;
class QLineEdit;
class QSpinBox;
class QWidget;
class QwtPlot;

// The page's widgets, built on the result tab of the given size.
struct ResultPageForm {
    void setupUi(QWidget* page, int width, int height);

    QLabel* solutionHeading;
    QLabel* solutionLabel;
    QLineEdit* solution;
    QLabel* plotHeading;
    QLabel* layerLabels[3];
    QSpinBox* layerSelectors[3];  // plot_n1, plot_n2, plot_n3
    QLabel* timeLabels[3];
    QLCDNumber* timeDisplays[3];  // plot_t1, plot_t2, plot_t3
    QwtPlot* plot_graph;
    QwtPlot* plot_error;
};

// The inputs both forms have, by the same names: the equation's a, the two
// boundary conditions, the length, the grid block, and the result page.
struct TimeLayerInputs {
    QDoubleSpinBox* eq_a;
    QDoubleSpinBox* alpha;
    QDoubleSpinBox* beta;
    QLineEdit* phi_l;
    QDoubleSpinBox* gamma;
    QDoubleSpinBox* delta;
    QLineEdit* phi_r;
    QDoubleSpinBox* rightX;
    GridBlock grid;
    ResultPageForm result;
};

// What the page reads from the stored result of a calculation.
struct StoredLayers {
    const Layers& u;
    int nodeCount;
    double h;
    double tau;
    std::string constants;  // the coefficients the calculation had, for U
};

// The plot component of the time-layer programs: three layers chosen by
// number, each the numerical curve beside U, and the error over time.
class ResultPlots : public SolutionPlots {
public:
    // Titles, grids, legend, pens; the curves attached to their plots.
    void setup(ResultPageForm& page);

    // Layer k becomes pair j's: its time k·τ is shown and the pair redrawn.
    void selectLayer(int j, int k, const StoredLayers& r);
    // Pair j at its layer: U drawn first, then the numerical layer;
    // IncorrectPlotTime for a layer outside the result.
    void plotLayerPair(int j, const StoredLayers& r);
    void plotError(const StoredLayers& r);
    // Every pair and the error curve, as after a calculation.
    void plotAll(const StoredLayers& r);

    // Back to layer 0 on every selector, k1 = k2 = k3 = 0 and the times 0,
    // without redrawing the result that is being replaced.
    void resetSelectors();
    void setLayerMaximum(int maximum);

private:
    FunctionOfXT analyticSolution(const StoredLayers& r) const;

    ResultPageForm* page = nullptr;
    int layerIndex[3] = {0, 0, 0};
};
