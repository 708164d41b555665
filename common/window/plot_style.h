#pragma once

// The plot conventions every window shares: grid, legend, pens.

#include <QColor>
#include <QPen>
#include <QString>

class QwtLegend;
class QwtPlot;
class QwtPlotCurve;
class QwtPlotGrid;

// Attaches the curve and hands it its own copy of the points.
void showCurve(QwtPlotCurve& curve, QwtPlot* plot, const double* x, const double* y, int count);
void redrawPlot(QwtPlot* plot);

// Black, cosmetic, dotted major grid, attached once for the plot's life;
// the plot also gets its zoom, pan and image export (plot_explorer.h).
void setupGrid(QwtPlotGrid& grid, QwtPlot* plot);
// The window's one legend, at the right of the solution plot.
void insertLegend(QwtPlot* plot, QwtLegend& legend);

// The colours of the first, second and third curve of a kind.
QColor curveColour(int index);
// Analytic curves: dashed, zero width; numerical curves: solid.
QPen analyticPen(const QColor& colour);
QPen numericPen(const QColor& colour);
// A curve of a solution plot: its pen, its title, and its line shown in the
// legend with a 16×8 icon.
void setupLegendCurve(QwtPlotCurve& curve, const QPen& pen, const QString& title);
