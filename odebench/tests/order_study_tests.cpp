// odebench's order study driven through the real window: every method of
// the chosen kind at three steps.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "testing/order_study_checks.h"
#include "testing/widget_finder.h"
#include "widget.h"

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

class OdebenchOrderStudy : public ::testing::Test {
protected:
    void TearDown() override { std::remove(window.logFile()); }
    template <class T>
    T* child(const char* name)
    {
        return ::child<T>(window, name);
    }
    void type(const char* edit, const char* text) { child<QLineEdit>(edit)->setText(utf8(text)); }
    void set(const char* box, double value) { child<QDoubleSpinBox>(box)->setValue(value); }
    void choose(const char* method) { child<QRadioButton>(method)->click(); }

    // y = sin x + x: y'' + y − x = 0, y(0) = 0, y'(0) = 2 on [0; 1].
    void cauchyProblem()
    {
        type("eq_q", "1");
        type("eq_f", "-x");
        set("leftX", 0);
        set("rightX", 1);
        set("init_y", 0);
        set("init_y_der", 2);
        type("solution", "sin(x)+x");
    }
    // y = sin 4x + x: y'' + 16y − 16x = 0, y(0) = 0, y'(0) = 5 on [0; 1]; its
    // errors stay well above the engine's rounding at every step.
    void oscillatingProblem()
    {
        type("eq_q", "16");
        type("eq_f", "-16*x");
        set("leftX", 0);
        set("rightX", 1);
        set("init_y", 0);
        set("init_y_der", 5);
        type("solution", "sin(4*x)+x");
    }
    // y = sin kx + c·x, c = −(k·cos k + sin k)/2: y'' + k²y − k²c·x = 0,
    // y(0) = 0 (α multiplies y here) and y'(1) + y(1) = 0. k = 8 keeps the
    // shooting's errors well above what its ε = 10^-4 leaves; the finite
    // differences need k = 4 to be near their asymptote at h = 0.1.
    void boundaryProblem(int k)
    {
        const std::string K = std::to_string(k);
        const std::string c = "(" + K + "*cos(" + K + ")+sin(" + K + "))/2";
        type("eq_q", (K + "*" + K).c_str());
        type("eq_f", (K + "*" + K + "*" + c + "*x").c_str());
        set("leftX", 0);
        set("rightX", 1);
        set("alpha", 1);
        set("beta", 0);
        set("y0", 0);
        set("gamma", 1);
        set("delta", 1);
        set("y1", 0);
        child<QSpinBox>("eps")->setValue(-4);
        type("solution", ("sin(" + K + "*x)-" + c + "*x").c_str());
    }
    std::vector<StudyRowText> study(std::vector<BoxRecord>& boxes)
    {
        return studyOrderFrom(child<QwtPlot>("plot"), boxes);
    }
    std::string logBytes()
    {
        std::ifstream in(window.logFile(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    Widget window;
};

void print(const std::vector<StudyRowText>& rows)
{
    for (const StudyRowText& r : rows)
        std::printf("  %s | %s | %s | %s | %s\n", r.method.toUtf8().constData(),
                    r.steps.toUtf8().constData(), r.error.toUtf8().constData(),
                    r.order.toUtf8().constData(), r.expected.toUtf8().constData());
}

TEST_F(OdebenchOrderStudy, TheCauchyMethodsShowTheirOrders)
{
    oscillatingProblem();
    choose("checkRungeKutta");
    std::vector<BoxRecord> boxes;
    const std::vector<StudyRowText> rows = study(boxes);
    print(rows);
    ASSERT_TRUE(boxes.empty());
    ASSERT_EQ(rows.size(), 9u);
    const struct {
        const char* method;
        double order;
    } expected[] = {{"Метод Эйлера", 1}, {"Метод Рунге-Кутты 4 порядка", 4},
                    {"Метод Адамса 4 порядка", 4}};
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(rows[3 * m].method, utf8(expected[m].method));
        EXPECT_EQ(rows[3 * m].steps, utf8("h = 0.1"));
        EXPECT_EQ(rows[3 * m + 2].steps, utf8("h = 0.025"));
        EXPECT_NEAR(rows[3 * m + 2].orderValue(), expected[m].order, 0.15) << expected[m].method;
    }
}

TEST_F(OdebenchOrderStudy, TheBoundaryValueMethodsShowTheirOrders)
{
    for (int k : {8, 4}) {
        boundaryProblem(k);
        choose("checkFiniteDifference");
        std::vector<BoxRecord> boxes;
        const std::vector<StudyRowText> rows = study(boxes);
        print(rows);
        ASSERT_TRUE(boxes.empty());
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(rows[0].method, utf8("Метод стрельбы"));
        EXPECT_EQ(rows[3].method, utf8("Конечно-разностный метод"));
        if (k == 8)
            EXPECT_NEAR(rows[2].orderValue(), 4, 0.15);
        else
            EXPECT_NEAR(rows[5].orderValue(), 2, 0.15);
    }
}

TEST_F(OdebenchOrderStudy, LeavesTheLogAndTheCurvesAsTheyWere)
{
    cauchyProblem();
    ASSERT_EQ(collectBoxes([this] { child<QPushButton>("calcButton")->click(); }).size(), 1u);
    const std::string log = logBytes();
    auto samples = [this](const char* plot) {
        std::vector<double> all;
        for (QwtPlotItem* item : child<QwtPlot>(plot)->itemList(QwtPlotItem::Rtti_PlotCurve)) {
            auto* c = static_cast<QwtPlotCurve*>(item);
            for (size_t i = 0; i < c->dataSize(); ++i) {
                all.push_back(c->sample(int(i)).x());
                all.push_back(c->sample(int(i)).y());
            }
        }
        return all;
    };
    const std::vector<double> solution = samples("plot"), error = samples("plot_error");
    std::vector<BoxRecord> boxes;
    EXPECT_EQ(study(boxes).size(), 9u);
    EXPECT_EQ(logBytes(), log);
    EXPECT_EQ(samples("plot"), solution);
    EXPECT_EQ(samples("plot_error"), error);
}

TEST_F(OdebenchOrderStudy, ASmallStepIsStudiedOnCoarserSteps)
{
    cauchyProblem();
    set("h", 0.02);  // h/4 passes the smallest step, 0.01
    std::vector<BoxRecord> boxes;
    const std::vector<StudyRowText> rows = study(boxes);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0].steps, utf8("h = 0.08"));
    EXPECT_EQ(rows[2].steps, utf8("h = 0.02"));
}

}  // namespace
