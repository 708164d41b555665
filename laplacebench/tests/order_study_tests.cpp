// laplacebench's order study driven through the real window.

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
    const char* method;
    bool mixed;
};

std::ostream& operator<<(std::ostream& out, const OrderCase& c) { return out << c.method; }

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

// U = e^2x·sin 2y + x²·y: f = −2y; u(0, y) = sin 2y, u(x, 0) = 0, and at x = 1
// and y = 1 either u or the mixed u_x + u and u_y + u. The window's ε is
// coarse; U is large beside the iteration error 10^-7 leaves. (Liebmann's sweep takes the mixed sides' values from the previous
// sweep and does not settle to 10^-7 with them.)
TEST_P(ExpectedOrder, IsObservedOnTheFinestPair)
{
    const bool mixed = GetParam().mixed;
    type("eq_f", "-2*y");
    set("betax", 1);
    type("phi_lx", "sin(2*y)");
    set("gammax", mixed ? 1 : 0);
    set("deltax", 1);
    type("phi_rx", mixed ? "3*exp(2)*sin(2*y)+3*y" : "exp(2)*sin(2*y)+y");
    set("betay", 1);
    type("phi_ly", "0");
    set("gammay", mixed ? 1 : 0);
    set("deltay", 1);
    type("phi_ry", mixed ? "exp(2*x)*(2*cos(2)+sin(2))+2*x^2" : "exp(2*x)*sin(2)+x^2");
    find<QSpinBox>("grid_nx")->setValue(20);
    find<QSpinBox>("grid_ny")->setValue(20);
    find<QSpinBox>("epsilon")->setValue(-3);
    find<QRadioButton>(GetParam().method)->click();
    type("solution", "exp(2*x)*sin(2*y)+x^2*y");
    std::vector<BoxRecord> boxes;
    const std::vector<StudyRowText> rows =
        studyOrderFrom(window.findChild<QwtPlot*>(QStringLiteral("plot_graph")), boxes);
    ASSERT_TRUE(boxes.empty()) << boxes[0].text.toStdString();
    ASSERT_EQ(rows.size(), 3u);
    for (const StudyRowText& r : rows)
        std::printf("  %s | %s | %s | %s\n", r.steps.toUtf8().constData(),
                    r.error.toUtf8().constData(), r.order.toUtf8().constData(),
                    r.expected.toUtf8().constData());
    EXPECT_NEAR(rows[2].orderValue(), 2, 0.15);
    EXPECT_EQ(rows[2].expected, utf8("2"));
    EXPECT_TRUE(studyNotes(&window).contains(utf8("до ε = 10^-7")));
    EXPECT_EQ(rows[0].steps, utf8("hx = 0.2, hy = 0.2"));
}

INSTANTIATE_TEST_SUITE_P(Methods, ExpectedOrder,
                         ::testing::Values(OrderCase{"method_liebmann", false},
                                           OrderCase{"method_seidel", false},
                                           OrderCase{"method_seidel", true}));

}  // namespace
