// Observed orders of accuracy of the schemes, the initial and the boundary
// approximations against problems with known solutions.

#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "hyperbolic_setup.h"
#include "testing/numeric_checks.h"

namespace {

const double kPi = 3.141592653589793;

// u = sin(πx)·cos(πt): a = 1, f = 0, u = 0 at both ends, u_t(x, 0) = 0.
double standingWave(double x, double t) { return std::sin(kPi * x) * std::cos(kPi * t); }

const BoundaryConditions kDirichlet{0, 1, "0", 0, 1, "0"};
const InitialConditions kStandingWave{"sin(pi*x)", "0", "pi*cos(pi*x)", "-pi^2*sin(pi*x)"};

double dirichletError(Scheme scheme, Initial initial, int n, double tau)
{
    SchemeObjects objects;
    HyperbolicProblem p;
    fillProblem(p, {1, 0, 0, 0}, "0", kStandingWave, kDirichlet, 1, n,
                static_cast<int>(std::lround(0.5 / tau)), tau);
    objects.attach(p, scheme, Boundary::twoPointFirst, initial);
    p.solve("log.txt");
    return maxDeviation(p, p.u, standingWave);
}

struct Refinement {
    const char* name;
    Scheme scheme;
    Initial initial;
    int n[2];
    double tau[2];
    double order;
    double tolerance;
};

std::ostream& operator<<(std::ostream& out, const Refinement& r) { return out << r.name; }

class DirichletConvergence : public ::testing::TestWithParam<Refinement> {};

TEST_P(DirichletConvergence, ErrorShrinksAtItsOrder)
{
    const Refinement& r = GetParam();
    const double coarse = dirichletError(r.scheme, r.initial, r.n[0], r.tau[0]);
    const double fine = dirichletError(r.scheme, r.initial, r.n[1], r.tau[1]);
    EXPECT_TRUE(isNear(observedOrder(coarse, fine), r.order, r.tolerance))
        << "errors " << coarse << " and " << fine;
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, DirichletConvergence,
    ::testing::Values(
        // h and τ halved together at σ = 0.5.
        Refinement{"CrossSecondOrderStart", Scheme::cross, Initial::second, {20, 40},
                   {0.025, 0.0125}, 2, 0.15},
        // u_tt is missing from layer 1: the start costs an order.
        Refinement{"CrossFirstOrderStart", Scheme::cross, Initial::first, {20, 40},
                   {0.025, 0.0125}, 1, 0.2},
        // On a fine grid in x the implicit scheme shows its first order in τ.
        Refinement{"ImplicitInTau", Scheme::implicit, Initial::second, {50, 50}, {0.01, 0.005},
                   1, 0.2}),
    [](const ::testing::TestParamInfo<Refinement>& info) { return info.param.name; });

// u = exp(−t)·sin(x + 1) with b, c, e and f, and conditions that mix u_x and
// u at both ends, on [0; 1] up to T = 0.5.
double mixedSolution(double x, double t) { return std::exp(-t) * std::sin(x + 1); }

const BoundaryConditions kMixed{1, 1, "exp(-t)*(cos(1)+sin(1))", 2, 1,
                                "exp(-t)*(2*cos(2)+sin(2))"};
const InitialConditions kMixedStart{"sin(x+1)", "-sin(x+1)", "cos(x+1)", "-sin(x+1)"};

double mixedError(Scheme scheme, Boundary boundary, int n)
{
    const double h = 1.0 / n;
    // The cross scheme at σ = 0.5; the implicit one with τ = h², so that its
    // first order in τ stays below the boundary's.
    const double tau = scheme == Scheme::cross ? 0.5 * h : h * h;
    SchemeObjects objects;
    HyperbolicProblem p;
    fillProblem(p, {1, 0.5, -0.5, 0.5}, "exp(-t)*(2*sin(x+1)-0.5*cos(x+1))", kMixedStart, kMixed,
                1, n, static_cast<int>(std::lround(0.5 / tau)), tau);
    objects.attach(p, scheme, boundary, Initial::second);
    p.solve("log.txt");
    return maxDeviation(p, p.u, mixedSolution);
}

struct BoundaryCase {
    const char* name;
    Scheme scheme;
    Boundary boundary;
    double order;
};

std::ostream& operator<<(std::ostream& out, const BoundaryCase& c) { return out << c.name; }

class MixedBoundaryConvergence : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(MixedBoundaryConvergence, ErrorShrinksAtTheApproximationsOrder)
{
    const BoundaryCase& c = GetParam();
    const double coarse = mixedError(c.scheme, c.boundary, 20);
    const double fine = mixedError(c.scheme, c.boundary, 40);
    EXPECT_TRUE(isNear(observedOrder(coarse, fine), c.order, 0.25))
        << "errors " << coarse << " and " << fine;
}

INSTANTIATE_TEST_SUITE_P(
    Approximations, MixedBoundaryConvergence,
    ::testing::Values(
        BoundaryCase{"CrossTwoPointFirst", Scheme::cross, Boundary::twoPointFirst, 1},
        BoundaryCase{"CrossThreePointSecond", Scheme::cross, Boundary::threePointSecond, 2},
        BoundaryCase{"CrossTwoPointSecond", Scheme::cross, Boundary::twoPointSecond, 2},
        BoundaryCase{"ImplicitTwoPointFirst", Scheme::implicit, Boundary::twoPointFirst, 1},
        BoundaryCase{"ImplicitThreePointSecond", Scheme::implicit, Boundary::threePointSecond, 2},
        BoundaryCase{"ImplicitTwoPointSecond", Scheme::implicit, Boundary::twoPointSecond, 2}),
    [](const ::testing::TestParamInfo<BoundaryCase>& info) { return info.param.name; });

}  // namespace
