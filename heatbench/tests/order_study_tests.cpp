// heatbench's order study driven through the real window: the plots' menu
// entry, the progress dialog, the table it shows.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "widget.h"

#include <QApplication>
#include <QDir>
#include <QProgressDialog>
#include <QTimer>

#include "testing/order_study_checks.h"
#include "testing/window_fixture.h"

namespace {

class HeatbenchOrderStudy : public WindowFixture<Widget> {
protected:
    std::vector<StudyRowText> study(std::vector<BoxRecord>& boxes)
    {
        return studyOrderFrom(child<QwtPlot>("plot_graph"), boxes);
    }
};

struct OrderCase {
    const char* name;
    const char* scheme;
    const char* approximation;
    // u_t = a·u_xx + b·u_x + c·u + f with U its solution.
    double a, b, c;
    const char* f;
    const char* U;
    const char* psi;
    double alpha, beta;
    const char* phi0;
    double gamma, delta;
    const char* phiL;
    int n, k;
    double tau;
    double order;
};

std::ostream& operator<<(std::ostream& out, const OrderCase& c) { return out << c.name; }

class ExpectedOrder : public HeatbenchOrderStudy,
                      public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ExpectedOrder, IsObservedOnTheFinestPair)
{
    const OrderCase& c = GetParam();
    set("eq_a", c.a);
    set("eq_b", c.b);
    set("eq_c", c.c);
    type("eq_f", c.f);
    type("xi", c.psi);
    set("alpha", c.alpha);
    set("beta", c.beta);
    type("phi_l", c.phi0);
    set("gamma", c.gamma);
    set("delta", c.delta);
    type("phi_r", c.phiL);
    setInt("grid_n", c.n);
    setInt("grid_k", c.k);
    set("grid_tau", c.tau);
    choose(c.scheme);
    choose(c.approximation);
    type("solution", c.U);
    std::vector<BoxRecord> boxes;
    const std::vector<StudyRowText> rows = study(boxes);
    ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
    ASSERT_EQ(rows.size(), 3u);
    for (const StudyRowText& r : rows)
        std::printf("  %s | %s | %s | %s\n", r.steps.toUtf8().constData(),
                    r.error.toUtf8().constData(), r.order.toUtf8().constData(),
                    r.expected.toUtf8().constData());
    EXPECT_NEAR(rows[2].orderValue(), c.order, 0.15) << rows[2].order.toStdString();
    EXPECT_TRUE(rows[2].expected.startsWith(QString::number(c.order)));
}

// U = sin(x)·e^(−t) + x²·t: f = x² − 2t varies in t; the right end mixed.
#define MOVING "sin(x)*exp(-t)+x^2*t"
// U = sin(x)·e^(−t) + x²: f = −2 is constant.
#define STEADY "sin(x)*exp(-t)+x^2"
const OrderCase kCases[] = {
    {"ExplicitFirstOrderBoundary", "method_forward", "approx_21", 1, 0, 0, "x^2-2*t", MOVING,
     "sin(x)", 0, 1, "0", 1, 1, "cos(1)*exp(-t)+2*t+sin(1)*exp(-t)+t", 40, 800, 0.0002, 1},
    {"ExplicitThreePoint", "method_forward", "approx_32", 1, 0, 0, "x^2-2*t", MOVING, "sin(x)",
     0, 1, "0", 1, 1, "cos(1)*exp(-t)+2*t+sin(1)*exp(-t)+t", 40, 800, 0.0002, 2},
    {"ExplicitTwoPointSecond", "method_forward", "approx_22", 1, 0, 0, "x^2-2*t", MOVING,
     "sin(x)", 0, 1, "0", 1, 1, "cos(1)*exp(-t)+2*t+sin(1)*exp(-t)+t", 40, 800, 0.0002, 2},
    {"ImplicitThreePoint", "method_backward", "approx_32", 1, 0, 0, "x^2-2*t", MOVING, "sin(x)",
     0, 1, "0", 1, 1, "cos(1)*exp(-t)+2*t+sin(1)*exp(-t)+t", 40, 800, 0.0002, 2},
    {"ImplicitTwoPointSecond", "method_backward", "approx_22", 1, 0, 0, "x^2-2*t", MOVING,
     "sin(x)", 0, 1, "0", 1, 1, "cos(1)*exp(-t)+2*t+sin(1)*exp(-t)+t", 40, 800, 0.0002, 2},
    {"CrankNicolsonSteadySource", "method_kn", "approx_32", 1, 0, 0, "-2", STEADY,
     "sin(x)+x^2", 0, 1, "0", 1, 1, "cos(1)*exp(-t)+2+sin(1)*exp(-t)+1", 40, 40, 0.025, 2},
    {"CrankNicolsonMovingSource", "method_kn", "approx_32", 1, 0, 0, "x^2-2*t", MOVING,
     "sin(x)", 0, 1, "0", 1, 1, "cos(1)*exp(-t)+2*t+sin(1)*exp(-t)+t", 40, 40, 0.025, 1},
};

INSTANTIATE_TEST_SUITE_P(Schemes, ExpectedOrder, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// U = sin(x)·e^(−t) + x²: u(0, t) = 0, u_x + u at x = 1, f = −2.
class HeatbenchStudyBehaviour : public HeatbenchOrderStudy {
protected:
    void steadySource(int n, int k, double tau)
    {
        type("eq_f", "-2");
        type("xi", "sin(x)+x^2");
        set("beta", 1);
        set("gamma", 1);
        set("delta", 1);
        type("phi_r", "cos(1)*exp(-t)+2+sin(1)*exp(-t)+1");
        setInt("grid_n", n);
        setInt("grid_k", k);
        set("grid_tau", tau);
        choose("approx_32");
        type("solution", "sin(x)*exp(-t)+x^2");
    }
    std::vector<std::vector<double>> samples(const char* plot)
    {
        std::vector<std::vector<double>> all;
        for (const QwtPlotCurve* c : curves(plot)) {
            std::vector<double> v;
            for (size_t i = 0; i < c->dataSize(); ++i) {
                v.push_back(c->sample(int(i)).x());
                v.push_back(c->sample(int(i)).y());
            }
            all.push_back(v);
        }
        return all;
    }
    std::string logBytes()
    {
        std::ifstream in(window.logFile(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
};

TEST_F(HeatbenchStudyBehaviour, LeavesTheLogTheStoredResultAndItsCurvesAsTheyWere)
{
    steadySource(40, 800, 0.0002);
    ASSERT_EQ(calculate().size(), 1u);  // "Расчет завершен"
    setInt("plot_n2", 400);
    const std::string log = logBytes();
    ASSERT_FALSE(log.empty());
    const auto graph = samples("plot_graph");
    const auto error = samples("plot_error");

    std::vector<BoxRecord> boxes;
    ASSERT_EQ(study(boxes).size(), 3u);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(logBytes(), log);
    EXPECT_EQ(samples("plot_graph"), graph);
    EXPECT_EQ(samples("plot_error"), error);
    // The stored layers redrawn after the study are the calculation's.
    setInt("plot_n2", 0);
    setInt("plot_n2", 400);
    EXPECT_EQ(samples("plot_graph"), graph);
    EXPECT_EQ(samples("plot_error"), error);
    // No other file appeared beside the log.
    EXPECT_EQ(QDir::current().entryList(QDir::Files).size(), 1);
}

TEST_F(HeatbenchStudyBehaviour, CancelShowsNothingAndKeepsNothing)
{
    steadySource(40, 800, 0.0002);
    bool cancelled = false;
    QTimer::singleShot(0, [&cancelled] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* progress = qobject_cast<QProgressDialog*>(w))
                if (progress->isVisible() && progress->isModal()) {
                    progress->cancel();
                    cancelled = true;
                }
    });
    std::vector<BoxRecord> boxes;
    EXPECT_TRUE(study(boxes).empty());
    EXPECT_TRUE(cancelled);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(studyWindowOf(&window), nullptr);
    EXPECT_EQ(QDir::current().entryList(QDir::Files).size(), 0);
}

TEST_F(HeatbenchStudyBehaviour, AGridThatFailsShowsWhyInItsRow)
{
    // ψ has a pole at x = 0.25, a node of h = 0.05 only.
    steadySource(20, 160, 0.001);
    type("xi", "sin(x)+x^2+1/(x-0.25)");
    std::vector<BoxRecord> boxes;
    const std::vector<StudyRowText> rows = study(boxes);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(rows[0].error.toDouble() == 0);
    EXPECT_EQ(rows[2].error,
              utf8("Значение выражения для заданных аргументов не определено либо слишком велико"));
    EXPECT_TRUE(rows[2].order.isEmpty());
}

TEST_F(HeatbenchStudyBehaviour, TheCourantLimitFailsTheExplicitRows)
{
    steadySource(40, 320, 0.0005);  // σ = 0.8 on every grid
    std::vector<BoxRecord> boxes;
    const std::vector<StudyRowText> rows = study(boxes);
    ASSERT_EQ(rows.size(), 3u);
    for (const StudyRowText& r : rows)
        EXPECT_EQ(r.error, utf8("Число Куранта в явной схеме не может превосходить 0.5"));
}

TEST_F(HeatbenchStudyBehaviour, WithoutUTheGridsAreComparedWithEachOther)
{
    steadySource(40, 800, 0.0002);
    type("solution", "");
    std::vector<BoxRecord> boxes;
    const std::vector<StudyRowText> rows = study(boxes);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_NEAR(rows[1].orderValue(), 2, 0.15);
    EXPECT_TRUE(rows[2].error.isEmpty());
    EXPECT_TRUE(studyNotes(&window).contains(utf8("Аналитическое решение не задано")));
}

TEST_F(HeatbenchStudyBehaviour, AGridTooCoarseToCoarsenIsRefinedWithinTheLimits)
{
    // Crank–Nicolson: τ ∝ h; n = 10 cannot be quartered, 20 and 40 fit.
    steadySource(10, 10, 0.1);
    choose("method_kn");
    std::vector<BoxRecord> boxes;
    const std::vector<StudyRowText> rows = study(boxes);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].steps, utf8("h = 0.1, τ = 0.1"));
    EXPECT_EQ(rows[2].steps, utf8("h = 0.025, τ = 0.025"));
    EXPECT_NEAR(rows[2].orderValue(), 2, 0.15);
    EXPECT_TRUE(studyNotes(&window).contains(utf8("τ ∝ h (τ/h сохраняется)")));
}

TEST_F(HeatbenchStudyBehaviour, AGridThatFitsNeitherWaySaysWhy)
{
    // n = 10 cannot be quartered; 16·1000 layers pass the window's 9999.
    steadySource(10, 1000, 0.001);
    std::vector<BoxRecord> boxes;
    EXPECT_TRUE(study(boxes).empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(utf8("Сетку нельзя ни дважды укрупнить")));
    EXPECT_EQ(studyWindowOf(&window), nullptr);
}

TEST_F(HeatbenchStudyBehaviour, AFormulaThatDoesNotCompileIsTheUsualBox)
{
    steadySource(40, 800, 0.0002);
    type("eq_f", "2*");
    std::vector<BoxRecord> boxes;
    EXPECT_TRUE(study(boxes).empty());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, utf8("Неправильный формат ввода выражения"));
}

}  // namespace
