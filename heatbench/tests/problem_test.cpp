// The problem's march through the layers and its log.

#include <cstdio>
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
        // β = α/h: the two-point boundary formula divides by zero.
        NonFiniteCase{"ZeroBoundaryDenominator", 0, "0", {0.1, 1, "1", 0, 1, "0"}},
        // u grows by the factor 1 + c·τ per layer from 1e305 and overflows.
        NonFiniteCase{"Overflow", 99.99, "1e305", {0, 1, "1e305", 0, 1, "1e305"}}),
    [](const ::testing::TestParamInfo<NonFiniteCase>& info) { return info.param.name; });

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
