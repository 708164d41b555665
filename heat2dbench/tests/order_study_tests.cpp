// heat2dbench's order study driven through the real window.

#include <string>

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "testing/order_study_checks.h"
#include "testing/widget_finder.h"
#include "widget.h"

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

struct OrderCase {
    const char* name;
    const char* method;
    const char* f;
    const char* U;
    const char* psi;
    // U at x = 0, x = 1, y = 0, y = 1; the x = 1 side mixed (u_x + u) or not.
    const char* phi1;
    const char* phi2;
    const char* phi3;
    const char* phi4;
    bool mixed;
    int n, nt;
    double tau;
    double order;
};

std::ostream& operator<<(std::ostream& out, const OrderCase& c) { return out << c.name; }

class ExpectedOrder : public ::testing::TestWithParam<OrderCase> {
protected:
    template <class T>
    T* find(const char* name)
    {
        return ::child<T>(window, name);
    }
    void set(const char* name, double v) { find<QDoubleSpinBox>(name)->setValue(v); }
    void type(const char* name, const char* text) { find<QLineEdit>(name)->setText(utf8(text)); }
    Widget window;
};

TEST_P(ExpectedOrder, IsObservedOnTheFinestPair)
{
    const OrderCase& c = GetParam();
    type("eq_f", c.f);
    for (const char* beta : {"beta1", "beta2", "beta3", "beta4"})
        set(beta, 1);
    set("alpha2", c.mixed ? 1 : 0);
    type("phi1", c.phi1);
    type("phi2", c.phi2);
    type("phi3", c.phi3);
    type("phi4", c.phi4);
    find<QSpinBox>("grid_nx")->setValue(c.n);
    find<QSpinBox>("grid_ny")->setValue(c.n);
    find<QSpinBox>("grid_K")->setValue(c.nt);
    set("grid_tau", c.tau);
    find<QRadioButton>(c.method)->click();
    type("solution", c.U);
    type("psi", c.psi);
    std::vector<BoxRecord> boxes;
    const std::vector<StudyRowText> rows =
        studyOrderFrom(window.findChild<QwtPlot*>(QStringLiteral("plot_graph")), boxes);
    ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
    ASSERT_EQ(rows.size(), 3u);
    for (const StudyRowText& r : rows)
        std::printf("  %s | %s | %s | %s\n", r.steps.toUtf8().constData(),
                    r.error.toUtf8().constData(), r.order.toUtf8().constData(),
                    r.expected.toUtf8().constData());
    EXPECT_NEAR(rows[2].orderValue(), c.order, 0.15);
    EXPECT_TRUE(rows[2].expected.startsWith(QString::number(c.order)));
}

// U = e^(−2t)·sin x·cos y + x² + y²: f = −4.
#define STEADY "exp(-2*t)*sin(x)*cos(y)+x^2+y^2"
// The same + x·y·t: f = x·y − 4.
#define MOVING "exp(-2*t)*sin(x)*cos(y)+x^2+y^2+x*y*t"
// U = e^(−2π²t)·sin πx·sin πy + x² + y²: f = −4, φ constant in t.
#define STILL "exp(-2*pi^2*t)*sin(pi*x)*sin(pi*y)+x^2+y^2"
const OrderCase kCases[] = {
    {"AlternatingSteadyData", "method_alternative_directions", "-4", STILL, "sin(pi*x)*sin(pi*y)+x^2+y^2", "y^2", "1+y^2",
     "x^2", "x^2+1", false, 20, 20, 0.025, 2},
    {"AlternatingMovingBoundary", "method_alternative_directions", "-4", STEADY, "sin(x)*cos(y)+x^2+y^2", "y^2",
     "exp(-2*t)*sin(1)*cos(y)+1+y^2", "exp(-2*t)*sin(x)+x^2",
     "exp(-2*t)*sin(x)*cos(1)+x^2+1", false, 20, 20, 0.025, 1},
    {"AlternatingMovingSource", "method_alternative_directions", "x*y-4", MOVING, "sin(x)*cos(y)+x^2+y^2", "y^2",
     "exp(-2*t)*sin(1)*cos(y)+1+y^2+y*t", "exp(-2*t)*sin(x)+x^2",
     "exp(-2*t)*sin(x)*cos(1)+x^2+1+x*t", false, 20, 20, 0.025, 1},
    {"FractionalSteps", "method_fractional_steps", "x*y-4", MOVING, "sin(x)*cos(y)+x^2+y^2", "y^2",
     "exp(-2*t)*sin(1)*cos(y)+1+y^2+y*t", "exp(-2*t)*sin(x)+x^2",
     "exp(-2*t)*sin(x)*cos(1)+x^2+1+x*t", false, 20, 160, 0.001, 2},
    // u_x + u at x = 1.
    {"FractionalStepsMixed", "method_fractional_steps", "x*y-4", MOVING, "sin(x)*cos(y)+x^2+y^2", "y^2",
     "exp(-2*t)*(cos(1)+sin(1))*cos(y)+3+y^2+2*y*t", "exp(-2*t)*sin(x)+x^2",
     "exp(-2*t)*sin(x)*cos(1)+x^2+1+x*t", true, 20, 160, 0.001, 1},
};

INSTANTIATE_TEST_SUITE_P(Splittings, ExpectedOrder, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
