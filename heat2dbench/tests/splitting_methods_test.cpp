#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "exception.h"
#include "numeric_checks.h"
#include "parabolic_problem_2d.h"
#include "splitting_methods.h"
#include "work_dir.h"

namespace {

const char* const kLog = "heat2d-log.txt";
const double kPi = 3.141592653589793;

const std::string& constants()
{
    static const std::string text = bindingText({{"a", 1.0}, {"b", 1.0}});
    return text;
}

// The unit square with `steps` steps along x and y, a = b = 1.
ParabolicProblem2D unitSquare(Method& method, int steps, int layers, double tau)
{
    ParabolicProblem2D p;
    p.setN1(steps + 1);
    p.setN2(steps + 1);
    p.setLx(1);
    p.setLy(1);
    p.K = layers;
    p.tau = tau;
    p.setMethod(&method);
    return p;
}

void setDirichlet(ParabolicProblem2D& p)
{
    p.beta1 = p.beta2 = p.beta3 = p.beta4 = 1;
}

// The two exact solutions of the convergence tests, both with f ≡ 0:
//   u = exp(−2π²t)·sin(πx)·sin(πy), u = 0 on the whole boundary;
//   u = exp(−2t)·cos(x)·cos(y), u_x = 0 at x = 0, u_y = 0 at y = 0 and
//   u_x + u, u_y + u given at x = 1 and y = 1 (mixed conditions).
enum class Exact { dirichletMode, mixedConditions };

void setExact(ParabolicProblem2D& p, Exact exact)
{
    if (exact == Exact::dirichletMode) {
        p.psi = FunctionOfXY("sin(pi*x)*sin(pi*y)", constants());
        setDirichlet(p);
        return;
    }
    p.psi = FunctionOfXY("cos(x)*cos(y)", constants());
    p.alpha1 = 1;
    p.alpha2 = 1;
    p.beta2 = 1;
    p.phi2 = FunctionOfYT("exp(-2*t)*cos(y)*(cos(1)-sin(1))", constants());
    p.alpha3 = 1;
    p.alpha4 = 1;
    p.beta4 = 1;
    p.phi4 = FunctionOfXT("exp(-2*t)*cos(x)*(cos(1)-sin(1))", constants());
}

double exactValue(Exact exact, double x, double y, double t)
{
    if (exact == Exact::dirichletMode)
        return std::exp(-2 * kPi * kPi * t) * std::sin(kPi * x) * std::sin(kPi * y);
    return std::exp(-2 * t) * std::cos(x) * std::cos(y);
}

// The largest deviation from the exact solution over every node of every layer.
double largestError(const ParabolicProblem2D& p, Exact exact)
{
    double e = 0;
    for (int k = 0; k < p.K; ++k)
        for (int i = 0; i < p.N1; ++i)
            for (int j = 0; j < p.N2; ++j)
                e = std::max(e, std::fabs(p.u[static_cast<std::size_t>(k)][i][j] -
                                          exactValue(exact, i * p.hx, j * p.hy, k * p.tau)));
    return e;
}

struct OrderCase {
    const char* name;
    bool alternating;
    Exact exact;
    double order;
};

class ConvergenceTest : public ::testing::TestWithParam<OrderCase> {};

// h and τ halve together up to t = 0.1. With the boundary values given,
// alternating directions is of second order in τ and h, fractional steps of
// first order in τ; the two-point approximation of a derivative condition
// makes both of first order.
TEST_P(ConvergenceTest, ErrorFallsAtTheOrderOfTheMethod)
{
    AlternativeDirectionsMethod alternating;
    FractionalStepsMethod fractional;
    Method& method = GetParam().alternating ? static_cast<Method&>(alternating) : fractional;

    double errors[3];
    for (int g = 0; g < 3; ++g) {
        const int steps = 8 << g;
        ParabolicProblem2D p = unitSquare(method, steps, steps + 1, 0.1 / steps);
        setExact(p, GetParam().exact);
        p.solve(kLog);
        errors[g] = largestError(p, GetParam().exact);
    }
    EXPECT_LT(errors[2], 0.02);
    for (int g = 1; g < 3; ++g)
        EXPECT_TRUE(isNear(observedOrder(errors[g - 1], errors[g]), GetParam().order, 0.2))
            << "errors " << errors[g - 1] << " and " << errors[g];
}

INSTANTIATE_TEST_SUITE_P(
    Methods, ConvergenceTest,
    ::testing::Values(OrderCase{"AlternatingDirections", true, Exact::dirichletMode, 2.0},
                      OrderCase{"FractionalSteps", false, Exact::dirichletMode, 1.0},
                      OrderCase{"AlternatingDirectionsMixed", true, Exact::mixedConditions, 1.0},
                      OrderCase{"FractionalStepsMixed", false, Exact::mixedConditions, 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

// One step on the 3 × 3 grid (hx = hy = 0.5, τ = 0.1) with ψ ≡ 0, u = 0 on
// the boundary and f = t: the values show at which time each half step takes
// the source and which nodes it reaches.
TEST(AlternativeDirectionsMethod, FirstHalfStepTakesTheSourceAtTheHalfStepSecondAtTheEnd)
{
    AlternativeDirectionsMethod method;
    ParabolicProblem2D p = unitSquare(method, 2, 2, 0.1);
    setDirichlet(p);
    p.f = FunctionOfXYT("t", constants());
    p.solve(kLog);

    const double diagonal = 2 / 0.1 + 2 * 1.0 / 0.25;  // 2/τ + 2a/hx²
    const double v = 0.05 / diagonal;
    const double expected = (2 / 0.1 * v + (0 - 2 * v + 0) / 0.25 + 0.1) / diagonal;
    const Layer& n = p.u[1];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(isNear(n[i][j], i == 1 && j == 1 ? expected : 0.0, 1e-15))
                << "node " << i << ", " << j;
}

TEST(FractionalStepsMethod, SourceReachesTheBoundaryLinesHalfAtEachFractionalStep)
{
    FractionalStepsMethod method;
    ParabolicProblem2D p = unitSquare(method, 2, 2, 0.1);
    setDirichlet(p);
    p.f = FunctionOfXYT("t", constants());
    p.solve(kLog);

    const double diagonal = 1 / 0.1 + 2 * 1.0 / 0.25;  // 1/τ + 2a/hx²
    const double v = (0.05 / 2) / diagonal;           // every column, boundary ones too
    const double boundaryRow = (0 / 0.1 + 0.1 / 2) / diagonal;
    const double centre = (v / 0.1 + 0.1 / 2) / diagonal;
    const Layer& n = p.u[1];
    const double expected[3][3] = {{0, boundaryRow, 0}, {0, centre, 0}, {0, boundaryRow, 0}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_TRUE(isNear(n[i][j], expected[i][j], 1e-15)) << "node " << i << ", " << j;
}

class BothMethods : public ::testing::TestWithParam<bool> {
protected:
    Method& method() { return GetParam() ? static_cast<Method&>(alternating) : fractional; }
    AlternativeDirectionsMethod alternating;
    FractionalStepsMethod fractional;
};

INSTANTIATE_TEST_SUITE_P(Methods, BothMethods, ::testing::Values(true, false),
                         [](const auto& info) {
                             return std::string(info.param ? "AlternatingDirections"
                                                           : "FractionalSteps");
                         });

TEST_P(BothMethods, ZeroDataWithDirichletConditionsStayZero)
{
    ParabolicProblem2D p = unitSquare(method(), 4, 6, 0.01);
    setDirichlet(p);
    p.solve(kLog);
    ASSERT_EQ(p.u.size(), 6u);
    for (const Layer& layer : p.u)
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j)
                EXPECT_EQ(layer[i][j], 0.0);
    std::string expected;
    for (int k = 0; k < 6; ++k)
        expected += "0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n\n";
    EXPECT_EQ(readFile(kLog), expected);
}

// α1 = β1 = 0 empties the diagonal of the first boundary row; the log,
// opened before the stepping, stays empty.
TEST_P(BothMethods, DegenerateFirstConditionMakesTheFirstSystemSingular)
{
    ParabolicProblem2D p = unitSquare(method(), 4, 3, 0.01);
    setDirichlet(p);
    p.beta1 = 0;
    EXPECT_THROW(p.solve(kLog), MatrixIsNotTridiagonal);
    EXPECT_EQ(readFile(kLog), "");
}

// One time step: layer 0 is ψ at the nodes (as "%lg" writes it), then
// layer 1, each layer followed by an empty line.
TEST_P(BothMethods, LogHoldsEveryLayerRowByRowWithAnEmptyLineAfterIt)
{
    ParabolicProblem2D p = unitSquare(method(), 2, 2, 0.01);
    setDirichlet(p);
    p.psi = FunctionOfXY("x+10*y+1/3", constants());
    p.solve(kLog);

    std::string expected = "0.333333 5.33333 10.3333\n"  // x = 0, y = 0, 0.5, 1
                           "0.833333 5.83333 10.8333\n"
                           "1.33333 6.33333 11.3333\n\n";
    for (int i = 0; i < 3; ++i) {
        const double* row = p.u[1][i];
        expected += formatLg(row[0]) + " " + formatLg(row[1]) + " " + formatLg(row[2]) + "\n";
    }
    expected += "\n";
    EXPECT_EQ(readFile(kLog), expected);
}

TEST_P(BothMethods, UnwritableLogFailsBeforeAnyFormulaIsEvaluated)
{
    ParabolicProblem2D p = unitSquare(method(), 2, 2, 0.01);
    setDirichlet(p);
    p.psi = FunctionOfXY("z", constants());  // would fail at the first node
    UnwritableWorkingDirectory unwritable;
    try {
        p.solve(kLog);
        FAIL() << "no error";
    } catch (const CannotOpenFile& e) {
        EXPECT_STREQ(e.message(), "Не удалось открыть файл heat2d-log.txt на запись");
    }
    EXPECT_FALSE(p.hasSolution());
}

// 1/y is not defined on the line y = 0: fractional steps evaluate f there,
// alternating directions only at interior nodes.
TEST_P(BothMethods, SourceUndefinedOnTheBoundaryFailsOnlyInFractionalSteps)
{
    ParabolicProblem2D p = unitSquare(method(), 4, 3, 0.01);
    setDirichlet(p);
    p.f = FunctionOfXYT("1/y", constants());
    if (GetParam())
        EXPECT_NO_THROW(p.solve(kLog));
    else
        EXPECT_THROW(p.solve(kLog), ExpressionBadResult);
}

// α2/hx + β2 = 0 leaves the x systems solvable but empties the denominator of
// the corners at x = lx: the first of them, 0/0, is reported when it is
// written, and the log keeps everything up to and including it.
TEST(AlternativeDirectionsMethod, CornerWithoutDenominatorIsReportedWhenWritten)
{
    AlternativeDirectionsMethod method;
    ParabolicProblem2D p = unitSquare(method, 2, 2, 0.01);
    setDirichlet(p);
    p.alpha2 = 1;
    p.beta2 = -2;  // hx = 0.5
    EXPECT_THROW(p.solve(kLog), SolverBadResult);
    const std::string log = readFile(kLog);
    const std::string before = "0 0 0\n0 0 0\n0 0 0\n\n0 0 0\n0 0 0\n";
    ASSERT_GT(log.size(), before.size());
    EXPECT_EQ(log.substr(0, before.size()), before);
    const std::string last = log.substr(before.size());
    EXPECT_TRUE(last == "nan " || last == "-nan ") << last;
}

TEST(ParabolicProblem2D, StepsFollowTheNodeCountsAndTheSides)
{
    ParabolicProblem2D p;
    EXPECT_EQ(p.N1, 1);
    EXPECT_EQ(p.K, 1);
    EXPECT_EQ(p.a, 1.0);
    EXPECT_FALSE(p.hasSolution());
    p.setN1(5);
    p.setN2(3);
    p.setLx(2);
    p.setLy(3);
    EXPECT_EQ(p.hx, 0.5);
    EXPECT_EQ(p.hy, 1.5);
    p.setN1(9);
    EXPECT_EQ(p.hx, 0.25);
}

}  // namespace
