// What every window shares: title, fixed size, the two pages, the four
// buttons, the help box, the task picture, the plots' grids and legend. One
// source, built once per program (TARVOLEN_<PROGRAM> names it).

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>

#include "widget.h"

#include "help_texts.h"
#include "testing/window_fixture.h"

namespace {

struct Frame {
    const char* title;
    int width;
    int height;
    bool older;
    const char* taskPicture;  // shown at start; none in approxbench
    const char* solutionPlot;
    const char* errorPlot;  // object name; none in approxbench
    const char* errorTitle;
};

#if defined(TARVOLEN_APPROXBENCH)
const Frame kFrame{"Tarvolen 3", 670, 550, true, nullptr, "plot", nullptr, nullptr};
#elif defined(TARVOLEN_ODEBENCH)
const Frame kFrame{"Tarvolen 4", 770, 550, true, ":/res/task1.png", "plot", "plot_error",
                   "Погрешность по методу Рунге-Ромберга"};
#elif defined(TARVOLEN_HEATBENCH)
const Frame kFrame{"Tarvolen 5", 740, 670, false, ":/res/task.png", "plot_graph", "plot_error",
                   "Погрешность"};
#elif defined(TARVOLEN_WAVEBENCH)
const Frame kFrame{"Tarvolen 6", 840, 690, false, ":/res/task.png", "plot_graph", "plot_error",
                   "Погрешность"};
#elif defined(TARVOLEN_LAPLACEBENCH)
const Frame kFrame{"Tarvolen 7", 850, 695, false, ":/res/task.png", "plot_graph", "plot_error",
                   "Погрешность"};
#elif defined(TARVOLEN_HEAT2DBENCH)
const Frame kFrame{"Tarvolen 8", 920, 610, false, ":/res/task.png", "plot_graph", "plot_error",
                   "Погрешность"};
#endif

class FrameTest : public WindowFixture<Widget> {};

TEST_F(FrameTest, TitleAndFixedSize)
{
    EXPECT_EQ(window.windowTitle(), QString::fromLatin1(kFrame.title));
    const QSize size(kFrame.width, kFrame.height);
    EXPECT_EQ(window.size(), size);
    EXPECT_EQ(window.minimumSize(), size);
    EXPECT_EQ(window.maximumSize(), size);
}

TEST_F(FrameTest, TwoPagesTheFirstSelected)
{
    auto* tabs = child<QTabWidget>("tabWidget");
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), utf8("Ввод данных"));
    EXPECT_EQ(tabs->tabText(1), utf8("Результат"));
    EXPECT_EQ(tabs->widget(0)->objectName(), kFrame.older ? "tab" : "tab_input");
    EXPECT_EQ(tabs->widget(1)->objectName(), kFrame.older ? "tab_2" : "tab_result");
    EXPECT_EQ(tabs->font().pointSize(), 12);
}

TEST_F(FrameTest, FourButtonsOnTheInputPage)
{
    const char* names[] = {"calcButton", "clearButton", "helpButton", "closeButton"};
    const char* texts[] = {"Расчет", "Очистить", "Справка", "Выход"};
    auto* page = child<QTabWidget>("tabWidget")->widget(0);
    for (int k = 0; k < 4; ++k) {
        auto* b = child<QPushButton>(names[k]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), utf8(texts[k]));
        EXPECT_TRUE(page->isAncestorOf(b)) << names[k];
    }
}

TEST_F(FrameTest, HelpBoxShowsTheProgramsTextEveryTime)
{
    auto* help = child<QPushButton>("helpButton");
    for (int k = 0; k < 2; ++k) {
        const std::vector<BoxRecord> boxes = collectBoxes([&] { help->click(); });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, utf8("Справка"));
        EXPECT_EQ(boxes[0].text, utf8(kHelpText));
        EXPECT_EQ(boxes[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        EXPECT_FALSE(boxes[0].hasParent);
    }
}

TEST_F(FrameTest, TaskPictureIsShown)
{
    auto* view = window.findChild<QGraphicsView*>(QStringLiteral("taskView"));
    if (!kFrame.taskPicture) {
        EXPECT_EQ(view, nullptr);
        return;
    }
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->scene(), nullptr);
    const QList<QGraphicsItem*> items = view->scene()->items();
    ASSERT_EQ(items.size(), 1);
    auto* item = qgraphicsitem_cast<QGraphicsPixmapItem*>(items[0]);
    ASSERT_NE(item, nullptr);
    const QPixmap expected(QString::fromLatin1(kFrame.taskPicture));
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(item->pixmap().size(), expected.size());
    EXPECT_EQ(item->pixmap().toImage(), expected.toImage());
    bool captioned = false;
    for (QLabel* label : window.findChildren<QLabel*>())
        captioned = captioned || label->text() == utf8(kFrame.older ? "Общий вид решаемой задачи"
                                                                      : "Общий вид решаемой задачи:");
    EXPECT_TRUE(captioned);
}

TEST_F(FrameTest, PlotsHaveTheirTitlesGridsAndTheLegend)
{
    auto* solution = child<QwtPlot>(kFrame.solutionPlot);
    ASSERT_NE(solution, nullptr);
    if (kFrame.errorPlot) {
        EXPECT_EQ(solution->title().text(), utf8("Решение"));
    }
    ASSERT_NE(solution->legend(), nullptr);
    EXPECT_EQ(solution->plotLayout()->legendPosition(), QwtPlot::RightLegend);
    std::vector<QwtPlot*> plots{solution};
    if (kFrame.errorPlot) {
        auto* error = child<QwtPlot>(kFrame.errorPlot);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->title().text(), utf8(kFrame.errorTitle));
        EXPECT_EQ(error->legend(), nullptr);
        plots.push_back(error);
    }
    for (QwtPlot* plot : plots) {
        const QwtPlotItemList grids = plot->itemList(QwtPlotItem::Rtti_PlotGrid);
        ASSERT_EQ(grids.size(), 1u);
        const QPen pen = static_cast<QwtPlotGrid*>(grids[0])->majorPen();
        EXPECT_EQ(pen.color(), QColor(Qt::black));
        EXPECT_EQ(pen.width(), 0);
        EXPECT_EQ(pen.style(), Qt::DotLine);
        EXPECT_EQ(pen.capStyle(), Qt::SquareCap);
        EXPECT_EQ(pen.joinStyle(), Qt::BevelJoin);
    }
}

TEST_F(FrameTest, CloseButtonClosesTheWindow)
{
    window.show();
    ASSERT_TRUE(window.isVisible());
    child<QPushButton>("closeButton")->click();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
