#include "window/section_plots.h"

#include <QString>
#include <qwt_plot.h>
#include <qwt_text.h>

#include "window/frame.h"

void SectionPlots::setup(QwtPlot* solution, QwtPlot* error)
{
    setupPlots(solution, error);
    for (int k = 0; k < 3; ++k) {
        setupLegendCurve(analyticCurves[k], analyticPen(curveColour(k)), QString());
        setupLegendCurve(numericCurves[k], numericPen(curveColour(k)), QString());
        analyticCurves[k].attach(graph);
        numericCurves[k].attach(graph);
    }
    errorCurve.attach(errorPlot);
}

void SectionPlots::nameSections(const QString& axis, const QString& name)
{
    graph->setAxisTitle(QwtPlot::xBottom, axis);
    errorPlot->setAxisTitle(QwtPlot::xBottom, axis);
    for (int k = 0; k < 3; ++k) {
        const QString section = name + QString::number(k + 1);
        analyticCurves[k].setTitle(section + QString::fromUtf8("(анал.)"));
        numericCurves[k].setTitle(section + QString::fromUtf8("(числ.)"));
    }
}

void SectionPlots::showSection(int k, const SectionCurves& section)
{
    const int count = static_cast<int>(section.abscissa.size());
    showCurve(analyticCurves[k], graph, section.abscissa.data(), section.analytic.data(), count);
    showCurve(numericCurves[k], graph, section.abscissa.data(), section.numerical.data(), count);
    redrawPlot(graph);
}

void SectionPlots::showError(const ErrorCurve& error)
{
    showCurve(errorCurve, errorPlot, error.abscissa.data(), error.error.data(),
              static_cast<int>(error.abscissa.size()));
    redrawPlot(errorPlot);
}
