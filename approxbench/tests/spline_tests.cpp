#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "cubic_spline.h"
#include "testing/numeric_checks.h"
#include "errors/older_errors.h"
#include "trace_capture.h"

namespace {

const Points kHat{{0, 0}, {1, 1}, {2, 0}};

CubicSpline quietly(const Points& nodes)
{
    std::optional<CubicSpline> spline;
    traceOf([&] { spline.emplace(nodes); });
    return *spline;
}

TEST(CubicSpline, TraceOfTheWorkedExample)
{
    const std::string trace = traceOf([] { CubicSpline spline(kHat); });
    EXPECT_EQ(trace,
              "h[1] = 1\n"
              "h[2] = 1\n"
              "\n"
              "Matrix:\n"
              "4 \n"
              "Right part:\n"
              "-6 \n"
              "\n"
              "Tridiagonal matrix algorithm start.\n"
              "Q[1] = -1.5\n"
              "\n"
              "result[1] = -1.5\n"
              "Tridiagonal matrix algorithm stop.\n"
              "\n"
              "a[1] = 0\n"
              "a[2] = 1\n"
              "\n"
              "b[1] = 1.5\n"
              "b[2] = 0\n"
              "\n"
              "c[1] = 0\n"
              "c[2] = -1.5\n"
              "\n"
              "d[1] = -0.5\n"
              "d[2] = 0.5\n"
              "\n");
}

TEST(CubicSpline, ValuesAndTextOfTheWorkedExample)
{
    const CubicSpline spline = quietly(kHat);
    EXPECT_EQ(spline.value(0.5), 0.6875);
    EXPECT_EQ(spline.value(1), 1);
    EXPECT_EQ(spline.value(1.5), 0.6875);
    EXPECT_EQ(spline.value(0), 0);
    EXPECT_EQ(spline.text(), "S[1]=-0.5x^3+1.5x^1; S[2]=0.5x^3-3x^2+4.5x^1-1");
}

TEST(CubicSpline, ToleranceAtBothEnds)
{
    const CubicSpline spline = quietly(kHat);
    // Within 1e-7 beyond the ends the outer cubics are extrapolated.
    EXPECT_TRUE(isNear(spline.value(2 + 5e-8), 0, 1e-6));
    EXPECT_TRUE(isNear(spline.value(-5e-8), 0, 1e-6));
    for (double x : {2 + 1e-6, -1e-6, 2.5, -100.0}) {
        try {
            spline.value(x);
            ADD_FAILURE() << "no exception at " << x;
        } catch (const SplineUndefinedException& e) {
            EXPECT_EQ(e.x, x);
        }
    }
}

TEST(CubicSpline, FiveUniformNodes)
{
    // c_1 = c_3 = -15/7, c_2 = 18/7 solve the natural spline's system.
    const CubicSpline spline = quietly({{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}});
    EXPECT_TRUE(isNear(spline.value(0.5), 43.0 / 56.0, 1e-14));
    EXPECT_TRUE(isNear(spline.value(3.5), 43.0 / 56.0, 1e-14));
    for (double node = 0; node <= 4; node += 1)
        EXPECT_TRUE(isNear(spline.value(node), static_cast<int>(node) % 2, 1e-14));
}

TEST(CubicSpline, UnevenNodesOfALineGiveTheLine)
{
    const CubicSpline spline = quietly({{-1, -1}, {-0.5, 0}, {1, 3}, {1.25, 3.5}, {3, 7}});
    for (double x = -1; x <= 3; x += 0.125)
        EXPECT_TRUE(isNear(spline.value(x), 2 * x + 1, 1e-13)) << x;
    EXPECT_EQ(spline.text(), "S[1]=2x^1+1; S[2]=2x^1+1; S[3]=2x^1+1; S[4]=2x^1+1");
}

TEST(CubicSpline, SmoothAtTheInnerNodes)
{
    const Points nodes{{0, 1}, {0.3, -2}, {1, 0.5}, {2.2, 3}, {2.5, -1}};
    const CubicSpline spline = quietly(nodes);
    const double d = 1e-4;
    for (std::size_t i = 1; i + 1 < nodes.size(); ++i) {
        const double x = nodes[i].x;
        const double left = (spline.value(x) - spline.value(x - d)) / d;
        const double right = (spline.value(x + d) - spline.value(x)) / d;
        EXPECT_TRUE(isNear(left, right, 5e-3)) << "slope at " << x;
        const double leftBend =
            (spline.value(x) - 2 * spline.value(x - d) + spline.value(x - 2 * d)) / (d * d);
        const double rightBend =
            (spline.value(x + 2 * d) - 2 * spline.value(x + d) + spline.value(x)) / (d * d);
        EXPECT_TRUE(isNear(leftBend, rightBend, 0.05)) << "bend at " << x;
    }
}

}  // namespace
