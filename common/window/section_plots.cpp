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

void SectionPlots::showSection(int k, const std::vector<double>& abscissa,
                               const std::vector<double>& analytic,
                               const std::vector<double>& numerical)
{
    const int count = static_cast<int>(abscissa.size());
    showCurve(analyticCurves[k], graph, abscissa.data(), analytic.data(), count);
    showCurve(numericCurves[k], graph, abscissa.data(), numerical.data(), count);
    redrawPlot(graph);
}

void SectionPlots::showError(const std::vector<double>& abscissa, const std::vector<double>& error)
{
    showCurve(errorCurve, errorPlot, abscissa.data(), error.data(),
              static_cast<int>(abscissa.size()));
    redrawPlot(errorPlot);
}
