#include "window/plot_explorer.h"

#include <QAction>
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMarginsF>
#include <QMenu>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <QSvgGenerator>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_panner.h>
#include <qwt_plot_renderer.h>
#include <qwt_plot_zoomer.h>

#include "window/message_boxes.h"
#include "window/plot_data.h"

namespace {

struct ImageFormat {
    const char* suffix;
    const char* filter;
};

const ImageFormat imageFormats[] = {
    {"png", "Изображение PNG (*.png)"},
    {"svg", "Рисунок SVG (*.svg)"},
    {"pdf", "Документ PDF (*.pdf)"},
};

const ImageFormat* formatOfSuffix(const QString& suffix)
{
    for (const ImageFormat& f : imageFormats)
        if (suffix.compare(QLatin1String(f.suffix), Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

const ImageFormat& formatOfFilter(const QString& filter)
{
    for (const ImageFormat& f : imageFormats)
        if (filter == QString::fromUtf8(f.filter))
            return f;
    return imageFormats[0];
}

// The zoom stack's base is taken anew whenever the student starts from the
// whole plot, because the plot rescales itself to every calculation after the
// zoomer was made.
class Zoomer : public QwtPlotZoomer {
public:
    explicit Zoomer(QWidget* canvas) : QwtPlotZoomer(canvas, false)
    {
        // The right button steps back, with Ctrl to the whole plot, with
        // Shift forward again; the middle button is left to the panner.
        setMousePattern(QwtEventPattern::MouseSelect2, Qt::RightButton, Qt::ControlModifier);
        setMousePattern(QwtEventPattern::MouseSelect3, Qt::RightButton);
        setMousePattern(QwtEventPattern::MouseSelect6, Qt::RightButton, Qt::ShiftModifier);
    }

    void takeBase()
    {
        if (zoomRectIndex() == 0)
            setZoomBase(false);
    }

    // The scales as they are now become the next step of the stack.
    void pushCurrentView() { zoom(scaleRect()); }

protected:
    void begin() override
    {
        takeBase();
        QwtPlotZoomer::begin();
    }
};

// A pan is one more step on the zoom stack, so the right button takes it back.
class Panner : public QwtPlotPanner {
public:
    Panner(QWidget* canvas, Zoomer* zoomer, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers)
        : QwtPlotPanner(canvas), zoomer(zoomer)
    {
        setMouseButton(button, modifiers);
    }

protected:
    void moveCanvas(int dx, int dy) override
    {
        zoomer->takeBase();
        QwtPlotPanner::moveCanvas(dx, dy);
        zoomer->pushCurrentView();
    }

private:
    Zoomer* zoomer;
};

// The folder of the last image saved: a student usually saves several plots
// into one place.
QString& lastImageFolder()
{
    static QString folder;
    return folder;
}

}  // namespace

PlotExplorer::PlotExplorer(QwtPlot* plot) : QObject(plot), plot(plot)
{
    setObjectName(QStringLiteral("plotExplorer"));
    auto* zoomer = new Zoomer(plot->canvas());
    zoom = zoomer;
    new Panner(plot->canvas(), zoomer, Qt::MiddleButton, Qt::NoModifier);
    new Panner(plot->canvas(), zoomer, Qt::LeftButton, Qt::ShiftModifier);
    connect(zoom, &QwtPlotZoomer::zoomed, this, &PlotExplorer::onZoomed);
    connect(plot, &QwtPlot::itemAttached, this, &PlotExplorer::onItemAttached);

    contextMenu = new QMenu(plot);
    contextMenu->setObjectName(QStringLiteral("plotMenu"));
    QAction* save = contextMenu->addAction(QString::fromUtf8("Сохранить изображение…"));
    save->setObjectName(QStringLiteral("saveImageAction"));
    connect(save, &QAction::triggered, this, &PlotExplorer::saveImage);
    addSaveDataAction(contextMenu, plot);
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plot, &QWidget::customContextMenuRequested, this, &PlotExplorer::showMenu);
}

void PlotExplorer::showMenu(const QPoint& position)
{
    // While zoomed, the right button on the canvas steps back; the menu
    // stays reachable over the title, the axes and the legend.
    if (zoom->zoomRectIndex() > 0 && plot->canvas()->geometry().contains(position))
        return;
    contextMenu->popup(plot->mapToGlobal(position));
}

void PlotExplorer::setAutoScale()
{
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis)
        plot->setAxisAutoScale(axis, true);
}

void PlotExplorer::onZoomed(const QRectF&)
{
    // Back at the whole plot: follow the data again instead of keeping the
    // base rectangle as fixed scales.
    if (zoom->zoomRectIndex() == 0) {
        setAutoScale();
        plot->replot();
    }
}

void PlotExplorer::onItemAttached(QwtPlotItem* item, bool)
{
    for (QwtPlotItem* other : plot->itemList())
        if (other != item && other->rtti() != QwtPlotItem::Rtti_PlotGrid)
            return;
    // The plot has just lost its last curve, or an empty plot gets its
    // first one: a new drawing begins, and it is shown whole. The window
    // redraws the plot itself.
    zoom->setZoomBase(false);
    setAutoScale();
}

void PlotExplorer::saveImage()
{
    QFileDialog dialog(plot->window(), QString::fromUtf8("Сохранить изображение"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const ImageFormat& f : imageFormats)
        filters << QString::fromUtf8(f.filter);
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QLatin1String(imageFormats[0].suffix));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(QLatin1String(formatOfFilter(filter).suffix));
    });
    if (!lastImageFolder().isEmpty())
        dialog.setDirectory(lastImageFolder());
    const QString title = plot->title().text();
    dialog.selectFile((title.isEmpty() ? QStringLiteral("plot") : title) + QStringLiteral(".png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    QString fileName = dialog.selectedFiles().constFirst();
    if (!formatOfSuffix(QFileInfo(fileName).suffix()))
        fileName += QLatin1Char('.') +
                    QLatin1String(formatOfFilter(dialog.selectedNameFilter()).suffix);
    lastImageFolder() = QFileInfo(fileName).absolutePath();
    savePlotImage(plot, fileName);
}

void installPlotExplorer(QwtPlot* plot)
{
    if (!plotExplorer(plot))
        new PlotExplorer(plot);
}

PlotExplorer* plotExplorer(const QwtPlot* plot)
{
    return plot->findChild<PlotExplorer*>(QString(), Qt::FindDirectChildrenOnly);
}

namespace {

// Draws the plot on the device; false where the painter could not begin or
// finish its drawing.
bool paint(QPaintDevice& device, const QwtPlotRenderer& renderer, QwtPlot* plot,
           const QRectF& rect)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    renderer.render(plot, &painter, rect);
    return painter.end();
}

// The plot drawn whole into memory in the format's own bytes: a file is
// touched only once the image is complete. Every step that can fail says so.
bool renderImage(QwtPlot* plot, const ImageFormat& format, QByteArray& bytes)
{
    QwtPlotRenderer renderer;
    // On white for a report: the window's grey, also behind the canvas,
    // stays on the screen.
    renderer.setDiscardFlag(QwtPlotRenderer::DiscardBackground);
    renderer.setDiscardFlag(QwtPlotRenderer::DiscardCanvasBackground);
    // The size on screen; images get twice the pixels for print.
    const int dpi = plot->logicalDpiX() > 0 ? plot->logicalDpiX() : 96;
    const int resolution = 2 * dpi;
    QSizeF sizeMM(plot->width() * 25.4 / dpi, plot->height() * 25.4 / dpi);
    if (sizeMM.isEmpty())
        sizeMM = QSizeF(160, 100);
    // Qwt's own document size, to the last bit.
    const double mmToInch = 1.0 / 25.4;
    const QSizeF size = sizeMM * mmToInch * resolution;
    const QRectF documentRect(QPointF(0, 0), size);
    QString title = plot->title().text();
    if (title.isEmpty())
        title = QStringLiteral("Plot Document");

    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return false;
    const QLatin1String suffix(format.suffix);
    if (suffix == QLatin1String("pdf")) {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(sizeMM, QPageSize::Millimeter));
        writer.setTitle(title);
        writer.setPageMargins(QMarginsF());
        writer.setResolution(resolution);
        if (!paint(writer, renderer, plot, documentRect))
            return false;
    } else if (suffix == QLatin1String("svg")) {
        QSvgGenerator generator;
        generator.setTitle(title);
        generator.setOutputDevice(&buffer);
        generator.setResolution(resolution);
        generator.setViewBox(documentRect);
        if (!paint(generator, renderer, plot, documentRect))
            return false;
    } else {
        const QRect imageRect = documentRect.toRect();
        const int dotsPerMeter = qRound(resolution * mmToInch * 1000.0);
        QImage image(imageRect.size(), QImage::Format_ARGB32);
        // Too large for the memory: no image at all.
        if (image.isNull())
            return false;
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        image.fill(QColor(Qt::white).rgb());
        if (!paint(image, renderer, plot, imageRect))
            return false;
        QImageWriter writer(&buffer, "png");
        if (!writer.write(image))
            return false;
    }
    buffer.close();
    return !bytes.isEmpty();
}

// The file gets all the bytes or stays as it was: they go to a temporary
// file beside it, which replaces it only when every byte is on the disk.
// The last buffered write is flushed here, because a failure of it during
// commit() would go unreported.
bool writeWhole(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace

bool savePlotImage(QwtPlot* plot, const QString& fileName)
{
    const ImageFormat* format = formatOfSuffix(QFileInfo(fileName).suffix());
    QByteArray bytes;
    if (format && renderImage(plot, *format, bytes) && writeWhole(fileName, bytes))
        return true;
    showError(QString::fromUtf8("Не удалось сохранить изображение в файл ") +
              QDir::toNativeSeparators(fileName));
    return false;
}
