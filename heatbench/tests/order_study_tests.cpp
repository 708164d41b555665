// heatbench's order study driven through the real window: the plots' menu
// entry, the progress dialog, the table it shows.

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "widget.h"

#include <QApplication>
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

}  // namespace
