#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "least_squares.h"
#include "testing/numeric_checks.h"
#include "errors/older_errors.h"
#include "trace_capture.h"

namespace {

LeastSquaresPolynomial quietly(const Points& nodes, int degree)
{
    std::optional<LeastSquaresPolynomial> p;
    traceOf([&] { p.emplace(nodes, degree); });
    return *p;
}

TEST(LeastSquares, TraceOfTheWorkedExample)
{
    const std::string trace =
        traceOf([] { LeastSquaresPolynomial p({{0, 1}, {1, 3}, {2, 5}}, 1); });
    EXPECT_EQ(trace,
              "Approximating polynomial of degree 1 construction...\n"
              "Matrix:\n"
              "3 3 \n"
              "3 5 \n"
              "Right part:\n"
              "9 13 \n"
              "\n"
              "LUP decomposition start.\n"
              "L:\n"
              "  1.000   0.000 \n"
              "  1.000   1.000 \n"
              "U:\n"
              "  3.000   3.000 \n"
              "  0.000   2.000 \n"
              "P:\n"
              "  1.000   0.000 \n"
              "  0.000   1.000 \n"
              "P * L * U:\n"
              "  3.000   3.000 \n"
              "  3.000   5.000 \n"
              "LUP decomposition stop.\n"
              "\n");
}

TEST(LeastSquares, ExactLine)
{
    const LeastSquaresPolynomial p = quietly({{0, 1}, {1, 3}, {2, 5}}, 1);
    EXPECT_EQ(p.text(), "2x^1+1");
    EXPECT_TRUE(isNear(p.value(3), 7, 1e-14));
    EXPECT_TRUE(isNear(p.sumOfSquaredErrors(), 0, 1e-28));
}

TEST(LeastSquares, TextKeepsEveryCoefficient)
{
    EXPECT_EQ(quietly({{0, -1}, {1, 1}, {2, 3}}, 1).text(), "2x^1-1");
    // Symmetric nodes of x^2 give the coefficients 0, 0, 1 exactly.
    EXPECT_EQ(quietly({{-1, 1}, {0, 0}, {1, 1}}, 2).text(), "1x^2+0x^1+0");
}

TEST(LeastSquares, BestLineThroughScatteredNodes)
{
    // Slope 1.5 / 17.5 and intercept 0.5 - 2.5 * slope about the means; the
    // residual is 1.5 - slope * 1.5.
    const Points nodes{{0, 0}, {1, 1}, {2, 0}, {3, 1}, {4, 0}, {5, 1}};
    const LeastSquaresPolynomial p = quietly(nodes, 1);
    const double slope = 1.5 / 17.5;
    EXPECT_TRUE(isNear(p.value(0), 0.5 - 2.5 * slope, 1e-14));
    EXPECT_TRUE(isNear(p.value(1) - p.value(0), slope, 1e-14));
    EXPECT_TRUE(isNear(p.sumOfSquaredErrors(), 1.5 - slope * 1.5, 1e-13));
    EXPECT_EQ(p.text(), "0.08571x^1+0.2857");
}

TEST(LeastSquares, QuadraticReproducesAParabolaAndBeatsTheLine)
{
    Points nodes;
    for (double x : {-1.0, -0.25, 0.5, 1.0, 2.0, 3.5})
        nodes.push_back({x, 0.5 * x * x - x + 2});
    const LeastSquaresPolynomial quadratic = quietly(nodes, 2);
    for (const Point& p : nodes)
        EXPECT_TRUE(isNear(quadratic.value(p.x), p.y, 1e-12));
    EXPECT_TRUE(isNear(quadratic.sumOfSquaredErrors(), 0, 1e-20));
    EXPECT_GT(quietly(nodes, 1).sumOfSquaredErrors(), 1.0);
    EXPECT_EQ(quadratic.text().substr(0, 6), "0.5x^2");
}

TEST(LeastSquares, TwoDistinctAbscissasCannotFitAParabola)
{
    const Points nodes{{0, 0}, {0, 1}, {1, 1}, {1, 2}};
    std::string trace;
    EXPECT_THROW(trace = traceOf([&] { LeastSquaresPolynomial p(nodes, 2); }), MatrixIsSingular);
}

}  // namespace
