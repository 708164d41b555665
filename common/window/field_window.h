#pragma once

// "Поле решения…": the whole computed field in a window of its own, reached
// from the context menu of the result plots. A map of u, U or u − U over the
// grid (Qwt's spectrogram with a colour bar and contour lines; u − U on a
// colour map symmetric about 0), the values of the nearest node under the
// cursor, and the grid as a table ("Сохранить CSV…"). heatbench and
// wavebench also play the layers one after another beside the map; in
// heat2dbench a slider chooses the layer the map shows.

#include <functional>
#include <initializer_list>

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <qwt_plot_picker.h>
#include <qwt_raster_data.h>

#include "window/field_grid.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QwtPlot;
class QwtPlotCurve;
class QwtPlotMarker;
class QwtPlotSpectrogram;

enum class FieldKind {
    TimeLayers,  // (x, t), animated over t
    Plane,       // (x, y)
    PlaneLayers  // (x, y) at the layer the slider chooses
};

// The grid's values between the nodes, bilinear; at a node exactly the value
// stored there.
class FieldRaster : public QwtRasterData {
public:
    FieldRaster(const FieldGrid& grid, FieldQuantity quantity);
    double value(double x, double y) const override;

private:
    const FieldGrid& grid;
    const std::vector<double>& values;
};

// x, t (or y), u, U and u − U of the node nearest to the cursor.
class FieldPicker : public QwtPlotPicker {
    Q_OBJECT
public:
    FieldPicker(QWidget* canvas, const FieldGrid& grid);
    QString readout(const QPointF& position) const;

protected:
    QwtText trackerTextF(const QPointF& position) const override;

private:
    const FieldGrid& grid;
};

class FieldWindow : public QWidget {
    Q_OBJECT
public:
    // The grid of layer k (heat2dbench) or of the whole result (k ignored);
    // an empty grid when there is no result.
    using Build = std::function<FieldGrid(int layer)>;

    FieldWindow(QWidget* mainWindow, FieldKind kind, Build build);
    ~FieldWindow() override;

    // The grid built anew from the kept result, at the layer chosen before
    // where it still exists.
    void refresh();

    const FieldGrid& grid() const { return field; }
    FieldQuantity shownQuantity() const;
    // heatbench, wavebench: the layer drawn beside the map.
    int currentLayer() const { return layerShown; }
    bool playing() const { return player.isActive(); }

    // "Сохранить CSV…" into the file: x, t or y, u, U, u − U at every node.
    bool saveCsv(const QString& fileName);

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void showQuantity();
    void chooseLayer(int k);
    void togglePlaying();
    void nextFrame();
    void askAndSaveCsv();

private:
    void buildLayout();
    void drawMap();
    void drawLayer();
    void stopPlaying();
    int layerMaximum() const;

    FieldKind kind;
    Build build;
    FieldGrid field;
    int layerShown = 0;

    QComboBox* quantity = nullptr;
    QLabel* note = nullptr;
    QwtPlot* map = nullptr;
    QwtPlotSpectrogram* spectrogram = nullptr;
    QwtPlotMarker* layerLine = nullptr;
    FieldPicker* picker = nullptr;
    QSlider* layerSlider = nullptr;
    QLabel* layerLabel = nullptr;
    QwtPlot* layerPlot = nullptr;
    QwtPlotCurve* numericCurve = nullptr;
    QwtPlotCurve* analyticCurve = nullptr;
    QPushButton* play = nullptr;
    QSpinBox* speed = nullptr;
    QTimer player;
};

// The link of a calculation window to its field window: the entry in the
// plots' menus, the window made when first asked for and redrawn while it is
// shown whenever the result or the analytic solution changes.
class FieldView {
public:
    void install(QWidget* mainWindow, FieldKind kind, std::initializer_list<QwtPlot*> plots,
                 QLineEdit* solution, FieldWindow::Build build);
    // After a calculation and after the result is cleared.
    void resultChanged();
    // Null until first opened.
    FieldWindow* window() const { return fieldWindow; }
    void open();

private:
    QWidget* mainWindow = nullptr;
    FieldKind kind = FieldKind::Plane;
    FieldWindow::Build build;
    QPointer<FieldWindow> fieldWindow;
};
