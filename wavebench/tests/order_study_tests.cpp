// wavebench's order study driven through the real window: the plots' menu
// entry, the progress dialog, the table it shows.

#include <string>

#include "widget.h"

#include "testing/order_study_checks.h"
#include "testing/window_fixture.h"

namespace {

struct OrderCase {
    const char* name;
    const char* scheme;
    const char* approximation;
    const char* initial;
    double order;
};

std::ostream& operator<<(std::ostream& out, const OrderCase& c) { return out << c.name; }

class ExpectedOrder : public WindowFixture<Widget>,
                      public ::testing::WithParamInterface<OrderCase> {};

// U = sin(x + t) + x·t² solves u_tt = u_xx + 2x with u(0, t) = sin t and the
// mixed condition u_x + u at x = 1; σ = τ/h = 0.5.
TEST_P(ExpectedOrder, IsObservedOnTheFinestPair)
{
    const OrderCase& c = GetParam();
    type("eq_f", "2*x");
    type("xi1", "sin(x)");
    type("xi2", "cos(x)");
    type("xi1_der1", "cos(x)");
    type("xi1_der2", "-sin(x)");
    set("beta", 1);
    type("phi_l", "sin(t)");
    set("gamma", 1);
    set("delta", 1);
    type("phi_r", "cos(1+t)+sin(1+t)+2*t^2");
    setInt("grid_n", 40);
    setInt("grid_k", 40);
    set("grid_tau", 0.0125);
    choose(c.scheme);
    choose(c.approximation);
    choose(c.initial);
    type("solution", "sin(x+t)+x*t^2");
    std::vector<BoxRecord> boxes;
    const std::vector<StudyRowText> rows = studyOrderFrom(child<QwtPlot>("plot_error"), boxes);
    ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
    ASSERT_EQ(rows.size(), 3u);
    for (const StudyRowText& r : rows)
        std::printf("  %s | %s | %s | %s\n", r.steps.toUtf8().constData(),
                    r.error.toUtf8().constData(), r.order.toUtf8().constData(),
                    r.expected.toUtf8().constData());
    EXPECT_NEAR(rows[2].orderValue(), c.order, 0.15) << rows[2].order.toStdString();
    EXPECT_TRUE(rows[2].expected.startsWith(QString::number(c.order)));
}

const OrderCase kCases[] = {
    {"CrossThreePointSecondInitial", "method_forward", "approx_32", "initapprox_2", 2},
    {"CrossTwoPointSecondInitial", "method_forward", "approx_22", "initapprox_2", 2},
    {"CrossFirstOrderBoundary", "method_forward", "approx_21", "initapprox_2", 1},
    {"CrossFirstOrderInitial", "method_forward", "approx_32", "initapprox_1", 1},
    {"ImplicitThreePoint", "method_backward", "approx_32", "initapprox_2", 1},
};

INSTANTIATE_TEST_SUITE_P(Schemes, ExpectedOrder, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
