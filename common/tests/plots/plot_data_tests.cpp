// "Сохранить данные…" on one plot set up as every window sets up its plots:
// the table of its curves, read back to their samples bit for bit, written
// whole or not at all.

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include "testing/plot_driver.h"
#include "testing/file_size_limit.h"
#include "testing/modal_boxes.h"
#include "testing/work_dir.h"
#include "window/frame.h"
#include "window/plot_data.h"
#include "window/plot_explorer.h"

namespace {

QString utf8(const char* s) { return QString::fromUtf8(s); }

class PlotDataTest : public ::testing::Test {
protected:
    QwtPlot plot;
    QwtPlotGrid grid;
    QwtPlotCurve first;
    QwtPlotCurve second;
    QwtPlotCurve other;
    QTemporaryDir folder;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        plot.setTitle(utf8("Погрешность"));
        plot.setAxisTitle(QwtPlot::xBottom, QStringLiteral("t"));
        plot.resize(500, 300);
        setupGrid(grid, &plot);
        plot.show();
        QApplication::processEvents();
    }

    void draw(QwtPlotCurve& c, const char* title, const std::vector<double>& x,
              const std::vector<double>& y)
    {
        c.setTitle(utf8(title));
        showCurve(c, &plot, x.data(), y.data(), static_cast<int>(x.size()));
        redrawPlot(&plot);
    }

    QString path(const char* name) const { return folder.filePath(utf8(name)); }
};

// Values whose shortest text is easy to get wrong: thirds, the smallest
// subnormal, the largest double, a negative zero.
const std::vector<double> kTricky = {0.1,
                                     1.0 / 3,
                                     -2.0 / 3,
                                     std::numeric_limits<double>::denorm_min(),
                                     std::numeric_limits<double>::max(),
                                     -0.0,
                                     1e-300,
                                     123456789.123456789};

void expectColumn(const std::vector<std::vector<std::string>>& rows, std::size_t column,
                  const std::vector<double>& values)
{
    for (std::size_t r = 0; r < values.size(); ++r) {
        SCOPED_TRACE(r);
        ASSERT_LT(r + 1, rows.size());
        ASSERT_LT(column, rows[r + 1].size());
        EXPECT_TRUE(sameBits(csvValue(rows[r + 1][column]), values[r]))
            << rows[r + 1][column] << " for " << values[r];
    }
}

TEST_F(PlotDataTest, CurvesOverTheSameAbscissaeShareOneColumnAndReadBackExactly)
{
    std::vector<double> x(kTricky.size()), y1 = kTricky, y2(kTricky.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = 0.1 * static_cast<double>(i);
        y2[i] = std::exp(-x[i]) / 7;
    }
    // Over other abscissae, and fewer of them; its title needs quotes.
    const std::vector<double> x3 = {0.05, 0.15, 0.25}, y3 = {1.0 / 7, 2.0 / 7, 3.0 / 7};
    draw(first, "t1(числ.)", x, y1);
    draw(second, "t1(анал.)", x, y2);
    draw(other, "u, \"b\"", x3, y3);

    ASSERT_TRUE(savePlotData(&plot, path("data.csv")));
    const auto rows = readCsv(path("data.csv"));
    ASSERT_EQ(rows.size(), 1 + x.size());
    EXPECT_EQ(rows[0], (std::vector<std::string>{"t (1)", "t1(числ.)", "t1(анал.)", "t (2)",
                                                 "u, \"b\""}));
    expectColumn(rows, 0, x);
    expectColumn(rows, 1, y1);
    expectColumn(rows, 2, y2);
    expectColumn(rows, 3, x3);
    expectColumn(rows, 4, y3);
    // The shorter columns end in empty fields.
    for (std::size_t r = 1 + x3.size(); r < rows.size(); ++r) {
        ASSERT_EQ(rows[r].size(), 5u);
        EXPECT_EQ(rows[r][3], "");
        EXPECT_EQ(rows[r][4], "");
    }
    // "." whatever the locale, and no digit more than needed.
    EXPECT_EQ(rows[1 + 0][1], "0.1");
    EXPECT_EQ(rows[1 + 5][1], "-0");
}

TEST_F(PlotDataTest, ACurveWithoutTitleTakesThePlotsAndOneSetOfAbscissaeTheAxisName)
{
    draw(first, "", {0, 0.5, 1}, {2, 3, 4});
    const auto rows = readCsv([&] {
        EXPECT_TRUE(savePlotData(&plot, path("error.csv")));
        return path("error.csv");
    }());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"t", "Погрешность"}));
    EXPECT_EQ(rows[2], (std::vector<std::string>{"0.5", "3"}));
}

TEST_F(PlotDataTest, TheMenuAsksForTheFileAndAddsTheSuffix)
{
    draw(first, "x1(числ.)", {0, 1}, {0.25, 0.75});
    SaveDialogDriver driver(path("table"));
    std::vector<BoxRecord> boxes;
    bool triggered = false;
    boxes = collectBoxes([&] { triggered = saveDataThroughMenu(&plot, driver); });
    ASSERT_TRUE(triggered);
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(driver.dialogs().size(), 1u);
    EXPECT_EQ(driver.dialogs()[0].title, utf8("Сохранить данные"));
    EXPECT_TRUE(driver.dialogs()[0].saving);
    EXPECT_EQ(driver.dialogs()[0].filters, QStringList{utf8("Таблица CSV (*.csv)")});
    EXPECT_TRUE(driver.dialogs()[0].selectedFile.endsWith(utf8("Погрешность.csv")));
    const auto rows = readCsv(path("table.csv"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2], (std::vector<std::string>{"1", "0.75"}));
}

TEST_F(PlotDataTest, AnEmptyPlotOffersNoData)
{
    QWidget* axis = plot.axisWidget(QwtPlot::xBottom);
    QMenu* menu = requestContextMenu(&plot, axis, axis->rect().center());
    ASSERT_NE(menu, nullptr);
    QAction* save = menu->findChild<QAction*>(QStringLiteral("saveDataAction"));
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->isEnabled());
    menu->hide();
    draw(first, "u", {0, 1}, {0, 1});
    EXPECT_EQ(requestContextMenu(&plot, axis, axis->rect().center()), menu);
    EXPECT_TRUE(save->isEnabled());
    menu->hide();
}

TEST_F(PlotDataTest, AFullDiskOrAMissingFolderGivesABoxAndKeepsTheFileThatWasThere)
{
    std::vector<double> x(2000), y(2000);
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = static_cast<double>(i) / 3;
        y[i] = std::sin(x[i]);
    }
    draw(first, "u", x, y);
    const std::string old = "x,u\n0,1\n";
    {
        QFile f(path("kept.csv"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old.data(), static_cast<qint64>(old.size()));
    }
    struct Case {
        const char* name;
        bool fullDisk;
        const char* file;
    };
    for (const Case& c : {Case{"full disk", true, "kept.csv"},
                          Case{"missing folder", false, "no/such/folder/kept.csv"}}) {
        SCOPED_TRACE(c.name);
        bool saved = true;
        std::vector<BoxRecord> boxes;
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (c.fullDisk)
                limit = std::make_unique<FileSizeLimit>(4096);
            boxes = collectBoxes([&] { saved = savePlotData(&plot, path(c.file)); });
        }
        EXPECT_FALSE(saved);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, utf8("Ошибка"));
        EXPECT_EQ(boxes[0].text, utf8("Не удалось сохранить данные в файл ") +
                                     QDir::toNativeSeparators(path(c.file)));
        EXPECT_EQ(readFile(path("kept.csv").toStdString()), old);
    }
    // No temporary file left beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.csv")});
}

}  // namespace
