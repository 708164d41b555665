#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "errors/exception.h"
#include "testing/numeric_checks.h"
#include "parabolic_problem_2d.h"
#include "splitting_methods.h"
#include "numerics/tridiagonal.h"
#include "testing/work_dir.h"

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

// Every system of a direction has one and the same matrix; a singular one is
// reported where the first system is solved, after that system's formulas
// and before any formula of the second system, which here is not defined.
// h = 0.25, τ = 0.01: along x the first system is column 1 (alternating
// directions) or 0 (fractional steps), f fails from column 2 on; along y
// f fails at t + τ from row 2 on.
TEST_P(BothMethods, SingularMatrixIsReportedAtTheFirstSystemOfItsDirection)
{
    for (bool alongX : {true, false}) {
        ParabolicProblem2D p = unitSquare(method(), 4, 2, 0.01);
        setDirichlet(p);
        if (alongX) {
            p.beta1 = 0;
            p.f = FunctionOfXYT("ln(0.3-y)", constants());
        } else {
            p.beta3 = 0;
            p.f = FunctionOfXYT("ln(0.3-x*(t-0.005)*200)", constants());
        }
        EXPECT_THROW(p.solve(kLog), MatrixIsNotTridiagonal) << (alongX ? "x" : "y");
        // The same formula with a regular matrix fails where it is evaluated.
        setDirichlet(p);
        EXPECT_THROW(p.solve(kLog), ExpressionBadResult) << (alongX ? "x" : "y");
    }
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

// A problem where every time and every node shows: a ≠ b, mixed conditions
// on all four sides, and ψ, f and the φ depending on every argument, on a
// grid of 4 × 5 nodes with two interior rows and three interior columns.
ParabolicProblem2D generalProblem(Method& method)
{
    ParabolicProblem2D p;
    p.a = 0.7;
    p.b = 1.3;
    const std::string c = bindingText({{"a", p.a}, {"b", p.b}});
    p.f = FunctionOfXYT("x + 2*y + 10*t + x*y*t - a + b", c);
    p.psi = FunctionOfXY("x*y + x^2 - y/3", c);
    p.alpha1 = -1;
    p.beta1 = 2;
    p.phi1 = FunctionOfYT("y + 3*t", c);
    p.alpha2 = 1;
    p.beta2 = 1.5;
    p.phi2 = FunctionOfYT("1 + y*t + 4*t^2", c);
    p.alpha3 = -0.5;
    p.beta3 = 1;
    p.phi3 = FunctionOfXT("x - 7*t", c);
    p.alpha4 = 2;
    p.beta4 = 0.5;
    p.phi4 = FunctionOfXT("x*x + 5*t", c);
    p.setN1(4);
    p.setN2(5);
    p.setLx(1);
    p.setLy(1.2);
    p.K = 3;
    p.tau = 0.05;
    p.setMethod(&method);
    return p;
}

using Grid = std::vector<std::vector<double>>;

// One system of order n: interior rows −off, diagonal, −off with the given
// right-hand sides; the first row (near, nearUpper | nearRhs) and the last
// (farLower, far | farRhs) from the boundary conditions.
struct BoundaryRows {
    double near, nearUpper, nearRhs, farLower, far, farRhs;
};

std::vector<double> solveSystem(int n, double off, double diagonal,
                                std::vector<double> rhs, const BoundaryRows& b)
{
    TridiagonalMatrix m(n);
    for (int r = 1; r <= n - 2; ++r) {
        m.set(r, r - 1, -off);
        m.set(r, r, diagonal);
        m.set(r, r + 1, -off);
    }
    m.set(0, 0, b.near);
    m.set(0, 1, b.nearUpper);
    rhs[0] = b.nearRhs;
    m.set(n - 1, n - 2, b.farLower);
    m.set(n - 1, n - 1, b.far);
    rhs[static_cast<std::size_t>(n - 1)] = b.farRhs;
    return solveTridiagonal(m, rhs);
}

// Column j along x at `time`, rows 0 and N1 − 1 from conditions 1 and 2.
std::vector<double> solveAlongX(ParabolicProblem2D& p, int j, double time, double diagonal,
                                const std::vector<double>& interior)
{
    const double y = j * p.hy;
    const BoundaryRows rows{p.beta1 - p.alpha1 / p.hx, p.alpha1 / p.hx, p.phi1(y, time),
                            -(p.alpha2 / p.hx),        p.alpha2 / p.hx + p.beta2,
                            p.phi2(y, time)};
    return solveSystem(p.N1, p.a / (p.hx * p.hx), diagonal, interior, rows);
}

// Row i along y at `time`, values 0 and N2 − 1 from conditions 3 and 4.
std::vector<double> solveAlongY(ParabolicProblem2D& p, int i, double time, double diagonal,
                                const std::vector<double>& interior)
{
    const double x = i * p.hx;
    const BoundaryRows rows{p.beta3 - p.alpha3 / p.hy, p.alpha3 / p.hy, p.phi3(x, time),
                            -(p.alpha4 / p.hy),        p.alpha4 / p.hy + p.beta4,
                            p.phi4(x, time)};
    return solveSystem(p.N2, p.b / (p.hy * p.hy), diagonal, interior, rows);
}

// One step of each splitting written out plainly, with the intermediate
// values in a grid of their own.
Grid referenceStep(ParabolicProblem2D& p, const Layer& prev, double t, bool alternating)
{
    const double tau = p.tau;
    const double hx2 = p.hx * p.hx;
    const double hy2 = p.hy * p.hy;
    const std::size_t rows = static_cast<std::size_t>(p.N1);
    const std::size_t columns = static_cast<std::size_t>(p.N2);
    Grid v(rows, std::vector<double>(columns, 0.0));
    const int firstColumn = alternating ? 1 : 0;
    const int lastColumn = alternating ? p.N2 - 2 : p.N2 - 1;
    for (int j = firstColumn; j <= lastColumn; ++j) {
        std::vector<double> rhs(rows);
        for (int i = 1; i <= p.N1 - 2; ++i) {
            const double source = p.f(i * p.hx, j * p.hy, t + tau / 2);
            rhs[static_cast<std::size_t>(i)] =
                alternating
                    ? (2 / tau) * prev[i][j] +
                          p.b * ((prev[i][j + 1] - 2 * prev[i][j] + prev[i][j - 1]) / hy2) +
                          source
                    : prev[i][j] / tau + source / 2;
        }
        const double diagonal = (alternating ? 2 / tau : 1 / tau) + 2 * p.a / hx2;
        const std::vector<double> w = solveAlongX(p, j, t + tau / 2, diagonal, rhs);
        for (std::size_t i = 0; i < rows; ++i)
            v[i][static_cast<std::size_t>(j)] = w[i];
    }
    Grid n = v;
    const int firstRow = alternating ? 1 : 0;
    const int lastRow = alternating ? p.N1 - 2 : p.N1 - 1;
    for (int i = firstRow; i <= lastRow; ++i) {
        const std::size_t r = static_cast<std::size_t>(i);
        std::vector<double> rhs(columns);
        for (int j = 1; j <= p.N2 - 2; ++j) {
            const std::size_t c = static_cast<std::size_t>(j);
            const double source = p.f(i * p.hx, j * p.hy, t + tau);
            rhs[c] = alternating
                         ? (2 / tau) * v[r][c] +
                               p.a * ((v[r + 1][c] - 2 * v[r][c] + v[r - 1][c]) / hx2) + source
                         : v[r][c] / tau + source / 2;
        }
        const double diagonal = (alternating ? 2 / tau : 1 / tau) + 2 * p.b / hy2;
        n[r] = solveAlongY(p, i, t + tau, diagonal, rhs);
    }
    if (alternating) {
        const std::size_t last = rows - 1;
        const std::size_t top = columns - 1;
        const double near = p.beta1 - p.alpha1 / p.hx;
        const double far = p.alpha2 / p.hx + p.beta2;
        n[0][0] = (p.phi1(0, t + tau) - (p.alpha1 / p.hx) * n[1][0]) / near;
        n[0][top] = (p.phi1(p.ly, t + tau) - (p.alpha1 / p.hx) * n[1][top]) / near;
        n[last][0] = (p.phi2(0, t + tau) + (p.alpha2 / p.hx) * n[last - 1][0]) / far;
        n[last][top] = (p.phi2(p.ly, t + tau) + (p.alpha2 / p.hx) * n[last - 1][top]) / far;
    }
    return n;
}

// Two steps (t = 0 and t = τ) of each method against the plain reference:
// the times of f and of the φ in each half step, the intermediate rows that
// the second half step of alternating directions reads, and the corners.
TEST_P(BothMethods, TwoStepsMatchThePlainReference)
{
    ParabolicProblem2D p = generalProblem(method());
    p.solve(kLog);
    ASSERT_EQ(p.u.size(), 3u);
    for (int k = 1; k < 3; ++k) {
        const Grid expected =
            referenceStep(p, p.u[static_cast<std::size_t>(k - 1)], (k - 1) * p.tau, GetParam());
        const Layer& actual = p.u[static_cast<std::size_t>(k)];
        for (int i = 0; i < p.N1; ++i)
            for (int j = 0; j < p.N2; ++j)
                EXPECT_TRUE(isNear(actual[i][j],
                                   expected[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)],
                                   1e-12))
                    << "layer " << k << ", node " << i << ", " << j;
    }
}

// What the steps of a calculation share (the matrices, their sweeps, the
// node coordinates) belongs to that calculation alone: a method used again,
// after a regular problem, a singular one or another grid, gives what a
// fresh method gives.
TEST_P(BothMethods, EveryCalculationWorksOutWhatItsStepsShare)
{
    auto general = [this](Method& m) {
        ParabolicProblem2D p = generalProblem(m);
        p.setMethod(&m);
        return p;
    };
    ParabolicProblem2D regular = general(method());
    regular.solve(kLog);
    for (bool alongX : {true, false}) {
        ParabolicProblem2D singular = general(method());
        if (alongX)
            singular.beta1 = singular.alpha1 / singular.hx;  // β1 − α1/hx = 0
        else
            singular.beta3 = singular.alpha3 / singular.hy;  // β3 − α3/hy = 0
        EXPECT_THROW(singular.solve(kLog), MatrixIsNotTridiagonal) << (alongX ? "x" : "y");
    }
    ParabolicProblem2D larger = unitSquare(method(), 6, 3, 0.01);
    setDirichlet(larger);
    larger.solve(kLog);

    ParabolicProblem2D again = general(method());
    again.solve(kLog);
    AlternativeDirectionsMethod freshAlternating;
    FractionalStepsMethod freshFractional;
    Method& fresh = GetParam() ? static_cast<Method&>(freshAlternating) : freshFractional;
    ParabolicProblem2D reference = general(fresh);
    reference.solve(kLog);
    for (int k = 0; k < reference.K; ++k)
        for (int i = 0; i < reference.N1; ++i)
            for (int j = 0; j < reference.N2; ++j) {
                const std::size_t layer = static_cast<std::size_t>(k);
                EXPECT_EQ(again.u[layer][i][j], reference.u[layer][i][j])
                    << "layer " << k << ", node " << i << ", " << j;
                EXPECT_EQ(regular.u[layer][i][j], reference.u[layer][i][j]);
            }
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
