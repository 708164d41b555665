// Every plot of a program's window can be explored and saved, and a new
// calculation shows every plot whole again. One source, built per program.

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_zoomer.h>
#include <qwt_text.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

#include "widget.h"

#include "testing/plot_driver.h"
#include "testing/window_fixture.h"
#include "typical_calculation.h"
#include "window/plot_explorer.h"

namespace {

class WindowPlotsTest : public WindowFixture<Widget> {
protected:
    QList<QwtPlot*> plots;

    void SetUp() override
    {
        window.show();
        showResultPage();
        plots = window.findChildren<QwtPlot*>();
        ASSERT_FALSE(plots.isEmpty());
        const QStringList missing = enterTypicalInputs(&window);
        ASSERT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
    }

    void showResultPage() { showPage(1); }
    void showPage(int index)
    {
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        ASSERT_NE(tabs, nullptr);
        tabs->setCurrentIndex(index);
        QApplication::processEvents();
    }

    // The program's typical calculation, which must succeed and draw.
    void calculate()
    {
        auto* calc = window.findChild<QPushButton*>(QStringLiteral("calcButton"));
        ASSERT_NE(calc, nullptr);
        const std::vector<BoxRecord> boxes = collectBoxes([&] { calc->click(); });
        ASSERT_EQ(boxes.size(), 1u);
        ASSERT_EQ(boxes[0].text, QString::fromUtf8("Расчет завершен"));
        showResultPage();
        EXPECT_TRUE(chooseTypicalResults(&window).isEmpty());
        for (QwtPlot* plot : plots)
            ASSERT_GT(plot->itemList(QwtPlotItem::Rtti_PlotCurve).size(), 0)
                << plot->objectName().toStdString() << " shows nothing";
    }
};

TEST_F(WindowPlotsTest, EveryPlotSavesItselfThroughItsMenu)
{
    calculate();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (QwtPlot* plot : plots) {
        SCOPED_TRACE(plot->objectName().toStdString());
        ASSERT_NE(plotExplorer(plot), nullptr);
        const QString file = folder.filePath(plot->objectName() + QStringLiteral(".png"));
        SaveDialogDriver driver(file);
        std::vector<BoxRecord> boxes;
        bool triggered = false;
        boxes = collectBoxes([&] { triggered = saveThroughMenu(plot, driver); });
        EXPECT_TRUE(triggered);
        EXPECT_TRUE(boxes.empty());
        const QImage image(file);
        EXPECT_FALSE(image.isNull());
        EXPECT_NEAR(image.width(), 2 * plot->width(), 2);
    }
}

TEST_F(WindowPlotsTest, EveryPlotSavesItsCurvesAsATableThatReadsBackExactly)
{
    calculate();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (QwtPlot* plot : plots) {
        SCOPED_TRACE(plot->objectName().toStdString());
        const QString file = folder.filePath(plot->objectName() + QStringLiteral(".csv"));
        SaveDialogDriver driver(file);
        bool triggered = false;
        const std::vector<BoxRecord> boxes =
            collectBoxes([&] { triggered = saveDataThroughMenu(plot, driver); });
        ASSERT_TRUE(triggered);
        EXPECT_TRUE(boxes.empty());
        const auto rows = readCsv(file);
        ASSERT_FALSE(rows.empty());
        // Each curve's column, found by its title, and the x column nearest
        // before it, named after the bottom axis.
        QString axis = plot->axisTitle(QwtPlot::xBottom).text();
        if (axis.isEmpty())
            axis = QStringLiteral("x");
        const std::vector<std::string>& header = rows[0];
        auto isXColumn = [&](const std::string& name) {
            return name == axis.toStdString() || name.rfind(axis.toStdString() + " (", 0) == 0;
        };
        for (const QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
            const auto* curve = static_cast<const QwtPlotCurve*>(item);
            QString title = curve->title().text();
            if (title.isEmpty())
                title = plot->title().text();
            SCOPED_TRACE(title.toStdString());
            const auto at = std::find(header.begin(), header.end(), title.toStdString());
            ASSERT_NE(at, header.end());
            const std::size_t column = static_cast<std::size_t>(at - header.begin());
            std::size_t x = column;
            while (x > 0 && !isXColumn(header[x]))
                --x;
            ASSERT_TRUE(isXColumn(header[x]));
            ASSERT_GE(rows.size(), curve->dataSize() + 1);
            std::size_t differing = 0;
            for (std::size_t i = 0; i < curve->dataSize(); ++i)
                differing += !sameBits(csvValue(rows[i + 1][x]), curve->sample(i).x()) ||
                             !sameBits(csvValue(rows[i + 1][column]), curve->sample(i).y());
            EXPECT_EQ(differing, 0u);
        }
    }
}

// "Расчет" pressed on the input page changes every plot while it is hidden;
// shown, each axis has the room its tick labels need (nothing cut off, a
// minus sign kept).
TEST_F(WindowPlotsTest, APlotChangedWhileHiddenHasRoomForItsLabelsWhenShown)
{
    showPage(0);
    auto* calc = window.findChild<QPushButton*>(QStringLiteral("calcButton"));
    ASSERT_NE(calc, nullptr);
    const std::vector<BoxRecord> boxes = collectBoxes([&] { calc->click(); });
    ASSERT_EQ(boxes.size(), 1u);
    ASSERT_EQ(boxes[0].text, QString::fromUtf8("Расчет завершен"));
    showResultPage();
    for (QwtPlot* plot : plots) {
        for (int axis : {QwtPlot::yLeft, QwtPlot::xBottom}) {
            SCOPED_TRACE(plot->objectName().toStdString() + (axis == QwtPlot::yLeft ? " y" : " x"));
            const QwtScaleWidget* scale = plot->axisWidget(axis);
            const QwtScaleDraw* draw = scale->scaleDraw();
            double widest = 0;
            for (double tick : draw->scaleDiv().ticks(QwtScaleDiv::MajorTick))
                if (draw->scaleDiv().contains(tick)) {
                    const QSizeF size = draw->labelSize(scale->font(), tick);
                    widest = std::max(widest, axis == QwtPlot::yLeft ? size.width() : size.height());
                }
            ASSERT_GT(widest, 0);
            // The extent the scale needs now covers its widest label ...
            const double extent = draw->extent(scale->font());
            EXPECT_GE(extent, widest);
            // ... and the axis has that room on the page, beside its title.
            const bool vertical = axis == QwtPlot::yLeft;
            const int room = vertical ? scale->width() : scale->height();
            const int length = vertical ? scale->height() : scale->width();
            EXPECT_GE(room, scale->dimForLength(length, scale->font()));
        }
    }
}

// Where a numerical curve coincides with its analytic one, it is drawn after
// it, on top: the plot draws its items in the order of its item list.
TEST_F(WindowPlotsTest, NumericalCurvesAreDrawnOverTheAnalyticOnes)
{
    calculate();
    const QString numeric = QString::fromUtf8("числ.");
    const QString analytic = QString::fromUtf8("анал.");
    for (QwtPlot* plot : plots) {
        QStringList order;
        for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve))
            order << item->title().text().toLower();
        for (int k = 0; k < order.size(); ++k) {
            if (!order[k].contains(numeric))
                continue;
            QString partner = order[k];
            partner.replace(numeric, analytic);
            const int at = order.indexOf(partner);
            if (at >= 0) {
                EXPECT_LT(at, k) << plot->objectName().toStdString() << ": "
                                 << order[k].toStdString();
            }
        }
    }
}

TEST_F(WindowPlotsTest, NewCalculationShowsEveryPlotWhole)
{
    calculate();
    std::vector<Scales> whole;
    for (QwtPlot* plot : plots)
        whole.push_back(scalesOf(plot));
    for (QwtPlot* plot : plots) {
        zoomIntoMiddle(plot);
        const QRect r = plot->canvas()->rect();
        drag(plot->canvas(), Qt::MiddleButton, Qt::NoModifier, r.center(),
             r.center() + QPoint(r.width() / 5, r.height() / 5));
        EXPECT_FALSE(autoScaled(plot)) << plot->objectName().toStdString();
        EXPECT_EQ(plotExplorer(plot)->zoomer()->zoomRectIndex(), 2u);
    }
    calculate();
    for (int k = 0; k < plots.size(); ++k) {
        SCOPED_TRACE(plots[k]->objectName().toStdString());
        EXPECT_TRUE(autoScaled(plots[k]));
        EXPECT_EQ(plotExplorer(plots[k])->zoomer()->zoomRectIndex(), 0u);
        const Scales now = scalesOf(plots[k]);
        EXPECT_DOUBLE_EQ(now.x.minValue(), whole[k].x.minValue());
        EXPECT_DOUBLE_EQ(now.x.maxValue(), whole[k].x.maxValue());
        EXPECT_DOUBLE_EQ(now.y.minValue(), whole[k].y.minValue());
        EXPECT_DOUBLE_EQ(now.y.maxValue(), whole[k].y.maxValue());
    }
}

}  // namespace
