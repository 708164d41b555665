#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dsolver.h"
#include "testing/numeric_checks.h"

namespace {

// The window's texts for r·y'' + p·y' + q·y + f = 0.
std::string systemFormula(const std::string& r, const std::string& p, const std::string& q,
                          const std::string& f)
{
    return "(-(" + p + ")*z-(" + q + ")*y-(" + f + "))/(" + r + ")";
}

struct Shot {
    Vector y;
    std::vector<double> etas;
};

// y'' = −y on [0; 1.6], h = 0.1, ε = 1e-4, y(1.6) = 2.
Shot shootSine(const char* g, bool betaIsZero)
{
    Shot shot;
    shot.y = shootingSolve(OdeSystem(systemFormula("1", "0", "1", "0")), FunctionOfX(g),
                           FunctionOfYZ("1*y+(0)*z-(2)"), 0, 1.6, 0.1, 1e-4, betaIsZero,
                           &shot.etas);
    return shot;
}

}  // namespace

// α = 1, β = 0, y0 = 0: y(0) = 0 is fixed and η is y'(0).
TEST(Shooting, FixedValueSeeksTheSlope)
{
    const Shot shot = shootSine("0", true);
    ASSERT_EQ(shot.etas.size(), 3u);
    EXPECT_EQ(shot.etas[0], 1);
    EXPECT_EQ(shot.etas[1], 2);
    EXPECT_TRUE(isNear(shot.etas[2], 2.00085, 1e-5));
    ASSERT_EQ(shot.y.size(), 17u);
    EXPECT_EQ(shot.y.front(), 0);
    EXPECT_TRUE(isNear(shot.y.back(), 2, 1e-4));
}

// α = 0, β = 1, y0 = 1: y'(0) = 1 and η is y(0).
TEST(Shooting, FixedSlopeSeeksTheValue)
{
    const Shot shot = shootSine("-0*x+(1)", false);
    ASSERT_EQ(shot.etas.size(), 3u);
    EXPECT_EQ(shot.etas[0], 1);
    EXPECT_EQ(shot.etas[1], 2);
    EXPECT_TRUE(isNear(shot.etas[2], -34.2635, 1e-4));
    ASSERT_EQ(shot.y.size(), 17u);
    EXPECT_EQ(shot.y.front(), shot.etas[2]);
    EXPECT_TRUE(isNear(shot.y.back(), 2, 1e-4));
}

// A right condition that does not depend on η: the secant step divides by
// zero, η becomes infinite and g refuses it.
TEST(Shooting, ResidualIndependentOfTheParameterFails)
{
    EXPECT_THROW(shootingSolve(OdeSystem(systemFormula("1", "0", "1", "0")), FunctionOfX("0"),
                               FunctionOfYZ("0*y+(0)*z-(2)"), 0, 1.6, 0.1, 1e-4, true),
                 ExpressionBadResult);
}

// y'' = 400·y over [0; 1] from y'(0) = 1, seeking y(1) = 0: y(1) grows like
// cosh 20 times y(0), so the six-digit binding of the states keeps the
// residual above ε however close η gets.
TEST(Shooting, StopsAfterTheIntegrationLimit)
{
    std::vector<double> etas;
    EXPECT_THROW(shootingSolve(OdeSystem(systemFormula("1", "0", "-400", "0")),
                               FunctionOfX("-0*x+(1)"), FunctionOfYZ("1*y+(0)*z-(0)"), 0, 1, 0.1,
                               1e-4, false, &etas),
                 MaxItersCountAchieved);
    EXPECT_EQ(etas.size(), static_cast<std::size_t>(shootingIntegrationLimit));
}

namespace {

struct FiniteDifferenceCase {
    std::string r, p, q, f;
    double alpha, beta, y0, delta, gamma, y1, a, b;
};

Vector finiteDifferences(const FiniteDifferenceCase& c, double h)
{
    return finiteDifferenceSolve(FunctionOfX(c.r), FunctionOfX(c.p), FunctionOfX(c.q),
                                 FunctionOfX("-(" + c.f + ")"), c.alpha, c.beta, c.y0, c.delta,
                                 c.gamma, c.y1, c.a, c.b, h);
}

}  // namespace

// y = exp(x) solves y'' + x·y' − y − x·exp(x) = 0 with y(0) + y'(0) = 2 and
// y(1) + y'(1) = 2e: the mixed conditions use both one-sided rows.
TEST(FiniteDifferences, ConvergeAtSecondOrder)
{
    const FiniteDifferenceCase c{"1", "x", "-1", "-x*exp(x)", 1, 1, 2, 1, 1, 2 * std::exp(1.0),
                                 0, 1};
    std::vector<double> errors;
    for (double h : {0.1, 0.05, 0.025}) {
        const Vector y = finiteDifferences(c, h);
        ASSERT_EQ(y.size(), static_cast<std::size_t>(std::lround(1 / h)) + 1);
        double largest = 0;
        for (std::size_t i = 0; i < y.size(); ++i)
            largest = std::max(largest, std::fabs(y[i] - std::exp(static_cast<double>(i) * h)));
        errors.push_back(largest);
    }
    EXPECT_TRUE(isNear(observedOrder(errors[0], errors[1]), 2, 0.2));
    EXPECT_TRUE(isNear(observedOrder(errors[1], errors[2]), 2, 0.2));
}

// A grid needs three nodes: on [0; 0.3] h = 0.1 has four, 2h only two.
TEST(FiniteDifferences, TooLargeStep)
{
    const FiniteDifferenceCase c{"1", "0", "1", "0", 1, 0, 0, 1, 0, 1, 0, 0.3};
    EXPECT_EQ(finiteDifferences(c, 0.1).size(), 4u);
    EXPECT_THROW(finiteDifferences(c, 0.2), LargeStepException);
    const FiniteDifferenceCase d{"1", "0", "1", "0", 1, 0, 0, 1, 0, 1, 0, 0.2};
    EXPECT_EQ(finiteDifferences(d, 0.05).size(), 5u);
    EXPECT_EQ(finiteDifferences(d, 0.1).size(), 3u);
}

// r ≡ 0, p ≡ 0, q ≡ 0 leaves only the boundary rows.
TEST(FiniteDifferences, SingularSystem)
{
    const FiniteDifferenceCase c{"0", "0", "0", "0", 1, 0, 0, 1, 0, 1, 0, 1};
    EXPECT_THROW(finiteDifferences(c, 0.1), MatrixIsSingular);
}

TEST(FiniteDifferences, NonFiniteCoefficientPropagates)
{
    const FiniteDifferenceCase c{"1", "1/(x-0.5)", "0", "0", 1, 0, 0, 1, 0, 1, 0, 1};
    EXPECT_THROW(finiteDifferences(c, 0.1), ExpressionBadResult);
}

// y'' = 0, y(0) = 0, y = 1 at the end: on [0; 1] with h = 0.07 (15 nodes)
// and 0.14 (8 nodes) both grids end at 0.98, where the right condition is
// imposed, so y = x / 0.98 for both methods.
TEST(BoundaryValue, RightConditionAtTheLastNode)
{
    const FiniteDifferenceCase c{"1", "0", "0", "0", 1, 0, 0, 1, 0, 1, 0, 1};
    for (double h : {0.07, 0.14}) {
        const Vector fd = finiteDifferences(c, h);
        const Vector shot = shootingSolve(OdeSystem(systemFormula("1", "0", "0", "0")),
                                          FunctionOfX("0"), FunctionOfYZ("1*y+(0)*z-(1)"), 0, 1,
                                          h, 1e-4, true);
        const std::size_t nodes = h < 0.1 ? 15 : 8;
        ASSERT_EQ(fd.size(), nodes);
        ASSERT_EQ(shot.size(), nodes);
        for (std::size_t i = 0; i < nodes; ++i) {
            const double x = static_cast<double>(i) * h;
            EXPECT_TRUE(isNear(fd[i], x / 0.98, 1e-9)) << h << " " << i;
            EXPECT_TRUE(isNear(shot[i], x / 0.98, 1e-4)) << h << " " << i;
        }
    }
}
