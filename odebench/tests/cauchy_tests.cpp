#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "dsolver.h"
#include "testing/numeric_checks.h"

namespace {

using Solve = Vector (*)(OdeSystem, const Vector&, double, double, double);

struct Method {
    const char* name;
    Solve solve;
    int order;
    // Steps small enough for the asymptotic rate, large enough that the
    // error stays far above the six-digit binding of y and z.
    double steps[3];
};

const Method methods[] = {
    {"Euler", eulerSolve, 1, {0.004, 0.002, 0.001}},
    {"RungeKutta", rungeKuttaSolve, 4, {0.1, 0.05, 0.025}},
    {"Adams", adamsSolve, 4, {0.05, 0.025, 0.0125}},
};

class CauchyMethod : public ::testing::TestWithParam<Method> {};

INSTANTIATE_TEST_SUITE_P(All, CauchyMethod, ::testing::ValuesIn(methods),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// y'' = y, y(0) = y'(0) = 1 on [0; 1] with h = 0.1: e at x = 1.
TEST(CauchyProblem, ExponentialAtOneToSixDigits)
{
    const Vector initial{1, 1};
    const Vector euler = eulerSolve(OdeSystem("y"), initial, 0, 1, 0.1);
    const Vector rungeKutta = rungeKuttaSolve(OdeSystem("y"), initial, 0, 1, 0.1);
    const Vector adams = adamsSolve(OdeSystem("y"), initial, 0, 1, 0.1);
    ASSERT_EQ(euler.size(), 11u);
    ASSERT_EQ(rungeKutta.size(), 11u);
    ASSERT_EQ(adams.size(), 11u);
    EXPECT_TRUE(isNear(euler.back(), 2.59374, 5e-6));
    EXPECT_TRUE(isNear(rungeKutta.back(), 2.71828, 5e-6));
    EXPECT_TRUE(isNear(adams.back(), 2.71822, 5e-6));
}

// The window's composed formula for y'' + p·y' + q·y + f = 0 with q = −1.
TEST(CauchyProblem, ComposedFormulaGivesTheSameSolution)
{
    const Vector direct = rungeKuttaSolve(OdeSystem("y"), {1, 1}, 0, 1, 0.1);
    const Vector composed = rungeKuttaSolve(OdeSystem("-(0)*z-(-1)*y-(0)"), {1, 1}, 0, 1, 0.1);
    EXPECT_EQ(direct, composed);
}

// The grid is an accumulated sum that ends before b when b − a is no
// multiple of h; the coarse run has ⌊N/2⌋ + 1 nodes.
TEST_P(CauchyMethod, GridEndsAtTheLastNodeThatFits)
{
    const Method& m = GetParam();
    struct Case {
        double a, b, h;
        std::size_t nodes;
    };
    for (const Case& c : {Case{0, 1, 0.3, 4}, Case{2, 3, 1, 2}, Case{0, 0.2, 0.1, 3},
                          Case{0, 1, 0.07, 15}, Case{0, 1, 0.14, 8}, Case{-99.99, 99.99, 0.02, 10000},
                          Case{-99.99, 99.99, 0.01, 19999}}) {
        const Vector y = m.solve(OdeSystem("0"), {1, 0}, c.a, c.b, c.h);
        EXPECT_EQ(y.size(), c.nodes) << c.a << " " << c.b << " " << c.h;
    }
}

// With at most four nodes the Adams result is its Runge–Kutta start.
TEST(CauchyProblem, AdamsOnShortIntervalsIsItsStart)
{
    for (double h : {1.0, 0.5, 1.0 / 3}) {
        const Vector adams = adamsSolve(OdeSystem("-y+x"), {1, 0.5}, 0, 1, h);
        const Vector rungeKutta = rungeKuttaSolve(OdeSystem("-y+x"), {1, 0.5}, 0, 1, h);
        EXPECT_EQ(adams, rungeKutta) << h;
    }
}

// y'' = −4y, y(0) = 0, y'(0) = 2 on [0; 10]: y = sin 2x. The largest error
// falls at the method's order, and the Runge–Romberg estimate at the even
// nodes (where the coarse node is the same point) approaches the true error.
TEST_P(CauchyMethod, ErrorAndEstimateAtTheMethodsOrder)
{
    const Method& m = GetParam();
    std::vector<double> errors;
    std::vector<double> misses;  // largest |estimate − error| relative to the largest error
    for (double h : m.steps) {
        const Vector fine = m.solve(OdeSystem("-4*y"), {0, 2}, 0, 10, h);
        const Vector coarse = m.solve(OdeSystem("-4*y"), {0, 2}, 0, 10, 2 * h);
        const Vector estimate = rungeRombergEstimate(fine, coarse, h, 2 * h, m.order);
        ASSERT_EQ(estimate.size(), fine.size());
        double error = 0;
        double miss = 0;
        for (std::size_t i = 0; i < fine.size(); i += 2) {
            const double e = fine[i] - std::sin(2 * static_cast<double>(i) * h);
            error = std::max(error, std::fabs(e));
            miss = std::max(miss, std::fabs(estimate[i] - e));
        }
        errors.push_back(error);
        misses.push_back(miss / error);
    }
    EXPECT_TRUE(isNear(observedOrder(errors[0], errors[1]), m.order, 0.3));
    EXPECT_TRUE(isNear(observedOrder(errors[1], errors[2]), m.order, 0.3));
    EXPECT_LT(misses[2], 0.15);
    EXPECT_LT(misses[2], misses[0]);
}

TEST(RungeRomberg, OddIndicesUseTheCoarseNodeToTheLeft)
{
    const Vector fine{0, 1, 2, 3, 4};
    const Vector coarse{10, 20, 30};
    EXPECT_EQ(rungeRombergEstimate(fine, coarse, 0.1, 0.2, 1), (Vector{10, 9, 18, 17, 26}));
    EXPECT_EQ(rungeRombergEstimate(fine, coarse, 0.1, 0.2, 2),
              (Vector{10.0 / 3, 9.0 / 3, 18.0 / 3, 17.0 / 3, 26.0 / 3}));
    EXPECT_EQ(rungeRombergEstimate(fine, coarse, 0.1, 0.2, 4),
              (Vector{10.0 / 15, 9.0 / 15, 18.0 / 15, 17.0 / 15, 26.0 / 15}));
}

// One step of h = 1 from (0, 0) at x = 0. F fails where its root has a
// negative argument: from x = 1 (k4) with 0.5 − x, from x = 0.5 (k2) with
// 0.25 − x; at the second step already k1 fails and the step repeats the
// previous increment.
TEST(RungeKutta, FailedEvaluationsDegradeTheStep)
{
    const double r = std::sqrt(0.5);
    // k1 = (0, √0.5), k2 = (√0.5/2, 0), k3 = (0, 0): D = (k1 + 2·k2 + 2·k3)/5.
    const std::vector<Vector> k4Fails =
        rungeKuttaStates(OdeSystem("sqrt(0.5-x)"), {0, 0}, 0, 1, 1);
    ASSERT_EQ(k4Fails.size(), 2u);
    EXPECT_TRUE(isNear(k4Fails[1][0], r / 5, 1e-6));
    EXPECT_TRUE(isNear(k4Fails[1][1], r / 5, 1e-6));

    // k1 = (0, 0.5); k2 fails: D = k1; then k1 fails: D = the previous D.
    const std::vector<Vector> k2Fails =
        rungeKuttaStates(OdeSystem("sqrt(0.25-x)"), {0, 0}, 0, 2, 1);
    ASSERT_EQ(k2Fails.size(), 3u);
    EXPECT_EQ(k2Fails[1], (Vector{0, 0.5}));
    EXPECT_EQ(k2Fails[2], (Vector{0, 1}));

    // F = √(0.1 − y) + 1 = c at y = 0: k1 = (0, c), k2 = (c/2, c); Y + k2/2
    // has y = c/4 > 0.1, so k3 fails: D = (k1 + 2·k2)/3 = (c/3, c).
    const double c = std::sqrt(0.1) + 1;
    const std::vector<Vector> k3Fails =
        rungeKuttaStates(OdeSystem("sqrt(0.1-y)+1"), {0, 0}, 0, 1, 1);
    ASSERT_EQ(k3Fails.size(), 2u);
    EXPECT_TRUE(isNear(k3Fails[1][0], c / 3, 1e-12));
    EXPECT_TRUE(isNear(k3Fails[1][1], c, 1e-12));
}

// An overflowing right-hand side: Euler and Adams stop with
// ExpressionBadResult, Runge–Kutta keeps going without an error. Where the
// state itself overflows (z'' = 1e307), the values stay infinite.
TEST(CauchyProblem, OverflowStopsEulerAndAdamsButNotRungeKutta)
{
    const Vector start{3, 0};
    EXPECT_THROW(eulerSolve(OdeSystem("exp(exp(y))"), start, 0, 1, 0.1), ExpressionBadResult);
    EXPECT_THROW(adamsSolve(OdeSystem("exp(exp(y))"), start, 0, 1, 0.1), ExpressionBadResult);
    EXPECT_NO_THROW(rungeKuttaSolve(OdeSystem("exp(exp(y))"), start, 0, 1, 0.1));

    Vector y;
    EXPECT_NO_THROW(y = rungeKuttaSolve(OdeSystem("1e307"), {0, 0}, 0, 20, 0.1));
    ASSERT_EQ(y.size(), 201u);
    EXPECT_TRUE(std::isinf(y.back()));
    EXPECT_THROW(eulerSolve(OdeSystem("1e307"), {0, 0}, 0, 20, 0.1), ExpressionBadResult);
}

TEST(CauchyProblem, UnknownVariableAndBadFormulaPropagateFromEuler)
{
    EXPECT_THROW(eulerSolve(OdeSystem("y+w"), {0, 0}, 0, 1, 0.1), ExpressionUnknownVariable);
    EXPECT_THROW(OdeSystem("y+"), ExpressionWrongFormat);
}

TEST(OdeSystem, DerivativeKeepsZAndBindsSixDigits)
{
    OdeSystem F("x+y+z");
    const Vector d = F.derivative(0.1234567, {1.0000004, 2.1234567});
    EXPECT_EQ(d[0], 2.1234567);
    EXPECT_TRUE(isNear(d[1], 0.123457 + 1 + 2.12346, 1e-12));
    EXPECT_THROW(F.derivative(INFINITY, {0, 0}), ExpressionBadResult);
    EXPECT_THROW(F.derivative(0, {NAN, 0}), ExpressionBadResult);
}
