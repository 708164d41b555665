// The field's grid and its raster on grids filled by hand: the values between
// the nodes, the nearest node, and when U is left out and why.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "errors/exception.h"
#include "window/field_grid.h"
#include "window/field_window.h"

namespace {

// 4 × 3 nodes, hx = 0.5, hy = 0.25, u = 10·i + j.
FieldGrid smallGrid()
{
    FieldGrid g(FieldAxis{QStringLiteral("x"), 4, 0.5}, FieldAxis{QStringLiteral("t"), 3, 0.25});
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 4; ++i)
            g.numeric(i, j) = 10 * i + j;
    return g;
}

TEST(FieldGrid, TheRasterIsBilinearBetweenTheNodesAndStaysAtTheEdgeBeyondThem)
{
    const FieldGrid g = smallGrid();
    const FieldRaster r(g, FieldQuantity::Numeric);
    struct Case {
        double x, y, value;
    };
    const Case cases[] = {
        {0, 0, 0},          {1.5, 0.5, 32},      {0.25, 0, 5},       {0.5, 0.125, 10.5},
        {0.75, 0.375, 16.5}, {1.5, 0.3, 31.2},    {-1, -1, 0},        {9, 9, 32},
        {1.5, 0.125, 30.5}, {0.3, 0.25, 7},      {1.5, 0.25, 31},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(r.value(c.x, c.y), c.value, 1e-12) << c.x << ", " << c.y;
    // A coordinate a rounding away from a node is that node: its value exactly.
    EXPECT_EQ(r.value(std::nextafter(1.0, 2.0), std::nextafter(0.25, 0.0)), 21.0);
    EXPECT_EQ(r.value(std::nextafter(1.5, 0.0), 0.5), 32.0);
}

TEST(FieldGrid, TheNearestNodeIsRoundedAndKeptWithinTheAxis)
{
    const FieldAxis a{QStringLiteral("x"), 5, 0.1};
    EXPECT_EQ(a.nearest(0), 0);
    EXPECT_EQ(a.nearest(0.149), 1);
    EXPECT_EQ(a.nearest(0.151), 2);
    EXPECT_EQ(a.nearest(-3), 0);
    EXPECT_EQ(a.nearest(7), 4);
    EXPECT_EQ(a.nearest(std::nan("")), 0);
    EXPECT_EQ((FieldAxis{QStringLiteral("t"), 1, 0}).nearest(5), 0);
}

class Unknown : public Exception {
public:
    const char* message() const override { return "Неизвестная переменная: z"; }
};

TEST(FieldGrid, OnlyUIsKeptWhereUIsMissingFailsOrIsNotFinite)
{
    const double huge = std::numeric_limits<double>::max();
    struct Case {
        const char* text;
        std::function<FieldGrid::AnalyticAt()> compile;
        const char* note;  // empty: U kept
    };
    const Case cases[] = {
        {"", nullptr, "Аналитическое решение не задано: показано только u"},
        {"z", [] () -> FieldGrid::AnalyticAt { throw Unknown(); },
         "Аналитическое решение не вычисляется (Неизвестная переменная: z): показано только u"},
        {"1/(x-1)",
         [] { return FieldGrid::AnalyticAt([](double x, double) { return 1 / (x - 1); }); },
         "Аналитическое решение не определено в точке (x = 1, t = 0): показано только u"},
        {"big",
         [huge] {
             return FieldGrid::AnalyticAt([huge](double x, double t) {
                 return x == 1.5 && t == 0.5 ? -huge : 0;
             });
         },
         nullptr},
        {"x+t", [] { return FieldGrid::AnalyticAt([](double x, double t) { return x + t; }); },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FieldGrid g = smallGrid();
        if (c.note == nullptr)
            g.numeric(3, 2) = huge;
        g.setAnalytic(QString::fromUtf8(c.text), c.compile);
        const QString note = c.note ? QString::fromUtf8(c.note)
                                    : QString::fromUtf8("Погрешность u − U не определена в точке "
                                                        "(x = 1.5, t = 0.5): показано только u");
        EXPECT_EQ(g.note(), note);
        EXPECT_EQ(g.hasAnalytic(), note.isEmpty());
        EXPECT_EQ(g.values(FieldQuantity::Error).empty(), !note.isEmpty());
        EXPECT_EQ(g.values(FieldQuantity::Numeric).size(), 12u);
    }
    FieldGrid g = smallGrid();
    g.setAnalytic(QStringLiteral("x+t"),
                  [] { return FieldGrid::AnalyticAt([](double x, double t) { return x + t; }); });
    EXPECT_EQ(g.value(FieldQuantity::Analytic, 2, 1), 1.25);
    EXPECT_EQ(g.value(FieldQuantity::Error, 2, 1), 21 - 1.25);
    EXPECT_EQ(FieldGrid().note(), QString::fromUtf8("Нет результата расчета"));
}

}  // namespace
