#include "window/field_window.h"

#include <algorithm>
#include <cmath>

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <qwt_color_map.h>
#include <qwt_legend.h>
#include <qwt_picker_machine.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_plot_spectrogram.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_widget.h>

#include "window/csv_file.h"
#include "window/frame.h"
#include "window/plot_explorer.h"
#include "window/plot_menu.h"
#include "window/reporting_guard.h"

namespace {

const char* const kQuantityNames[3] = {"u", "U", "u − U"};

// The node at or below the coordinate and the fraction of the step beyond
// it. A coordinate that is a node's up to rounding is that node, so that the
// map shows there exactly the value stored.
void locate(double coordinate, const FieldAxis& axis, int& node, double& fraction)
{
    node = 0;
    fraction = 0;
    if (axis.count <= 1 || !(axis.step > 0))
        return;
    double position = coordinate / axis.step;
    const double nearest = std::round(position);
    if (std::fabs(position - nearest) <= 1e-9 * std::max(1.0, std::fabs(position)))
        position = nearest;
    if (!(position > 0))
        return;
    if (position >= axis.count - 1) {
        node = axis.count - 1;
        return;
    }
    node = static_cast<int>(std::floor(position));
    fraction = position - node;
}

QwtLinearColorMap* valueColours()
{
    auto* colours = new QwtLinearColorMap(QColor(0, 0, 140), QColor(140, 0, 0));
    colours->addColorStop(0.125, QColor(0, 0, 255));
    colours->addColorStop(0.375, QColor(0, 255, 255));
    colours->addColorStop(0.625, QColor(255, 255, 0));
    colours->addColorStop(0.875, QColor(255, 0, 0));
    return colours;
}

// Blue below 0, white at 0, red above: the interval is symmetric about 0.
QwtLinearColorMap* errorColours()
{
    auto* colours = new QwtLinearColorMap(QColor(59, 76, 192), QColor(180, 4, 38));
    colours->addColorStop(0.5, QColor(255, 255, 255));
    return colours;
}

QwtColorMap* coloursFor(FieldQuantity q)
{
    return q == FieldQuantity::Error ? errorColours() : valueColours();
}

QString number(double value) { return QString::number(value, 'g', 10); }

}  // namespace

FieldRaster::FieldRaster(const FieldGrid& grid, FieldQuantity quantity)
    : grid(grid), values(grid.values(quantity))
{
}

double FieldRaster::value(double x, double y) const
{
    int i, j;
    double f, g;
    locate(x, grid.xAxis(), i, f);
    locate(y, grid.yAxis(), j, g);
    const int n = grid.xAxis().count;
    auto at = [this, n](int a, int b) {
        return values[static_cast<std::size_t>(b) * static_cast<std::size_t>(n) +
                      static_cast<std::size_t>(a)];
    };
    // Only the neighbours with a weight take part, so a node gets its own
    // value unchanged and the last row and column need none beyond them.
    double v = at(i, j);
    if (f > 0)
        v = (1 - f) * v + f * at(i + 1, j);
    if (g > 0) {
        double above = at(i, j + 1);
        if (f > 0)
            above = (1 - f) * above + f * at(i + 1, j + 1);
        v = (1 - g) * v + g * above;
    }
    return v;
}

FieldPicker::FieldPicker(QWidget* canvas, const FieldGrid& grid)
    : QwtPlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::NoRubberBand,
                    QwtPicker::AlwaysOn, canvas),
      grid(grid)
{
    setObjectName(QStringLiteral("fieldPicker"));
    setStateMachine(new QwtPickerTrackerMachine);
}

QString FieldPicker::readout(const QPointF& position) const
{
    if (grid.empty())
        return QString();
    const int i = grid.xAxis().nearest(position.x());
    const int j = grid.yAxis().nearest(position.y());
    QString text = grid.xAxis().name + QStringLiteral(" = ") + number(grid.xAxis().at(i)) +
                   QStringLiteral(", ") + grid.yAxis().name + QStringLiteral(" = ") +
                   number(grid.yAxis().at(j)) + QStringLiteral("\nu = ") +
                   number(grid.value(FieldQuantity::Numeric, i, j));
    if (grid.hasAnalytic())
        text += QStringLiteral(", U = ") + number(grid.value(FieldQuantity::Analytic, i, j)) +
                QString::fromUtf8(", u − U = ") + number(grid.value(FieldQuantity::Error, i, j));
    return text;
}

QwtText FieldPicker::trackerTextF(const QPointF& position) const
{
    QwtText text(readout(position));
    text.setBackgroundBrush(QBrush(QColor(255, 255, 255, 220)));
    return text;
}

FieldWindow::FieldWindow(QWidget* mainWindow, FieldKind kind, Build build)
    : QWidget(mainWindow, Qt::Window), kind(kind), build(std::move(build))
{
    setObjectName(QStringLiteral("fieldWindow"));
    setWindowTitle(QString::fromUtf8("Поле решения"));
    buildLayout();
    resize(kind == FieldKind::TimeLayers ? 1100 : 720, 640);
    player.setObjectName(QStringLiteral("fieldPlayer"));
    connect(&player, &QTimer::timeout, this, &FieldWindow::nextFrame);
}

FieldWindow::~FieldWindow()
{
    // The plot items are the window's, attached or not; each detaches itself.
    delete spectrogram;
    delete layerLine;
    delete numericCurve;
    delete analyticCurve;
}

void FieldWindow::buildLayout()
{
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QString::fromUtf8("Показать:")));
    quantity = new QComboBox;
    quantity->setObjectName(QStringLiteral("fieldQuantity"));
    for (const char* name : kQuantityNames)
        quantity->addItem(QString::fromUtf8(name));
    top->addWidget(quantity);
    top->addStretch();
    auto* save = new QPushButton(QString::fromUtf8("Сохранить CSV…"));
    save->setObjectName(QStringLiteral("fieldSaveCsv"));
    top->addWidget(save);
    connect(quantity, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FieldWindow::showQuantity);
    connect(save, &QPushButton::clicked, this, &FieldWindow::askAndSaveCsv);

    note = new QLabel;
    note->setObjectName(QStringLiteral("fieldNote"));
    note->setWordWrap(true);

    map = new QwtPlot;
    map->setObjectName(QStringLiteral("fieldMap"));
    map->setCanvasBackground(QBrush(Qt::white));
    spectrogram = new QwtPlotSpectrogram;
    spectrogram->setDisplayMode(QwtPlotSpectrogram::ContourMode, true);
    spectrogram->setDefaultContourPen(QPen(QColor(0, 0, 0, 110), 0));
    spectrogram->setRenderThreadCount(0);
    map->enableAxis(QwtPlot::yRight);
    map->axisWidget(QwtPlot::yRight)->setColorBarEnabled(true);
    map->axisWidget(QwtPlot::yRight)->setColorBarWidth(16);
    installPlotExplorer(map);
    picker = new FieldPicker(map->canvas(), field);

    layerSlider = new QSlider(Qt::Horizontal);
    layerSlider->setObjectName(QStringLiteral("fieldLayer"));
    layerLabel = new QLabel;
    layerLabel->setObjectName(QStringLiteral("fieldLayerTime"));
    layerLabel->setMinimumWidth(200);
    connect(layerSlider, &QSlider::valueChanged, this, &FieldWindow::chooseLayer);
    auto* layerRow = new QHBoxLayout;

    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addWidget(note);
    if (kind == FieldKind::TimeLayers) {
        layerLine = new QwtPlotMarker;
        layerLine->setLineStyle(QwtPlotMarker::HLine);
        layerLine->setLinePen(QPen(Qt::black, 0, Qt::DashLine));

        layerPlot = new QwtPlot;
        layerPlot->setObjectName(QStringLiteral("fieldLayerPlot"));
        layerPlot->setCanvasBackground(QBrush(Qt::white));
        installPlotExplorer(layerPlot);
        numericCurve = new QwtPlotCurve;
        analyticCurve = new QwtPlotCurve;
        setupLegendCurve(*numericCurve, numericPen(curveColour(0)),
                         QString::fromUtf8("u(числ.)"));
        setupLegendCurve(*analyticCurve, analyticPen(curveColour(1)),
                         QString::fromUtf8("U(анал.)"));
        layerPlot->insertLegend(new QwtLegend, QwtPlot::BottomLegend);

        auto* plots = new QHBoxLayout;
        plots->addWidget(map, 3);
        plots->addWidget(layerPlot, 2);
        page->addLayout(plots, 1);

        play = new QPushButton(QString::fromUtf8("Пуск"));
        play->setObjectName(QStringLiteral("fieldPlay"));
        speed = new QSpinBox;
        speed->setObjectName(QStringLiteral("fieldSpeed"));
        speed->setRange(1, 1000);
        speed->setValue(20);
        connect(play, &QPushButton::clicked, this, &FieldWindow::togglePlaying);
        connect(speed, QOverload<int>::of(&QSpinBox::valueChanged), this, [this] {
            if (player.isActive())
                player.start(std::max(20, 1000 / speed->value()));
        });
        layerRow->addWidget(play);
        layerRow->addWidget(new QLabel(QString::fromUtf8("Скорость, слоев/с:")));
        layerRow->addWidget(speed);
    } else {
        page->addWidget(map, 1);
    }
    if (kind == FieldKind::Plane) {
        // One grid: no layers to choose.
        for (QWidget* w : {static_cast<QWidget*>(layerSlider), static_cast<QWidget*>(layerLabel)}) {
            w->setParent(this);
            w->hide();
        }
        delete layerRow;
        return;
    }
    layerRow->addWidget(new QLabel(QString::fromUtf8("Слой:")));
    layerRow->addWidget(layerSlider, 1);
    layerRow->addWidget(layerLabel);
    page->addLayout(layerRow);
}

FieldQuantity FieldWindow::shownQuantity() const
{
    return static_cast<FieldQuantity>(quantity->currentIndex());
}

int FieldWindow::layerMaximum() const
{
    if (field.empty())
        return 0;
    if (kind == FieldKind::TimeLayers)
        return field.yAxis().count - 1;
    return kind == FieldKind::PlaneLayers ? field.layerCount - 1 : 0;
}

void FieldWindow::refresh()
{
    stopPlaying();
    // The old grid goes before the new one is built: the largest take
    // hundreds of thousands of nodes each.
    field = FieldGrid();
    field = build(kind == FieldKind::PlaneLayers ? layerSlider->value() : 0);

    const QSignalBlocker blockSlider(layerSlider);
    layerSlider->setMaximum(layerMaximum());
    if (kind == FieldKind::PlaneLayers)
        layerSlider->setValue(field.layer);
    layerShown = std::min(layerShown, layerMaximum());
    if (kind == FieldKind::TimeLayers)
        layerSlider->setValue(layerShown);

    note->setText(field.note());
    note->setVisible(!field.note().isEmpty());
    auto* items = static_cast<QStandardItemModel*>(quantity->model());
    for (int q = 1; q < 3; ++q)
        items->item(q)->setEnabled(field.hasAnalytic());
    const QSignalBlocker blockQuantity(quantity);
    if (!field.hasAnalytic())
        quantity->setCurrentIndex(0);
    for (QWidget* control : {static_cast<QWidget*>(quantity), static_cast<QWidget*>(layerSlider)})
        control->setEnabled(!field.empty());
    if (play) {
        play->setEnabled(!field.empty());
        speed->setEnabled(!field.empty());
    }
    findChild<QPushButton*>(QStringLiteral("fieldSaveCsv"))->setEnabled(!field.empty());
    drawMap();
    drawLayer();
}

void FieldWindow::drawMap()
{
    const FieldQuantity q = shownQuantity();
    const std::vector<double>& values = field.values(q);
    if (field.empty() || values.empty()) {
        spectrogram->detach();
        if (layerLine)
            layerLine->detach();
        map->setTitle(QString());
        map->replot();
        return;
    }
    const auto range = std::minmax_element(values.begin(), values.end());
    double low = *range.first, high = *range.second;
    if (q == FieldQuantity::Error) {
        const double largest = std::max(std::fabs(low), std::fabs(high));
        high = largest > 0 ? largest : 1;
        low = -high;
    } else if (!(high > low)) {
        low -= 1;
        high += 1;
    }
    const QwtInterval z(low, high);
    auto* raster = new FieldRaster(field, q);
    raster->setInterval(Qt::XAxis, QwtInterval(0, field.xAxis().end()));
    raster->setInterval(Qt::YAxis, QwtInterval(0, field.yAxis().end()));
    raster->setInterval(Qt::ZAxis, z);
    spectrogram->setData(raster);
    spectrogram->setColorMap(coloursFor(q));
    QList<double> levels;
    for (int k = 1; k < 10; ++k)
        levels += low + (high - low) * k / 10;
    spectrogram->setContourLevels(levels);
    spectrogram->attach(map);
    if (layerLine)
        layerLine->attach(map);

    map->axisWidget(QwtPlot::yRight)->setColorMap(z, coloursFor(q));
    map->setAxisScale(QwtPlot::yRight, low, high);
    map->setAxisTitle(QwtPlot::xBottom, field.xAxis().name);
    map->setAxisTitle(QwtPlot::yLeft, field.yAxis().name);
    const QString name = QString::fromUtf8(kQuantityNames[static_cast<int>(q)]);
    map->setTitle(q == FieldQuantity::Error
                      ? name
                      : name + QStringLiteral("(%1,%2)").arg(field.xAxis().name,
                                                             field.yAxis().name));
    map->replot();
}

void FieldWindow::drawLayer()
{
    if (kind == FieldKind::Plane)
        return;
    if (kind == FieldKind::PlaneLayers) {
        layerLabel->setText(field.empty() ? QString()
                                          : QStringLiteral("k = %1, t = %2")
                                                .arg(field.layer)
                                                .arg(number(field.time)));
        return;
    }
    if (field.empty()) {
        numericCurve->detach();
        analyticCurve->detach();
        layerPlot->setTitle(QString());
        redrawPlot(layerPlot);
        layerLabel->clear();
        return;
    }
    const int n = field.xAxis().count;
    const int k = layerShown;
    const double t = field.yAxis().at(k);
    std::vector<double> x(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        x[static_cast<std::size_t>(i)] = field.xAxis().at(i);
    const std::size_t row = static_cast<std::size_t>(k) * static_cast<std::size_t>(n);
    if (field.hasAnalytic())
        showCurve(*analyticCurve, layerPlot, x.data(),
                  field.values(FieldQuantity::Analytic).data() + row, n);
    else
        analyticCurve->detach();
    showCurve(*numericCurve, layerPlot, x.data(),
              field.values(FieldQuantity::Numeric).data() + row, n);

    // The scale of the whole field, so that the layers can be compared as
    // they pass; a student's zoom is left alone.
    if (plotExplorer(layerPlot)->zoomer()->zoomRectIndex() == 0) {
        double low = 0, high = 0;
        bool first = true;
        for (FieldQuantity q : {FieldQuantity::Numeric, FieldQuantity::Analytic})
            for (double v : field.values(q)) {
                low = first ? v : std::min(low, v);
                high = first ? v : std::max(high, v);
                first = false;
            }
        if (!(high > low)) {
            low -= 1;
            high += 1;
        }
        layerPlot->setAxisScale(QwtPlot::yLeft, low, high);
        layerPlot->setAxisScale(QwtPlot::xBottom, 0, field.xAxis().end());
    }
    layerPlot->setAxisTitle(QwtPlot::xBottom, field.xAxis().name);
    layerPlot->setTitle(QStringLiteral("t = %1").arg(number(t)));
    layerLabel->setText(QStringLiteral("k = %1, t = %2").arg(k).arg(number(t)));
    redrawPlot(layerPlot);
    if (layerLine) {
        layerLine->setYValue(t);
        map->replot();
    }
}

void FieldWindow::showQuantity()
{
    runGuarded([this] { drawMap(); });
}

void FieldWindow::chooseLayer(int k)
{
    runGuarded([this, k] {
        if (kind == FieldKind::TimeLayers) {
            layerShown = k;
            drawLayer();
        } else if (kind == FieldKind::PlaneLayers) {
            refresh();
        }
    });
}

void FieldWindow::togglePlaying()
{
    if (player.isActive()) {
        stopPlaying();
        return;
    }
    if (field.empty())
        return;
    // From the start again once the last layer has been shown.
    if (layerShown >= layerMaximum())
        layerSlider->setValue(0);
    player.start(std::max(20, 1000 / speed->value()));
    play->setText(QString::fromUtf8("Пауза"));
}

void FieldWindow::nextFrame()
{
    // Faster than one layer per tick: several layers a tick.
    const int step = std::max(1, static_cast<int>(std::lround(speed->value() *
                                                               player.interval() / 1000.0)));
    const int k = std::min(layerShown + step, layerMaximum());
    layerSlider->setValue(k);
    if (k >= layerMaximum())
        stopPlaying();
}

void FieldWindow::stopPlaying()
{
    player.stop();
    if (play)
        play->setText(QString::fromUtf8("Пуск"));
}

bool FieldWindow::saveCsv(const QString& fileName)
{
    std::string text = csvField(field.xAxis().name) + ',' + csvField(field.yAxis().name) + ",u";
    if (field.hasAnalytic())
        text += ",U,u − U";
    text += '\n';
    for (int j = 0; j < field.yAxis().count; ++j)
        for (int i = 0; i < field.xAxis().count; ++i) {
            text += csvNumber(field.xAxis().at(i)) + ',' + csvNumber(field.yAxis().at(j)) + ',' +
                    csvNumber(field.value(FieldQuantity::Numeric, i, j));
            if (field.hasAnalytic())
                text += ',' + csvNumber(field.value(FieldQuantity::Analytic, i, j)) + ',' +
                        csvNumber(field.value(FieldQuantity::Error, i, j));
            text += '\n';
        }
    return writeCsvFile(fileName, text);
}

void FieldWindow::askAndSaveCsv()
{
    if (field.empty())
        return;
    const QString suggested = kind == FieldKind::PlaneLayers
                                  ? QStringLiteral("field-k%1").arg(field.layer)
                                  : QStringLiteral("field");
    const QString fileName = askCsvFileName(this, suggested);
    if (!fileName.isEmpty())
        saveCsv(fileName);
}

void FieldWindow::closeEvent(QCloseEvent* event)
{
    stopPlaying();
    // Nothing is kept while the window is closed; opening it builds anew.
    field = FieldGrid();
    drawMap();
    drawLayer();
    event->accept();
}

void FieldWindow::hideEvent(QHideEvent* event)
{
    stopPlaying();
    QWidget::hideEvent(event);
}

void FieldView::install(QWidget* window, FieldKind fieldKind,
                        std::initializer_list<QwtPlot*> plots, QLineEdit* solution,
                        FieldWindow::Build fieldBuild)
{
    mainWindow = window;
    kind = fieldKind;
    build = std::move(fieldBuild);
    for (QwtPlot* plot : plots)
        addPlotMenuAction(plot, "fieldAction", "Поле решения…", [this] { open(); });
    QObject::connect(solution, &QLineEdit::returnPressed, mainWindow,
                     [this] { resultChanged(); });
}

void FieldView::open()
{
    runGuarded([this] {
        if (!fieldWindow)
            fieldWindow = new FieldWindow(mainWindow, kind, build);
        fieldWindow->refresh();
        fieldWindow->show();
        fieldWindow->raise();
        fieldWindow->activateWindow();
    });
}

void FieldView::resultChanged()
{
    if (fieldWindow && fieldWindow->isVisible())
        runGuarded([this] { fieldWindow->refresh(); });
}
