// approxbench's order study driven through the real window: the three
// integration rules at three steps beside the Runge–Romberg estimate, and a
// log that stays as the calculation left it.

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "testing/order_study_checks.h"
#include "testing/widget_finder.h"
#include "testing/work_dir.h"
#include "widget.h"

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

class ApproxbenchOrderStudy : public ::testing::Test {
protected:
    void SetUp() override
    {
        directory = std::make_unique<QTemporaryDir>(
            QString::fromStdString(testWorkDirectory()) + QStringLiteral("/study-XXXXXX"));
        ASSERT_TRUE(directory->isValid());
        ASSERT_EQ(chdir(directory->path().toLocal8Bit().constData()), 0);
        window = std::make_unique<Widget>();
    }
    void TearDown() override
    {
        window.reset();
        ASSERT_EQ(chdir(testWorkDirectory().c_str()), 0);
    }
    template <class T>
    T* child(const char* name)
    {
        return ::child<T>(*window, name);
    }
    void click(const char* button) { child<QAbstractButton>(button)->click(); }
    // ∫ e^x·sin 3x over [0; 2] at h1 = 0.4.
    void integration()
    {
        click("checkIntegration");
        child<QLineEdit>("exprFunc")->setText(utf8("exp(x)*sin(3*x)"));
        child<QDoubleSpinBox>("x1")->setValue(0);
        child<QDoubleSpinBox>("x2")->setValue(2);
        child<QDoubleSpinBox>("h1")->setValue(0.4);
        child<QDoubleSpinBox>("h2")->setValue(0.2);
    }
    std::string log()
    {
        std::fflush(stderr);
        const QStringList names = QDir().entryList({QStringLiteral("log-*.txt")}, QDir::Files);
        if (names.size() != 1)
            return "no single log";
        std::ifstream in(names.front().toStdString(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    std::unique_ptr<QTemporaryDir> directory;
    std::unique_ptr<Widget> window;
};

TEST_F(ApproxbenchOrderStudy, TheThreeRulesShowTheirOrdersAndWriteNothing)
{
    integration();
    ASSERT_EQ(collectBoxes([this] { click("calcButton"); }).size(), 1u);
    const std::string before = log();
    ASSERT_NE(before.find("Integration task end."), std::string::npos);
    const QString result = child<QLineEdit>("res1")->text();
    std::vector<BoxRecord> boxes;
    const std::vector<StudyRowText> rows = studyOrderFrom(child<QwtPlot>("plot"), boxes);
    for (const StudyRowText& r : rows)
        std::printf("  %s | %s | %s | %s\n", r.method.toUtf8().constData(),
                    r.steps.toUtf8().constData(), r.error.toUtf8().constData(),
                    r.order.toUtf8().constData());
    ASSERT_TRUE(boxes.empty());
    ASSERT_EQ(rows.size(), 9u);
    const struct {
        const char* rule;
        double order;
    } expected[] = {{"Метод прямоугольников", 2}, {"Метод трапеций", 2}, {"Метод Симпсона", 4}};
    auto* table =
        studyWindowOf(window.get())->findChild<QTableWidget*>(QStringLiteral("orderTable"));
    EXPECT_EQ(table->horizontalHeaderItem(5)->text(), utf8("Оценка Рунге-Ромберга"));
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(rows[3 * m].method, utf8(expected[m].rule));
        EXPECT_EQ(rows[3 * m].steps, utf8("h = 0.4"));
        EXPECT_EQ(rows[3 * m + 2].steps, utf8("h = 0.1"));
        // Three steps give one self-convergence order, in the middle row.
        EXPECT_NEAR(rows[3 * m + 1].orderValue(), expected[m].order, 0.15) << expected[m].rule;
        EXPECT_FALSE(table->item(3 * m + 1, 5)->text().isEmpty());
    }
    EXPECT_TRUE(studyNotes(window.get()).contains(utf8("сетки сравниваются между собой")));
    EXPECT_EQ(log(), before);
    EXPECT_EQ(child<QLineEdit>("res1")->text(), result);
}

TEST_F(ApproxbenchOrderStudy, IsOfferedForTheIntegrationTaskOnly)
{
    QAction* entry = plotExplorer(child<QwtPlot>("plot"))
                         ->menu()
                         ->findChild<QAction*>(QStringLiteral("orderStudy"));
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isVisible());
    click("checkIntegration");
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(entry->text(), utf8("Порядок сходимости…"));
}

TEST_F(ApproxbenchOrderStudy, AFormulaThatFailsIsTheUsualBoxAndNoLogLine)
{
    integration();
    child<QLineEdit>("exprFunc")->setText(utf8("exp(x)*"));
    const std::string before = log();
    std::vector<BoxRecord> boxes;
    EXPECT_TRUE(studyOrderFrom(child<QwtPlot>("plot"), boxes).empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, utf8("Ошибка"));
    EXPECT_EQ(log(), before);
}

}  // namespace
