#include "window/result_page.h"

#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QWidget>
#include <qwt_plot.h>
#include <qwt_text.h>

#include "errors/plot_errors.h"
#include "window/form_widgets.h"
#include "window/frame.h"

namespace {
const char* const selectorNames[3] = {"plot_n1", "plot_n2", "plot_n3"};
const char* const displayNames[3] = {"plot_t1", "plot_t2", "plot_t3"};
const char* const layerLabelTexts[3] = {"k<sub>1</sub>", "k<sub>2</sub>", "k<sub>3</sub>"};
const char* const timeLabelTexts[3] = {"t<sub>1</sub>", "t<sub>2</sub>", "t<sub>3</sub>"};
const char* const curveLabels[3] = {"t1", "t2", "t3"};
}  // namespace

void ResultPageForm::setupUi(QWidget* page, int width, int height)
{
    solutionHeading = addHeading(page, "Аналитическое решение", 10, 5, 300);
    solutionLabel = addSymbolLabel(page, "U(x,t) =", 10, 35, 90);
    solution = addLineEdit(page, "solution", 100, 35, width - 120);

    plotHeading = addHeading(page, "Параметры графика", 10, 70, 300);
    const int pitch = (width - 20) / 3;
    for (int j = 0; j < 3; ++j) {
        const int x = 10 + j * pitch;
        layerLabels[j] = addSymbolLabel(page, layerLabelTexts[j], x, 100, 30);
        layerSelectors[j] = addSpinBox(page, selectorNames[j], 0, 0, x + 30, 100, 80);
        timeLabels[j] = addSymbolLabel(page, timeLabelTexts[j], x + 120, 100, 30);
        timeDisplays[j] = addDisplay(page, displayNames[j], x + 150, 100, pitch - 165);
    }

    // The solution plot, with its legend, a little taller than the error's.
    const int graphHeight = (height - 140) / 2 + 8;
    plot_graph = addPlot(page, "plot_graph", 10, 135, width - 20, graphHeight);
    plot_error = addPlot(page, "plot_error", 10, 140 + graphHeight, width - 20,
                         height - 150 - graphHeight);
}

void ResultPlots::setup(ResultPageForm& p)
{
    page = &p;
    setupPlots(p.plot_graph, p.plot_error);
    p.plot_graph->setAxisTitle(QwtPlot::xBottom, QStringLiteral("x"));
    p.plot_error->setAxisTitle(QwtPlot::xBottom, QStringLiteral("t"));
    for (int j = 0; j < 3; ++j) {
        const QString label = QString::fromLatin1(curveLabels[j]);
        setupLegendCurve(numericCurves[j], numericPen(curveColour(j)),
                         label + QString::fromUtf8("(числ.)"));
        setupLegendCurve(analyticCurves[j], analyticPen(curveColour(j)),
                         label + QString::fromUtf8("(анал.)"));
        numericCurves[j].attach(p.plot_graph);
        analyticCurves[j].attach(p.plot_graph);
    }
    errorCurve.attach(p.plot_error);
}

FunctionOfXT ResultPlots::analyticSolution(const StoredLayers& r) const
{
    return FunctionOfXT(formulaText(page->solution), r.constants);
}

void ResultPlots::selectLayer(int j, int k, const StoredLayers& r)
{
    layerIndex[j] = k;
    page->timeDisplays[j]->display(k * r.tau);
    plotLayerPair(j, r);
}

void ResultPlots::plotLayerPair(int j, const StoredLayers& r)
{
    if (r.u.empty())
        return;
    FunctionOfXT U = analyticSolution(r);
    const int k = layerIndex[j];
    const CurvePoints analytic = analyticLayer(U, r.nodeCount, r.h, k * r.tau);
    showCurve(analyticCurves[j], page->plot_graph, analytic.x.data(), analytic.y.data(),
              r.nodeCount);
    if (k < 0 || static_cast<std::size_t>(k) >= r.u.size())
        throw IncorrectPlotTime(IncorrectPlotTime::Time);
    showCurve(numericCurves[j], page->plot_graph, analytic.x.data(),
              r.u[static_cast<std::size_t>(k)].data(), r.nodeCount);
    redrawPlot(page->plot_graph);
}

void ResultPlots::plotError(const StoredLayers& r)
{
    if (r.u.empty())
        return;
    FunctionOfXT U = analyticSolution(r);
    const CurvePoints error = maxErrorByLayer(U, r.u, r.nodeCount, r.h, r.tau);
    showCurve(errorCurve, page->plot_error, error.x.data(), error.y.data(),
              static_cast<int>(error.x.size()));
    redrawPlot(page->plot_error);
}

void ResultPlots::plotAll(const StoredLayers& r)
{
    for (int j = 0; j < 3; ++j)
        plotLayerPair(j, r);
    plotError(r);
}

void ResultPlots::resetSelectors()
{
    // The result the selectors show is about to go: redrawing it at layer 0
    // first would only report a failing analytic solution once per selector
    // before the calculation reports it again.
    for (int j = 0; j < 3; ++j) {
        resetQuietly(page->layerSelectors[j], page->layerSelectors[j]->maximum());
        page->timeDisplays[j]->display(0);
        layerIndex[j] = 0;
    }
}

void ResultPlots::setLayerMaximum(int maximum)
{
    for (QSpinBox* selector : page->layerSelectors)
        selector->setMaximum(maximum);
}
