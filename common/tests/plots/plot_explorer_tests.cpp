// Zoom, pan, the context menu and the image export of one plot set up as
// every window sets up its plots, and its return to automatic scaling when
// it loses its last curve.

#include <cmath>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_widget.h>

#include "window/frame.h"
#include "testing/file_size_limit.h"
#include "testing/modal_boxes.h"
#include "testing/plot_driver.h"
#include "window/plot_explorer.h"
#include "testing/work_dir.h"

namespace {

QString utf8(const char* s) { return QString::fromUtf8(s); }

const char* const kPng = "Изображение PNG (*.png)";
const char* const kSvg = "Рисунок SVG (*.svg)";
const char* const kPdf = "Документ PDF (*.pdf)";

class PlotExplorerTest : public ::testing::Test {
protected:
    // The plot outlives its items, as in the windows.
    QwtPlot plot;
    QwtPlotGrid grid;
    QwtPlotCurve curve;
    QwtPlotCurve second;
    QTemporaryDir folder;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        plot.setTitle(utf8("Решение"));
        plot.resize(600, 400);
        setupGrid(grid, &plot);
        curve.setPen(QPen(Qt::red, 2));
        draw(curve, 10.0, 1.0);
        plot.show();
        redrawPlot(&plot);
        QApplication::processEvents();
    }

    // y = amplitude·sin(x) on [0, length].
    void draw(QwtPlotCurve& c, double length, double amplitude)
    {
        std::vector<double> x(101), y(101);
        for (int i = 0; i <= 100; ++i) {
            x[i] = length * i / 100;
            y[i] = amplitude * std::sin(x[i]);
        }
        showCurve(c, &plot, x.data(), y.data(), 101);
        redrawPlot(&plot);
    }

    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    QPoint canvasPoint(double fx, double fy) const
    {
        const QRect r = plot.canvas()->rect();
        return QPoint(int(fx * r.width()), int(fy * r.height()));
    }

    uint zoomIndex() const { return plotExplorer(&plot)->zoomer()->zoomRectIndex(); }
};

void expectSameScales(const Scales& actual, const Scales& expected)
{
    EXPECT_DOUBLE_EQ(actual.x.minValue(), expected.x.minValue());
    EXPECT_DOUBLE_EQ(actual.x.maxValue(), expected.x.maxValue());
    EXPECT_DOUBLE_EQ(actual.y.minValue(), expected.y.minValue());
    EXPECT_DOUBLE_EQ(actual.y.maxValue(), expected.y.maxValue());
}

TEST_F(PlotExplorerTest, RectangleZoomsInAndTheRightButtonStepsBack)
{
    const Scales whole = scalesOf(&plot);
    ASSERT_TRUE(autoScaled(&plot));
    const QPoint from = canvasPoint(0.25, 0.25), to = canvasPoint(0.75, 0.75);
    const double left = plot.invTransform(QwtPlot::xBottom, from.x());
    const double right = plot.invTransform(QwtPlot::xBottom, to.x());
    drag(plot.canvas(), Qt::LeftButton, Qt::NoModifier, from, to);
    const Scales zoomed = scalesOf(&plot);
    EXPECT_NEAR(zoomed.x.minValue(), left, 1e-9);
    EXPECT_NEAR(zoomed.x.maxValue(), right, 1e-9);
    EXPECT_LT(zoomed.y.width(), 0.6 * whole.y.width());
    EXPECT_FALSE(autoScaled(&plot));

    zoomIntoMiddle(&plot);
    EXPECT_LT(scalesOf(&plot).x.width(), 0.6 * zoomed.x.width());
    click(plot.canvas(), Qt::RightButton, Qt::NoModifier, canvasPoint(0.5, 0.5));
    expectSameScales(scalesOf(&plot), zoomed);
    click(plot.canvas(), Qt::RightButton, Qt::NoModifier, canvasPoint(0.5, 0.5));
    expectSameScales(scalesOf(&plot), whole);
    EXPECT_TRUE(autoScaled(&plot));
}

TEST_F(PlotExplorerTest, CtrlRightReturnsToTheWholePlotAndShiftRightGoesForward)
{
    const Scales whole = scalesOf(&plot);
    zoomIntoMiddle(&plot);
    const Scales once = scalesOf(&plot);
    zoomIntoMiddle(&plot);
    click(plot.canvas(), Qt::RightButton, Qt::ControlModifier, canvasPoint(0.5, 0.5));
    expectSameScales(scalesOf(&plot), whole);
    EXPECT_TRUE(autoScaled(&plot));
    click(plot.canvas(), Qt::RightButton, Qt::ShiftModifier, canvasPoint(0.5, 0.5));
    expectSameScales(scalesOf(&plot), once);
}

TEST_F(PlotExplorerTest, MiddleButtonAndShiftLeftPanAndTheRightButtonTakesThePanBack)
{
    struct Gesture {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Gesture g : {Gesture{Qt::MiddleButton, Qt::NoModifier},
                            Gesture{Qt::LeftButton, Qt::ShiftModifier}}) {
        SCOPED_TRACE(int(g.button));
        const Scales whole = scalesOf(&plot);
        const QPoint from = canvasPoint(0.5, 0.5), to = canvasPoint(0.7, 0.5);
        const double shift = plot.invTransform(QwtPlot::xBottom, to.x()) -
                             plot.invTransform(QwtPlot::xBottom, from.x());
        drag(plot.canvas(), g.button, g.modifiers, from, to);
        const Scales panned = scalesOf(&plot);
        // The contents follow the mouse: the scales move the other way.
        EXPECT_NEAR(panned.x.minValue(), whole.x.minValue() - shift, 1e-9);
        EXPECT_NEAR(panned.x.width(), whole.x.width(), 1e-9);
        EXPECT_NEAR(panned.y.minValue(), whole.y.minValue(), 1e-9);
        EXPECT_EQ(zoomIndex(), 1u);
        click(plot.canvas(), Qt::RightButton, Qt::NoModifier, canvasPoint(0.5, 0.5));
        expectSameScales(scalesOf(&plot), whole);
        EXPECT_TRUE(autoScaled(&plot));
    }
}

TEST_F(PlotExplorerTest, ZoomStartsFromTheDataAsTheyAreNow)
{
    zoomIntoMiddle(&plot);
    click(plot.canvas(), Qt::RightButton, Qt::NoModifier, canvasPoint(0.5, 0.5));
    // New data on the same curve, reaching below the old view: the plot
    // follows them...
    draw(curve, 40.0, 5.0);
    const Scales whole = scalesOf(&plot);
    EXPECT_GE(whole.x.maxValue(), 40.0);
    EXPECT_LE(whole.y.minValue(), -5.0);
    // ...the rectangle drawn now is the view, not clipped to an older one...
    const QPoint from = canvasPoint(0.1, 0.1), to = canvasPoint(0.9, 0.9);
    const double top = plot.invTransform(QwtPlot::yLeft, from.y());
    const double bottom = plot.invTransform(QwtPlot::yLeft, to.y());
    drag(plot.canvas(), Qt::LeftButton, Qt::NoModifier, from, to);
    EXPECT_NEAR(scalesOf(&plot).y.minValue(), bottom, 1e-9);
    EXPECT_NEAR(scalesOf(&plot).y.maxValue(), top, 1e-9);
    // ...and the right button steps back to the new data.
    click(plot.canvas(), Qt::RightButton, Qt::NoModifier, canvasPoint(0.5, 0.5));
    expectSameScales(scalesOf(&plot), whole);
}

TEST_F(PlotExplorerTest, LosingTheLastCurveReturnsToAutomaticScaling)
{
    draw(second, 10.0, 2.0);
    zoomIntoMiddle(&plot);
    drag(plot.canvas(), Qt::MiddleButton, Qt::NoModifier, canvasPoint(0.5, 0.5),
         canvasPoint(0.6, 0.4));
    const Scales explored = scalesOf(&plot);
    // One curve of two goes: the student's view stays.
    second.detach();
    redrawPlot(&plot);
    expectSameScales(scalesOf(&plot), explored);
    EXPECT_FALSE(autoScaled(&plot));
    // The last one goes, as at the start of every calculation.
    curve.detach();
    redrawPlot(&plot);
    EXPECT_TRUE(autoScaled(&plot));
    EXPECT_EQ(zoomIndex(), 0u);
    draw(curve, 30.0, 3.0);
    const Scales shown = scalesOf(&plot);
    EXPECT_LE(shown.x.minValue(), 0.0);
    EXPECT_GE(shown.x.maxValue(), 30.0);
    EXPECT_LE(shown.y.minValue(), -2.9);
    EXPECT_GE(shown.y.maxValue(), 2.9);
}

TEST_F(PlotExplorerTest, AnEmptyPlotZoomedIntoShowsItsFirstCurveWhole)
{
    curve.detach();
    redrawPlot(&plot);
    zoomIntoMiddle(&plot);
    EXPECT_FALSE(autoScaled(&plot));
    draw(curve, 30.0, 3.0);
    EXPECT_TRUE(autoScaled(&plot));
    EXPECT_GE(scalesOf(&plot).x.maxValue(), 30.0);
}

TEST_F(PlotExplorerTest, ContextMenuOffersTheExportAndGivesTheCanvasToTheRightButtonWhileZoomed)
{
    QMenu* menu = requestContextMenu(&plot, plot.canvas(), canvasPoint(0.5, 0.5));
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(), utf8("Сохранить изображение…"));
    EXPECT_EQ(menu->actions()[1]->text(), utf8("Сохранить данные…"));
    menu->hide();

    zoomIntoMiddle(&plot);
    EXPECT_EQ(requestContextMenu(&plot, plot.canvas(), canvasPoint(0.5, 0.5)), nullptr);
    QWidget* axis = plot.axisWidget(QwtPlot::yLeft);
    EXPECT_EQ(requestContextMenu(&plot, axis, axis->rect().center()), menu);
    menu->hide();
}

struct ExportCase {
    const char* filter;
    const char* typed;     // what the student types into the dialog
    const char* written;   // the file that appears
    const char* magic;     // how it begins
};

TEST_F(PlotExplorerTest, SavesThroughTheMenuInEachFormat)
{
    const ExportCase cases[] = {
        {kPng, "curve.png", "curve.png", "\x89PNG"},
        {kSvg, "curve.svg", "curve.svg", "<?xml"},
        {kPdf, "curve.pdf", "curve.pdf", "%PDF"},
        // Without a suffix the chosen filter gives it.
        {kSvg, "bare", "bare.svg", "<?xml"},
        {kPdf, "report", "report.pdf", "%PDF"},
        // The suffix typed wins over the filter.
        {kPdf, "typed.png", "typed.png", "\x89PNG"},
    };
    for (const ExportCase& c : cases) {
        SCOPED_TRACE(c.typed);
        SaveDialogDriver driver(path(c.typed), utf8(c.filter));
        std::vector<BoxRecord> boxes;
        bool triggered = false;
        boxes = collectBoxes([&] { triggered = saveThroughMenu(&plot, driver); });
        ASSERT_TRUE(triggered);
        EXPECT_TRUE(boxes.empty());
        ASSERT_EQ(driver.dialogs().size(), 1u);
        const SaveDialogRecord& d = driver.dialogs()[0];
        EXPECT_EQ(d.title, utf8("Сохранить изображение"));
        EXPECT_TRUE(d.saving);
        EXPECT_EQ(d.filters, QStringList({utf8(kPng), utf8(kSvg), utf8(kPdf)}));
        EXPECT_TRUE(d.selectedFile.endsWith(utf8("Решение.png"))) << d.selectedFile.toStdString();
        const std::string content = readFile(path(c.written).toStdString());
        EXPECT_EQ(content.substr(0, std::string(c.magic).size()), c.magic);
    }
    // Nothing but the files named above.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 6);
}

TEST_F(PlotExplorerTest, PngShowsThePlotAtTwiceItsSizeOnWhite)
{
    SaveDialogDriver driver(path("plot.png"), utf8(kPng));
    ASSERT_TRUE(saveThroughMenu(&plot, driver));
    const QImage image(path("plot.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_NEAR(image.width(), 2 * plot.width(), 2);
    EXPECT_NEAR(image.height(), 2 * plot.height(), 2);
    // Outside and inside the canvas alike.
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
    const QPoint inside = 2 * (plot.canvas()->geometry().topLeft() + QPoint(3, 3));
    EXPECT_EQ(image.pixelColor(inside), QColor(Qt::white));
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    // The curve, 2 px wide over hundreds of pixels.
    EXPECT_GT(red, 500);
}

TEST_F(PlotExplorerTest, SvgShowsTheCurveAndTheTitle)
{
    SaveDialogDriver driver(path("plot.svg"), utf8(kSvg));
    ASSERT_TRUE(saveThroughMenu(&plot, driver));
    const QString svg = QString::fromStdString(readFile(path("plot.svg").toStdString()));
    EXPECT_TRUE(svg.contains(QStringLiteral("<svg")));
    EXPECT_TRUE(svg.contains(QStringLiteral("#ff0000"))) << "no red pen";
}

TEST_F(PlotExplorerTest, ReplacesAFileOfTheSameName)
{
    {
        QFile old(path("plot.png"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("not an image, and longer than nothing");
    }
    SaveDialogDriver driver(path("plot.png"), utf8(kPng));
    ASSERT_TRUE(saveThroughMenu(&plot, driver));
    // The dialog asked first.
    EXPECT_EQ(driver.replaced().size(), 1);
    EXPECT_FALSE(QImage(path("plot.png")).isNull());
}

TEST_F(PlotExplorerTest, CancelledDialogWritesNothing)
{
    SaveDialogDriver driver{QString()};
    const std::vector<BoxRecord> boxes = collectBoxes([&] {
        ASSERT_TRUE(saveThroughMenu(&plot, driver));
    });
    EXPECT_EQ(driver.dialogs().size(), 1u);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(QDir().entryList(QDir::Files).isEmpty());
}

TEST_F(PlotExplorerTest, FailureToWriteIsReportedInAnErrorBox)
{
    UnwritableWorkingDirectory unwritable;
    const QString name = QDir::current().absoluteFilePath(QStringLiteral("plot.png"));
    for (const char* suffix : {"png", "svg", "pdf"}) {
        SCOPED_TRACE(suffix);
        const QString file = QStringLiteral("plot.") + QLatin1String(suffix);
        bool saved = true;
        const std::vector<BoxRecord> boxes =
            collectBoxes([&] { saved = savePlotImage(&plot, file); });
        EXPECT_FALSE(saved);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, utf8("Ошибка"));
        EXPECT_EQ(boxes[0].text, utf8("Не удалось сохранить изображение в файл ") + file);
        EXPECT_FALSE(boxes[0].hasParent);
    }
}

// A disk that fills up while the image is written: the image the student
// saved before stays as it was, byte for byte, the failure is shown, and no
// temporary file is left behind. Once there is room again, the same save
// works: a whole file of the format, larger than the room there was.
TEST_F(PlotExplorerTest, FullDiskKeepsThePreviousImageAndSaysSo)
{
    const rlim_t room = 2000;
    const std::string previous = [] {
        std::string bytes(20000, '\0');
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>('a' + i * 7 % 26);
        return bytes;
    }();
    struct Case {
        const char* filter;
        std::string ending;  // how a whole file of the format ends
    };
    const Case cases[] = {
        {kPng, std::string("IEND\xae\x42\x60\x82", 8)},
        {kSvg, "</svg>\n"},
        {kPdf, "%%EOF\n"},
    };
    for (const Case& c : cases) {
        const char* filter = c.filter;
        SCOPED_TRACE(filter);
        const QString file = path("plot");
        QDir(folder.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        const QString suffix = utf8(filter).section(QLatin1Char('.'), 1).chopped(1);
        const QString target = file + QLatin1Char('.') + suffix;
        {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            ASSERT_EQ(old.write(previous.data(), qint64(previous.size())),
                      qint64(previous.size()));
        }
        std::vector<BoxRecord> boxes;
        {
            FileSizeLimit full(room);
            SaveDialogDriver driver(target, utf8(filter));
            boxes = collectBoxes([&] { ASSERT_TRUE(saveThroughMenu(&plot, driver)); });
            EXPECT_EQ(driver.dialogs().size(), 1u);
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, utf8("Ошибка"));
        EXPECT_EQ(boxes[0].text, utf8("Не удалось сохранить изображение в файл ") +
                                     QDir::toNativeSeparators(target));
        EXPECT_FALSE(boxes[0].hasParent);
        EXPECT_TRUE(readFile(target.toStdString()) == previous) << "the old image is gone";
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList(QFileInfo(target).fileName()));

        SaveDialogDriver driver(target, utf8(filter));
        boxes = collectBoxes([&] { ASSERT_TRUE(saveThroughMenu(&plot, driver)); });
        EXPECT_TRUE(boxes.empty());
        const std::string saved = readFile(target.toStdString());
        EXPECT_GT(saved.size(), room);
        ASSERT_GE(saved.size(), c.ending.size());
        EXPECT_EQ(saved.substr(saved.size() - c.ending.size()), c.ending);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList(QFileInfo(target).fileName()));
    }
}

TEST_F(PlotExplorerTest, UnknownSuffixIsRefusedAndTheFileKept)
{
    {
        QFile old(path("plot.bmp"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("keep me");
    }
    bool saved = true;
    const std::vector<BoxRecord> boxes =
        collectBoxes([&] { saved = savePlotImage(&plot, path("plot.bmp")); });
    EXPECT_FALSE(saved);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, utf8("Ошибка"));
    EXPECT_EQ(readFile(path("plot.bmp").toStdString()), "keep me");
}

}  // namespace
