#include "window/plot_style.h"

#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>

#include "window/plot_explorer.h"
#include "window/plot_layout.h"

void showCurve(QwtPlotCurve& curve, QwtPlot* plot, const double* x, const double* y, int count)
{
    curve.attach(plot);
    curve.setSamples(x, y, count);
}

void redrawPlot(QwtPlot* plot)
{
    plot->updateLayout();
    plot->replot();
}

void setupGrid(QwtPlotGrid& grid, QwtPlot* plot)
{
    grid.setMajorPen(QPen(QBrush(Qt::black), 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    grid.attach(plot);
    // Every plot gets its grid once, at construction: the place to make it
    // explorable and laid out anew when shown too.
    installPlotExplorer(plot);
    relayOutWhenShown(plot);
}

void insertLegend(QwtPlot* plot, QwtLegend& legend)
{
    plot->insertLegend(&legend, QwtPlot::RightLegend, -1);
}

QColor curveColour(int index)
{
    static const Qt::GlobalColor colours[] = {Qt::red, Qt::darkGreen, Qt::blue};
    return QColor(colours[index % 3]);
}

QPen analyticPen(const QColor& colour)
{
    return QPen(QBrush(colour), 0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
}

QPen numericPen(const QColor& colour) { return QPen(colour); }

void setupLegendCurve(QwtPlotCurve& curve, const QPen& pen, const QString& title)
{
    curve.setPen(pen);
    curve.setTitle(title);
    curve.setLegendAttribute(QwtPlotCurve::LegendShowLine, true);
    curve.setLegendIconSize(QSize(16, 8));
}
