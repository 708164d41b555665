// The problem's march through the layers and its log.

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/numeric_checks.h"
#include "parabolic_setup.h"
#include "testing/work_dir.h"

namespace {

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        result.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return result;
}

std::size_t countValues(const std::string& line)
{
    std::size_t n = line.empty() ? 0 : 1;
    for (char c : line)
        n += c == ' ';
    return n;
}

const BoundaryConditions kDirichlet{0, 1, "0", 0, 1, "0"};

struct Combination {
    double theta;
    int approximation;
};

const Combination kAllCombinations[] = {
    {kExplicit, 21},      {kExplicit, 32},      {kExplicit, 22},
    {kImplicit, 21},      {kImplicit, 32},      {kImplicit, 22},
    {kCrankNicolson, 21}, {kCrankNicolson, 32}, {kCrankNicolson, 22},
};

TEST(ParabolicProblem, SettersKeepStepAndDurationCurrentInTheWindowsOrder)
{
    ParabolicProblem p;
    p.setLayerCount(1001);
    p.setNodeCount(11);
    EXPECT_EQ(p.h, 0.0);  // l is still 0
    p.setLength(2);
    p.setTau(0.001);
    EXPECT_EQ(p.h, 2.0 / 10);
    EXPECT_EQ(p.T, 0.001 * 1000);
    EXPECT_EQ(p.layerCount, 1001);
    EXPECT_EQ(p.nodeCount, 11);
}

TEST(ParabolicProblem, OneStepLogsTheInitialLayerAndOneMore)
{
    SchemeObjects objects;
    ParabolicProblem p;
    fillProblem(p, 1, 0, 0, "0", "x", kDirichlet, 1, 4, 1, 0.01);
    p.setApproximation(objects.twoPointFirstOrder);
    p.setMethod(objects.forward);
    p.solve("log.txt");

    const std::vector<std::string> rows = lines(readFile("log.txt"));
    ASSERT_EQ(rows.size(), 2u);
    // Layer 0 is ψ at every node, boundary nodes included.
    EXPECT_EQ(rows[0], "0 0.25 0.5 0.75 1");
    // Interior of layer 1: ψ is linear, so the explicit step keeps it; the
    // Dirichlet ends become 0.
    EXPECT_EQ(rows[1], "0 0.25 0.5 0.75 0");
    ASSERT_EQ(p.u.size(), 2u);
    EXPECT_EQ(p.u[1].size(), 5u);
}

TEST(ParabolicProblem, AnInitialConditionInTFailsAtTheFirstNodeBeforeAnyRow)
{
    SchemeObjects objects;
    ParabolicProblem p;
    fillProblem(p, 1, 0, 0, "0", "sin(t)", kDirichlet, 1, 10, 5, 0.01);
    p.setApproximation(objects.twoPointFirstOrder);
    p.setMethod(objects.forward);
    try {
        p.solve("log.txt");
        FAIL() << "solve succeeded";
    } catch (const ExpressionUnknownVariable& e) {
        EXPECT_STREQ(e.message(), "Неизвестная переменная: t");
    }
    EXPECT_EQ(readFile("log.txt"), "");
}

TEST(ParabolicProblem, AnUnwritableLogFailsBeforeAnyLayer)
{
    SchemeObjects objects;
    ParabolicProblem p;
    fillProblem(p, 1, 0, 0, "0", "x", kDirichlet, 1, 10, 5, 0.01);
    p.setApproximation(objects.twoPointFirstOrder);
    p.setMethod(objects.forward);
    UnwritableWorkingDirectory nowhere;
    try {
        p.solve("log.txt");
        FAIL() << "solve succeeded";
    } catch (const CannotOpenFile& e) {
        EXPECT_STREQ(e.message(), "Не удалось открыть файл log.txt на запись");
    }
    EXPECT_TRUE(p.u.empty());
}

// A layer that is not finite does not stop the march: the whole log is
// written and only then the calculation fails, so no caller takes the
// layers for a result.
struct NonFiniteCase {
    const char* name;
    double c;
    std::string psi;
    BoundaryConditions bc;
};

std::ostream& operator<<(std::ostream& out, const NonFiniteCase& c) { return out << c.name; }

class NonFiniteLayers : public ::testing::TestWithParam<NonFiniteCase> {};

TEST_P(NonFiniteLayers, FailAfterTheWholeLogIsWritten)
{
    const NonFiniteCase& c = GetParam();
    SchemeObjects objects;
    ParabolicProblem p;
    const int K = 200;
    fillProblem(p, 1, 0, c.c, "0", c.psi, c.bc, 1, 10, K, 0.001);
    p.setApproximation(objects.twoPointFirstOrder);
    p.setMethod(objects.forward);
    EXPECT_THROW(p.solve("log.txt"), SolverBadResult);

    const std::string log = readFile("log.txt");
    const std::vector<std::string> rows = lines(log);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(K + 1));
    for (const std::string& row : rows)
        EXPECT_EQ(countValues(row), 11u);
    EXPECT_TRUE(log.find("inf") != std::string::npos || log.find("nan") != std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Causes, NonFiniteLayers,
    ::testing::Values(
        // u grows by the factor 1 + c·τ per layer from 1e305 and overflows.
        NonFiniteCase{"Overflow", 99.99, "1e305", {0, 1, "1e305", 0, 1, "1e305"}}),
    [](const ::testing::TestParamInfo<NonFiniteCase>& info) { return info.param.name; });

// The explicit scheme divides the boundary values by the approximation's
// divisors; one within 1e-8 of zero, zero included, is refused before the log
// is opened. a = 1, b = c = 0, l = 1, n = 10, τ = 0.001; the other end is
// Dirichlet.
struct DivisorCase {
    int approximation;
    bool left;
    double divisor;  // the value β (left) or δ (right) is chosen to give
};

std::ostream& operator<<(std::ostream& out, const DivisorCase& c)
{
    return out << c.approximation << (c.left ? " left " : " right ") << c.divisor;
}

class ExplicitBoundaryDivisor : public ::testing::TestWithParam<DivisorCase> {};

TEST_P(ExplicitBoundaryDivisor, IsRefusedWithin1e8OfZeroBeforeTheLog)
{
    const DivisorCase& c = GetParam();
    const double h = 1.0 / 10, tau = 0.001;
    // α = γ = 1 (0.1 for the difference formulas, so that α/h is exact);
    // the value that makes the divisor c.divisor.
    double coefficient = 0, value = 0;
    switch (c.approximation) {
    case 21:
        coefficient = 0.1;
        value = c.left ? coefficient / h + c.divisor : c.divisor - coefficient / h;
        break;
    case 32:
        coefficient = 0.1;
        value = c.left ? 1.5 * coefficient / h + c.divisor : c.divisor - 1.5 * coefficient / h;
        break;
    default:  // 2aα/h + αh/τ ∓ 2·(the value)
        coefficient = 1;
        value = c.left ? (2 / h + h / tau - c.divisor) / 2 : (c.divisor - (2 / h + h / tau)) / 2;
        break;
    }
    const BoundaryConditions bc = c.left ? BoundaryConditions{coefficient, value, "1", 0, 1, "0"}
                                         : BoundaryConditions{0, 1, "0", coefficient, value, "1"};
    SchemeObjects objects;
    ParabolicProblem p;
    fillProblem(p, 1, 0, 0, "0", "sin(pi*x)", bc, 1, 10, 3, tau);
    p.setApproximation(objects.approximation(c.approximation));
    const boundary_rows::Divisors d = p.approximation->divisors();
    ASSERT_NEAR(c.left ? d.left : d.right, c.divisor, 1e-12);

    std::remove("log.txt");
    p.setMethod(objects.scheme(kExplicit));
    const bool refused = std::fabs(c.divisor) < 1e-8;
    if (refused) {
        EXPECT_THROW(p.solve("log.txt"), IncorrectBoundaryConditions);
        EXPECT_TRUE(readFile("log.txt").empty());
        EXPECT_TRUE(p.u.empty());
    } else {
        EXPECT_NO_THROW(p.solve("log.txt"));
        EXPECT_EQ(p.u.size(), 4u);
    }
    // The implicit schemes leave the divisor to the tridiagonal solver.
    for (double theta : {kImplicit, kCrankNicolson}) {
        p.setMethod(objects.scheme(theta));
        try {
            p.solve("log.txt");
        } catch (const IncorrectBoundaryConditions&) {
            ADD_FAILURE() << "refused by theta = " << theta;
        } catch (const Exception&) {
        }
    }
    std::remove("log.txt");
}

INSTANTIATE_TEST_SUITE_P(
    EveryApproximationAndEnd, ExplicitBoundaryDivisor,
    ::testing::ValuesIn([] {
        std::vector<DivisorCase> cases;
        for (int approximation : {21, 32, 22})
            for (bool left : {true, false})
                for (double divisor : {0.0, 9e-9, -9e-9, 2e-8, -2e-8})
                    cases.push_back({approximation, left, divisor});
        return cases;
    }()));

// What the explicit scheme writes at the left end is φ0·(1/divisor) there:
// the check and the step use one and the same divisor, to the last bit.
TEST(ParabolicProblem, ExplicitBoundaryValuesAreDividedByTheCheckedDivisors)
{
    for (int approximation : {21, 32}) {
        SchemeObjects objects;
        ParabolicProblem p;
        fillProblem(p, 1, 0, 0, "0", "0", {0.37, 1.3, "1", 0.29, 0.7, "1"}, 0.9, 7, 1, 0.001);
        p.setApproximation(objects.approximation(approximation));
        p.setMethod(objects.scheme(kExplicit));
        p.solve("log.txt");
        const boundary_rows::Divisors d = p.approximation->divisors();
        // ψ = 0 and f = 0 leave the interior at zero.
        const double left = approximation == 21 ? 1 * (1 / d.left) : 1 / d.left;
        const double right = approximation == 21 ? 1 * (1 / d.right) : 1 / d.right;
        EXPECT_EQ(p.u[1][0], left) << approximation;
        EXPECT_EQ(p.u[1][7], right) << approximation;
    }
    std::remove("log.txt");
}

TEST(ParabolicProblem, ZeroDataStayZeroForEverySchemeAndApproximation)
{
    for (const Combination& c : kAllCombinations) {
        SchemeObjects objects;
        ParabolicProblem p;
        fillProblem(p, 1, 0.5, -0.5, "0", "0", {1, 1, "0", 1, 1, "0"}, 1, 5, 10, 0.001);
        p.setApproximation(objects.approximation(c.approximation));
        p.setMethod(objects.scheme(c.theta));
        p.solve("log.txt");
        for (const Layer& layer : p.u)
            for (double v : layer)
                EXPECT_EQ(v, 0.0) << "theta " << c.theta << ", approximation " << c.approximation;
    }
}

TEST(ParabolicProblem, DirichletEndsAreTheSameForEveryApproximation)
{
    const BoundaryConditions bc{0, 2, "1+t", 0, 4, "2-t"};
    for (const Combination& c : kAllCombinations) {
        SchemeObjects objects;
        ParabolicProblem p;
        fillProblem(p, 1, 0.5, -0.5, "x*t", "sin(pi*x)", bc, 1, 10, 20, 0.002);
        p.setApproximation(objects.approximation(c.approximation));
        p.setMethod(objects.scheme(c.theta));
        p.solve("log.txt");
        for (int k = 1; k < p.layerCount; ++k) {
            const double t = k * p.tau;
            const Layer& v = p.u[static_cast<std::size_t>(k)];
            EXPECT_TRUE(isNear(v.front(), (1 + t) / 2, 1e-12))
                << "theta " << c.theta << ", approximation " << c.approximation << ", k " << k;
            EXPECT_TRUE(isNear(v.back(), (2 - t) / 4, 1e-12))
                << "theta " << c.theta << ", approximation " << c.approximation << ", k " << k;
        }
    }
}

// Without a log a calculation gives the same layers and keeps its checks.
TEST(ParabolicProblem, WithoutALogTheSameLayersAndTheSameChecks)
{
    for (const char* psi : {"sin(pi*x)", "1e305"}) {
        SchemeObjects objects;
        ParabolicProblem logged, unlogged;
        for (ParabolicProblem* p : {&logged, &unlogged}) {
            fillProblem(*p, 1, 0, 99.99, "0", psi, kDirichlet, 1, 10, 200, 0.001);
            p->setApproximation(objects.twoPointFirstOrder);
            p->setMethod(objects.forward);
        }
        const bool finite = std::string(psi) != "1e305";
        if (finite) {
            logged.solve("log.txt");
            std::remove("log.txt");
            unlogged.solve(LogFile());
            EXPECT_EQ(unlogged.u, logged.u);
        } else {
            EXPECT_THROW(unlogged.solve(LogFile()), SolverBadResult);
        }
        EXPECT_EQ(readFile("log.txt"), "") << psi;
    }
}

}  // namespace
