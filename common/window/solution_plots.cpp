#include "window/solution_plots.h"

#include <QString>
#include <qwt_plot.h>
#include <qwt_text.h>

#include "window/frame.h"

SolutionPlots::SolutionPlots() : legend(nullptr) {}

void SolutionPlots::setupPlots(QwtPlot* solution, QwtPlot* error)
{
    graph = solution;
    errorPlot = error;
    graph->setTitle(QString::fromUtf8("Решение"));
    errorPlot->setTitle(QString::fromUtf8("Погрешность"));
    setupGrid(solutionGrid, graph);
    setupGrid(errorGrid, errorPlot);
    insertLegend(graph, legend);
}

void SolutionPlots::detachCurves()
{
    for (int j = 0; j < 3; ++j) {
        numericCurves[j].detach();
        analyticCurves[j].detach();
    }
    errorCurve.detach();
    redrawPlot(graph);
    redrawPlot(errorPlot);
}
