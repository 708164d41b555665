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

    void showResultPage()
    {
        auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
        ASSERT_NE(tabs, nullptr);
        tabs->setCurrentIndex(1);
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
