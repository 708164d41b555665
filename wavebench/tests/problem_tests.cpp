// The march through the three working layers, the first layer and the log.

#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hyperbolic_setup.h"
#include "testing/layer_checks.h"
#include "testing/numeric_checks.h"
#include "testing/work_dir.h"

namespace {

const BoundaryConditions kDirichlet{0, 1, "0", 0, 1, "0"};

// Records what the window holds when each step begins, then lets the cross
// scheme compute the layer.
class RecordingScheme : public Method {
public:
    void step(LayerWindow& window, double t) override
    {
        newLayerBefore.push_back(window[2]);
        times.push_back(t);
        cross.problem = problem;
        cross.step(window, t);
    }

    std::vector<Layer> newLayerBefore;
    std::vector<double> times;

private:
    ForwardFiniteDifference cross;
};

TEST(HyperbolicProblem, OneStepGivesLayerZeroAndTheFirstLayerOnly)
{
    SchemeObjects objects;
    RecordingScheme scheme;
    HyperbolicProblem p;
    fillProblem(p, {1, 0, 0, 0}, "0", {"x", "1", "0", "0"}, kDirichlet, 1, 4, 1, 0.01);
    objects.attach(p, Scheme::cross, Boundary::twoPointFirst, Initial::first);
    p.setMethod(scheme);
    p.solve("log.txt");

    EXPECT_TRUE(scheme.times.empty());
    const std::vector<std::string> rows = lines(readFile("log.txt"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "0 0.25 0.5 0.75 1");
    // ψ1 + τ·ψ2 at every node; the boundary conditions wait for layer 2.
    EXPECT_EQ(rows[1], "0.01 0.26 0.51 0.76 1.01");
    ASSERT_EQ(p.u.size(), 2u);
    EXPECT_EQ(p.u[1][4], 1.01);
}

TEST(HyperbolicProblem, LayerTwoKeepsTheLastComputedLayerAndTimeComesFromTheLayerNumber)
{
    SchemeObjects objects;
    RecordingScheme scheme;
    HyperbolicProblem p;
    const double tau = 0.007;
    fillProblem(p, {1, 0, 0, 0}, "x*t", {"sin(pi*x)", "x", "0", "0"}, kDirichlet, 1, 6, 12,
                tau);
    objects.attach(p, Scheme::cross, Boundary::twoPointFirst, Initial::first);
    p.setMethod(scheme);
    p.solve("log.txt");

    ASSERT_EQ(scheme.times.size(), 11u);
    EXPECT_EQ(scheme.newLayerBefore[0], Layer(7, 0.0));
    for (std::size_t s = 0; s < scheme.times.size(); ++s) {
        const std::size_t k = s + 2;
        EXPECT_EQ(scheme.times[s], static_cast<double>(k) * tau) << "layer " << k;
        if (s > 0) {
            EXPECT_EQ(scheme.newLayerBefore[s], p.u[k - 1]) << "layer " << k;
        }
    }
}

struct StartCase {
    const char* name;
    Initial initial;
    double expectedShift;  // layer 1 minus ψ1 at every node
};

std::ostream& operator<<(std::ostream& out, const StartCase& c) { return out << c.name; }

class FirstLayer : public ::testing::TestWithParam<StartCase> {};

// e = b = c = 0, f ≡ 0, ψ2 ≡ 0, and a ψ1'' that is not that of ψ1: it is
// used as typed.
TEST_P(FirstLayer, UsesTheSecondDerivativeAsTyped)
{
    const StartCase& c = GetParam();
    SchemeObjects objects;
    HyperbolicProblem p;
    const double a = 3, tau = 0.01;
    fillProblem(p, {a, 0, 0, 0}, "0", {"sin(x)", "0", "cos(x)", "5"}, kDirichlet, 1, 10, 1, tau);
    objects.attach(p, Scheme::cross, Boundary::twoPointFirst, c.initial);
    p.solve("log.txt");
    for (std::size_t i = 0; i < 11; ++i)
        EXPECT_TRUE(isNear(p.u[1][i], p.u[0][i] + c.expectedShift, 1e-15)) << "node " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Approximations, FirstLayer,
    ::testing::Values(StartCase{"FirstOrderKeepsPsi1", Initial::first, 0},
                      // a²τ²/2·ψ1'' = 9·0.0001/2·5.
                      StartCase{"SecondOrderAddsTheCurvature", Initial::second,
                                3.0 * 3.0 * 0.01 * 0.01 / 2 * 5}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

TEST(HyperbolicProblem, UnstableSchemeBlowsUpAndFailsAfterTheWholeLog)
{
    SchemeObjects objects;
    HyperbolicProblem p;
    // σ = 5: the shortest waves grow about tenfold a layer.
    const int K = 1000;
    fillProblem(p, {1, 0, 0, 0}, "0", {"sin(pi*x)", "0", "0", "0"}, kDirichlet, 1, 50, K, 0.1);
    objects.attach(p, Scheme::unstable, Boundary::twoPointFirst, Initial::first);
    EXPECT_THROW(p.solve("log.txt"), SolverBadResult);

    const std::string log = readFile("log.txt");
    const std::vector<std::string> rows = lines(log);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(K + 1));
    for (const std::string& row : rows)
        EXPECT_EQ(countValues(row), 51u);
    EXPECT_TRUE(log.find("inf") != std::string::npos || log.find("nan") != std::string::npos);
}

TEST(HyperbolicProblem, AFewUnstableLayersStayFinite)
{
    SchemeObjects objects;
    HyperbolicProblem p;
    fillProblem(p, {1, 0, 0, 0}, "0", {"sin(pi*x)", "0", "0", "0"}, kDirichlet, 1, 50, 20, 0.1);
    objects.attach(p, Scheme::unstable, Boundary::twoPointFirst, Initial::first);
    p.solve("log.txt");
    for (const Layer& layer : p.u)
        EXPECT_TRUE(isFiniteLayer(layer));
}

}  // namespace

namespace {

// Both explicit schemes divide the boundary values by the approximation's
// divisors; one within 1e-8 of zero, zero included, is refused before the log
// is opened, at either end. a = 1, b = c = e = 0, l = 1, n = 10, τ = 0.01.
struct DivisorCase {
    Boundary approximation;
    bool left;
    double divisor;  // the value β (left) or δ (right) is chosen to give
};

std::ostream& operator<<(std::ostream& out, const DivisorCase& c)
{
    return out << static_cast<int>(c.approximation) << (c.left ? " left " : " right ")
               << c.divisor;
}

class ExplicitBoundaryDivisor : public ::testing::TestWithParam<DivisorCase> {};

TEST_P(ExplicitBoundaryDivisor, IsRefusedWithin1e8OfZeroBeforeTheLog)
{
    const DivisorCase& c = GetParam();
    const double h = 1.0 / 10, tau = 0.01;
    double coefficient = 0.1, value = 0;
    switch (c.approximation) {
    case Boundary::twoPointFirst:
        value = c.left ? coefficient / h + c.divisor : c.divisor - coefficient / h;
        break;
    case Boundary::threePointSecond:
        value = c.left ? 1.5 * coefficient / h + c.divisor : c.divisor - 1.5 * coefficient / h;
        break;
    case Boundary::twoPointSecond:  // αh/τ² + 2α/h ∓ 2·(the value)
        coefficient = 1;
        value = c.left ? (h / (tau * tau) + 2 / h - c.divisor) / 2
                       : (c.divisor - (h / (tau * tau) + 2 / h)) / 2;
        break;
    }
    const BoundaryConditions bc = c.left ? BoundaryConditions{coefficient, value, "1", 0, 1, "0"}
                                         : BoundaryConditions{0, 1, "0", coefficient, value, "1"};
    const bool refused = std::fabs(c.divisor) < 1e-8;
    for (Scheme scheme : {Scheme::cross, Scheme::unstable, Scheme::implicit}) {
        SchemeObjects objects;
        HyperbolicProblem p;
        fillProblem(p, {1, 0, 0, 0}, "0", {"sin(pi*x)", "0", "0", "0"}, bc, 1, 10, 3, tau);
        objects.attach(p, scheme, c.approximation, Initial::first);
        const boundary_rows::Divisors d = p.approximation->divisors();
        ASSERT_NEAR(c.left ? d.left : d.right, c.divisor, 1e-12);
        std::remove("log.txt");
        if (scheme == Scheme::implicit) {
            // Left to the tridiagonal solver.
            try {
                p.solve("log.txt");
            } catch (const IncorrectBoundaryConditions&) {
                ADD_FAILURE() << "the implicit scheme refused it";
            } catch (const Exception&) {
            }
        } else if (refused) {
            EXPECT_THROW(p.solve("log.txt"), IncorrectBoundaryConditions);
            EXPECT_TRUE(readFile("log.txt").empty());
            EXPECT_TRUE(p.u.empty());
        } else {
            EXPECT_NO_THROW(p.solve("log.txt"));
            EXPECT_EQ(p.u.size(), 4u);
        }
    }
    std::remove("log.txt");
}

INSTANTIATE_TEST_SUITE_P(
    EveryApproximationAndEnd, ExplicitBoundaryDivisor, ::testing::ValuesIn([] {
        std::vector<DivisorCase> cases;
        for (Boundary b :
             {Boundary::twoPointFirst, Boundary::threePointSecond, Boundary::twoPointSecond})
            for (bool left : {true, false})
                for (double divisor : {0.0, 9e-9, -9e-9, 2e-8, -2e-8})
                    cases.push_back({b, left, divisor});
        return cases;
    }()));

}  // namespace
