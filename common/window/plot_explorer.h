#pragma once

// Plots a student can explore and put into a report. On the canvas a
// rectangle drawn with the left button zooms in; the right button steps back
// one zoom or pan (with Ctrl: back to the whole plot, with Shift: forward
// again); the middle button, or the left one with Shift, pans. The context
// menu ("Сохранить изображение…") saves the plot as PNG, SVG or PDF, and
// "Сохранить данные…" its curves as a table (plot_data.h). A plot
// that loses its last curve, or gets a first one while empty, returns to
// automatic scaling, so every calculation, which begins by detaching all
// curves, is shown whole.

#include <QObject>
#include <QString>

class QMenu;
class QPoint;
class QRectF;
class QwtPlot;
class QwtPlotItem;
class QwtPlotZoomer;

class PlotExplorer : public QObject {
    Q_OBJECT
public:
    // Becomes a child of the plot and lives as long as it does.
    explicit PlotExplorer(QwtPlot* plot);

    QwtPlotZoomer* zoomer() const { return zoom; }
    QMenu* menu() const { return contextMenu; }

public slots:
    // Asks for a file name (Qt's file dialog), then saves the plot there.
    void saveImage();

private slots:
    void showMenu(const QPoint& position);
    void onItemAttached(QwtPlotItem* item, bool);
    void onZoomed(const QRectF& rect);

private:
    void setAutoScale();

    QwtPlot* plot;
    QwtPlotZoomer* zoom;
    QMenu* contextMenu;
};

// Gives the plot its explorer; a plot that has one keeps it.
void installPlotExplorer(QwtPlot* plot);
// The plot's explorer, or nullptr.
PlotExplorer* plotExplorer(const QwtPlot* plot);

// Saves the plot as it is shown, in the format its suffix names ("png",
// "svg" or "pdf"); a file of that name is replaced. A failure is shown in an
// error box. Returns success.
bool savePlotImage(QwtPlot* plot, const QString& fileName);
