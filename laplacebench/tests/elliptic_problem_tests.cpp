// The elliptic problem: iteration limit and steps, exact and second-order
// solutions, the number of sweeps of each method, the end of the iteration,
// and what the log holds on success and on failure.

#include <cmath>
#include <cstdio>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "testing/numeric_checks.h"
#include "engine/number_format.h"
#include "problem_setup.h"
#include "testing/work_dir.h"

namespace {

const char* const kLog = "result-test.txt";

std::string text(double v) { return formatLg(v); }

// The log as the solve must write it: a line per row, one space between
// values.
std::string expectedLog(const GridFunction& u)
{
    std::string log;
    for (const auto& row : u)
        for (std::size_t j = 0; j < row.size(); ++j)
            log += formatLg(row[j]) + (j + 1 < row.size() ? " " : "\n");
    return log;
}

double largestError(const EllipticProblem& p, double (*exact)(double, double))
{
    double e = 0;
    for (int i = 0; i < p.N1; ++i)
        for (int j = 0; j < p.N2; ++j)
            e = std::fmax(e, std::fabs(p.u[i][j] - exact(i * p.hx, j * p.hy)));
    return e;
}

struct LimitCase {
    int stepsX, stepsY, limit;
};

class IterationLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(IterationLimit, ShrinksWithTheGrid)
{
    ProblemSetup s;
    s.stepsX = GetParam().stepsX;
    s.stepsY = GetParam().stepsY;
    EXPECT_EQ(s.build().maxIterations, GetParam().limit);
}

INSTANTIATE_TEST_SUITE_P(Grids, IterationLimit,
                         ::testing::Values(LimitCase{10, 10, 35000}, LimitCase{30, 30, 3888},
                                           LimitCase{2, 2, 875000}, LimitCase{2, 30, 58333},
                                           LimitCase{7, 13, 38461}));

TEST(EllipticProblem, StepsFollowCountsAndSides)
{
    EllipticProblem p;
    EXPECT_EQ(p.maxIterations, 35000);
    EXPECT_TRUE(std::isinf(p.hx));
    p.setN1(5);  // N2 is still 1: the limit stays
    EXPECT_EQ(p.maxIterations, 35000);
    EXPECT_EQ(p.hx, 0.25);
    p.setN2(3);
    EXPECT_EQ(p.maxIterations, 437500);
    p.setLx(2);
    p.setLy(3);
    EXPECT_EQ(p.hx, 0.5);
    EXPECT_EQ(p.hy, 1.5);
    p.setN1(1);  // a single node: no finite limit, and no overflow either
    EXPECT_GT(p.maxIterations, 0);
}

// u = x² − y² satisfies every difference formula of the scheme exactly
// (central differences inside, three-point one-sided ones on the sides), with
// f = −(bx·u_x + by·u_y + c·u), whatever the conditions.
double quadratic(double x, double y) { return x * x - y * y; }

struct ExactCase {
    const char* name;
    bool seidel;
    double omega;
    double bx, by, c;
    std::array<double, 4> alpha;
};

class QuadraticSolution : public ::testing::TestWithParam<ExactCase> {};

TEST_P(QuadraticSolution, IsReproducedAtEveryNode)
{
    const ExactCase& k = GetParam();
    ProblemSetup s;
    s.bx = k.bx;
    s.by = k.by;
    s.c = k.c;
    s.f = "-(bx*2*x - by*2*y + c*(x^2 - y^2))";
    s.alpha = k.alpha;
    s.lx = 1.5;
    s.ly = 0.8;
    s.stepsX = 6;
    s.stepsY = 4;
    s.omega = k.omega;
    s.eps = 1e-11;
    // β = 1 throughout; u_x(0, y) = 0, u_x(lx, y) = 2·lx, u_y(x, 0) = 0,
    // u_y(x, ly) = −2·ly.
    s.phi = {"(-y^2)", text(k.alpha[1]) + "*2*1.5 + (2.25 - y^2)", "x^2",
             text(k.alpha[3]) + "*(-2*0.8) + (x^2 - 0.64)"};
    EllipticProblem p = s.build();
    LiebmannMethod liebmann;
    SeidelMethod seidel;
    if (k.seidel)
        p.setMethod(&seidel);
    else
        p.setMethod(&liebmann);
    p.solve(kLog);

    ASSERT_EQ(p.u.size(), 7u);
    ASSERT_EQ(p.u[0].size(), 5u);
    EXPECT_TRUE(isNear(largestError(p, quadratic), 0, 1e-8));
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, QuadraticSolution,
    ::testing::Values(
        ExactCase{"LiebmannDirichlet", false, 1, 0, 0, 0, {0, 0, 0, 0}},
        ExactCase{"SeidelDirichlet", true, 1, 0, 0, 0, {0, 0, 0, 0}},
        ExactCase{"LiebmannCoefficients", false, 1, 1.5, -0.8, -2, {0, 0, 0, 0}},
        ExactCase{"SeidelCoefficients", true, 1, 1.5, -0.8, -2, {0, 0, 0, 0}},
        ExactCase{"LiebmannMixed", false, 1, 1.5, -0.8, -2, {-0.1, 0.1, -0.1, 0.1}},
        ExactCase{"SeidelMixed", true, 1, 1.5, -0.8, -2, {-1, 1, -1, 1}},
        ExactCase{"SeidelMixedRelaxed", true, 1.6, 1.5, -0.8, -2, {-1, 1, -1, 1}}),
    [](const ::testing::TestParamInfo<ExactCase>& info) { return std::string(info.param.name); });

// u = sin(x)·exp(y) with bx, by, c and Robin conditions on all four sides.
double harmonic(double x, double y) { return std::sin(x) * std::exp(y); }

TEST(SecondOrder, ErrorFallsFourfoldWhenTheStepHalves)
{
    double errors[3];
    const int steps[3] = {5, 10, 20};
    for (int n = 0; n < 3; ++n) {
        ProblemSetup s;
        s.bx = 0.5;
        s.by = -0.5;
        s.c = -1;
        s.f = "-(bx*cos(x)*exp(y) + by*sin(x)*exp(y) + c*sin(x)*exp(y))";
        s.alpha = {-1, 1, -1, 1};
        s.beta = {1, 1, 2, 1};
        s.phi = {"-exp(y)", "(cos(1) + sin(1))*exp(y)", "sin(x)", "2*sin(x)*exp(1)"};
        s.stepsX = steps[n];
        s.stepsY = steps[n];
        s.omega = 1.7;
        s.eps = 1e-12;
        EllipticProblem p = s.build();
        SeidelMethod seidel;
        p.setMethod(&seidel);
        p.solve(kLog);
        errors[n] = largestError(p, harmonic);
    }
    EXPECT_TRUE(isNear(observedOrder(errors[0], errors[1]), 2, 0.25));
    EXPECT_TRUE(isNear(observedOrder(errors[1], errors[2]), 2, 0.2));
}

// Dirichlet data of x² − y² on 30 × 30 steps.
template <class M>
int sweepsOn30x30(double omega)
{
    ProblemSetup s;
    s.phi = {"(-y^2)", "1 - y^2", "x^2", "x^2 - 1"};
    s.stepsX = 30;
    s.stepsY = 30;
    s.omega = omega;
    EllipticProblem p = s.build();
    Counting<M> method;
    p.setMethod(&method);
    p.solve(kLog);
    return method.sweeps;
}

TEST(SweepCount, SeidelAndRelaxationNeedFewerSweeps)
{
    const int liebmann = sweepsOn30x30<LiebmannMethod>(1);
    const int seidel = sweepsOn30x30<SeidelMethod>(1);
    const int relaxed15 = sweepsOn30x30<SeidelMethod>(1.5);
    const int relaxed18 = sweepsOn30x30<SeidelMethod>(1.8);
    EXPECT_LT(seidel, liebmann);
    EXPECT_LT(relaxed15, seidel);
    EXPECT_LT(relaxed18, relaxed15);
}

template <class M>
void zeroDataCase()
{
    ProblemSetup s;  // Dirichlet, all data zero
    s.stepsX = 3;
    s.stepsY = 4;
    EllipticProblem p = s.build();
    Counting<M> method;
    p.setMethod(&method);
    p.solve(kLog);
    EXPECT_EQ(method.sweeps, 1);
    EXPECT_EQ(readFile(kLog), "0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n0 0 0 0 0\n");
}

TEST(Solve, ZeroDataEndsAfterOneSweep)
{
    zeroDataCase<LiebmannMethod>();
    zeroDataCase<SeidelMethod>();
}

TEST(Solve, LogHoldsARowPerXNode)
{
    ProblemSetup s;
    s.phi = {"(-y^2)", "2.25 - y^2", "x^2", "x^2 - 0.64"};
    s.lx = 1.5;
    s.ly = 0.8;
    s.stepsX = 3;
    s.stepsY = 4;
    EllipticProblem p = s.build();
    SeidelMethod method;
    p.setMethod(&method);
    p.solve(kLog);
    EXPECT_EQ(readFile(kLog), expectedLog(p.u));
    EXPECT_EQ(p.u[3][0], 2.25);  // a corner, from condition 2
}

// Neumann conditions with f = 1: no function satisfies them, so the iterates
// drift for ever.
EllipticProblem neverConverging()
{
    ProblemSetup s;
    s.f = "1";
    s.alpha = {-1, 1, -1, 1};
    s.beta = {0, 0, 0, 0};
    s.stepsX = 2;
    s.stepsY = 2;
    return s.build();
}

TEST(Solve, GivesUpAfterTheLimitPlusTwoSweeps)
{
    EllipticProblem p = neverConverging();
    p.maxIterations = 5;
    Counting<SeidelMethod> method;
    p.setMethod(&method);
    try {
        p.solve(kLog);
        FAIL() << "the iteration converged";
    } catch (const MaxItersCountAchieved& e) {
        EXPECT_STREQ(e.message(), "Превышено предельно допустимое число итераций: 5");
    }
    EXPECT_EQ(method.sweeps, 7);
    EXPECT_EQ(readFile(kLog), "");
}

TEST(Solve, FullLimitOfTheSmallestGrid)
{
    EllipticProblem p = neverConverging();
    Counting<SeidelMethod> method;
    p.setMethod(&method);
    EXPECT_THROW(p.solve(kLog), MaxItersCountAchieved);
    EXPECT_EQ(method.sweeps, 875002);
}

TEST(Solve, ConvergenceIsTestedBeforeTheLimit)
{
    ProblemSetup s;
    s.phi = {"(-y^2)", "1 - y^2", "x^2", "x^2 - 1"};
    s.stepsX = 6;
    s.stepsY = 6;
    Counting<LiebmannMethod> counted;
    EllipticProblem free = s.build();
    free.setMethod(&counted);
    free.solve(kLog);
    const int sweeps = counted.sweeps;
    ASSERT_GT(sweeps, 3);

    // The last sweep has k = sweeps − 1: it converges as long as the limit is
    // not below sweeps − 2.
    LiebmannMethod method;
    EllipticProblem tight = s.build();
    tight.maxIterations = sweeps - 2;
    tight.setMethod(&method);
    EXPECT_NO_THROW(tight.solve(kLog));
    EXPECT_EQ(tight.u, free.u);

    EllipticProblem tooTight = s.build();
    tooTight.maxIterations = sweeps - 3;
    tooTight.setMethod(&method);
    EXPECT_THROW(tooTight.solve(kLog), MaxItersCountAchieved);
}

// Condition 2 with β2 = −3·α2 / (2·hx) has a zero denominator: its nodes
// become NaN in the first sweep while all else stays 0, so the iteration
// settles at once and the log stops at the first value of row N1 − 1.
TEST(Solve, NotANumberEndsTheLogAtThatValue)
{
    for (bool seidel : {false, true}) {
        ProblemSetup s;
        s.alpha = {0, 1, 0, 0};
        s.beta = {1, -3, 1, 1};
        s.stepsX = 2;
        s.stepsY = 2;
        EllipticProblem p = s.build();
        LiebmannMethod liebmann;
        SeidelMethod seidelMethod;
        if (seidel)
            p.setMethod(&seidelMethod);
        else
            p.setMethod(&liebmann);
        EXPECT_THROW(p.solve(kLog), SolverBadResult);
        EXPECT_TRUE(std::isnan(p.u[2][1]));
        EXPECT_EQ(p.u[1][1], 0);
        const std::string log = readFile(kLog);
        EXPECT_TRUE(std::regex_match(log, std::regex("0 0 0\n0 0 0\n-?nan ")))
            << "log: " << log;
    }
}

// Without a log the same solution, and a value that is not a number still
// fails the calculation.
TEST(Solve, WithoutALogTheSameSolutionAndTheSameChecks)
{
    ProblemSetup s;
    EllipticProblem logged = s.build(), unlogged = s.build();
    SeidelMethod first, second;
    logged.setMethod(&first);
    unlogged.setMethod(&second);
    logged.solve(kLog);
    std::remove(kLog);
    unlogged.solve(LogFile());
    EXPECT_EQ(unlogged.u, logged.u);

    s.alpha = {0, 1, 0, 0};
    s.beta = {1, -3, 1, 1};
    s.stepsX = 2;
    s.stepsY = 2;
    EllipticProblem bad = s.build();
    SeidelMethod third;
    bad.setMethod(&third);
    EXPECT_THROW(bad.solve(LogFile()), SolverBadResult);
    EXPECT_EQ(readFile(kLog), "");
}

TEST(Solve, UnwritableLogFailsBeforeAnySweep)
{
    ProblemSetup s;
    EllipticProblem p = s.build();
    Counting<SeidelMethod> method;
    p.setMethod(&method);
    UnwritableWorkingDirectory unwritable;
    try {
        p.solve(kLog);
        FAIL() << "the log was opened";
    } catch (const CannotOpenFile& e) {
        EXPECT_STREQ(e.message(), "Не удалось открыть файл result-test.txt на запись");
    }
    EXPECT_EQ(method.sweeps, 0);
}

TEST(Solve, FormulaErrorsComeFromTheFirstSweep)
{
    ProblemSetup s;
    s.f = "q*x";
    EllipticProblem p = s.build();  // compiles: q is only missing when evaluated
    Counting<LiebmannMethod> method;
    p.setMethod(&method);
    try {
        p.solve(kLog);
        FAIL() << "q had a value";
    } catch (const ExpressionUnknownVariable& e) {
        EXPECT_STREQ(e.message(), "Неизвестная переменная: q");
    }
    EXPECT_EQ(method.sweeps, 1);
    EXPECT_EQ(readFile(kLog), "");
}

// f and φ1 … φ4 are kept by the method from its first sweep on; a method
// used again, even after a failed calculation, sweeps with the formulas and
// the grid of its new problem, exactly as a fresh one would.
TEST(Solve, AMethodUsedAgainKeepsNothingOfTheLastCalculation)
{
    ProblemSetup first;
    first.f = "sin(x)*cos(y)";
    first.alpha = {-1, 1, -1, 1};
    first.phi = {"y", "2*y", "x", "x*x"};
    first.stepsX = 6;
    first.stepsY = 4;
    ProblemSetup second = first;
    second.f = "x*y+1";
    second.phi = {"1", "y", "cos(x)", "0"};
    second.stepsX = 5;
    second.stepsY = 7;
    ProblemSetup failing = first;
    failing.phi[1] = "q*y";  // fails in the first sweep, after f

    auto freshLog = [](const ProblemSetup& s) {
        EllipticProblem p = s.build();
        SeidelMethod fresh;
        p.setMethod(&fresh);
        p.solve(kLog);
        return readFile(kLog);
    };
    const std::string firstLog = freshLog(first);
    const std::string secondLog = freshLog(second);
    ASSERT_NE(firstLog, secondLog);

    SeidelMethod method;
    auto solveWith = [&method](const ProblemSetup& s) {
        EllipticProblem p = s.build();
        p.setMethod(&method);
        p.solve(kLog);
        return readFile(kLog);
    };
    EXPECT_EQ(solveWith(first), firstLog);
    EXPECT_EQ(solveWith(second), secondLog);
    EXPECT_THROW(solveWith(failing), ExpressionUnknownVariable);
    EXPECT_EQ(solveWith(first), firstLog);
}

}  // namespace
