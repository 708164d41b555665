// Observed orders of accuracy of the schemes and boundary approximations
// against problems with known solutions, as the grid is refined.

#include <cmath>
#include <ostream>

#include <gtest/gtest.h>

#include "testing/numeric_checks.h"
#include "parabolic_setup.h"

namespace {

const double kPi = 3.141592653589793;

// u = exp(−π²t)·sin(πx): a = 1, f = 0, u = 0 at both ends.
double decayingSine(double x, double t) { return std::exp(-kPi * kPi * t) * std::sin(kPi * x); }

const BoundaryConditions kDirichlet{0, 1, "0", 0, 1, "0"};

struct Refinement {
    const char* name;
    double theta;
    int n[2];
    double tau[2];
    double ratio;  // of the steps that set the expected order
    double order;
};

std::ostream& operator<<(std::ostream& out, const Refinement& r) { return out << r.name; }

class DirichletConvergence : public ::testing::TestWithParam<Refinement> {};

double dirichletError(double theta, int n, double tau, double T)
{
    SchemeObjects objects;
    ParabolicProblem p;
    fillProblem(p, 1, 0, 0, "0", "sin(pi*x)", kDirichlet, 1, n,
                static_cast<int>(std::lround(T / tau)), tau);
    p.setApproximation(objects.approximation(21));
    p.setMethod(objects.scheme(theta));
    p.solve("log.txt");
    return maxDeviation(p, p.u, decayingSine);
}

TEST_P(DirichletConvergence, ErrorShrinksAtTheSchemesOrder)
{
    const Refinement& r = GetParam();
    const double coarse = dirichletError(r.theta, r.n[0], r.tau[0], 0.1);
    const double fine = dirichletError(r.theta, r.n[1], r.tau[1], 0.1);
    EXPECT_TRUE(isNear(observedOrder(coarse, fine, r.ratio), r.order, 0.15))
        << "errors " << coarse << " and " << fine;
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, DirichletConvergence,
    ::testing::Values(
        // h halved and τ quartered: the error falls about four times.
        Refinement{"Explicit", kExplicit, {10, 20}, {0.0025, 0.000625}, 2, 2},
        // h and τ halved: about four times as well.
        Refinement{"CrankNicolson", kCrankNicolson, {10, 20}, {0.01, 0.005}, 2, 2},
        // On a fine grid in x the implicit scheme shows its first order in τ.
        Refinement{"Implicit", kImplicit, {40, 40}, {0.01, 0.005}, 2, 1}),
    [](const ::testing::TestParamInfo<Refinement>& info) { return info.param.name; });

// u = exp(−t)·sin(x + 1) with b, c and f, and conditions that mix u_x and u
// at both ends, on [0; 1] up to T = 0.2.
double mixedSolution(double x, double t) { return std::exp(-t) * std::sin(x + 1); }

const BoundaryConditions kMixed{1, 1, "exp(-t)*(cos(1)+sin(1))", 2, 1,
                                "exp(-t)*(2*cos(2)+sin(2))"};

double mixedError(double theta, int approximation, int n)
{
    // τ = 0.4·h² keeps the explicit scheme stable and the time error below
    // the boundary's.
    const double h = 1.0 / n;
    const double tau = 0.4 * h * h;
    SchemeObjects objects;
    ParabolicProblem p;
    fillProblem(p, 1, 0.5, -0.5, "0.5*exp(-t)*(sin(x+1)-cos(x+1))", "sin(x+1)", kMixed, 1, n,
                static_cast<int>(std::lround(0.2 / tau)), tau);
    p.setApproximation(objects.approximation(approximation));
    p.setMethod(objects.scheme(theta));
    p.solve("log.txt");
    return maxDeviation(p, p.u, mixedSolution);
}

struct BoundaryCase {
    const char* name;
    double theta;
    int approximation;
    double order;
};

std::ostream& operator<<(std::ostream& out, const BoundaryCase& c) { return out << c.name; }

class MixedBoundaryConvergence : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(MixedBoundaryConvergence, ErrorShrinksAtTheApproximationsOrder)
{
    const BoundaryCase& c = GetParam();
    const double coarse = mixedError(c.theta, c.approximation, 20);
    const double fine = mixedError(c.theta, c.approximation, 40);
    EXPECT_TRUE(isNear(observedOrder(coarse, fine), c.order, 0.2))
        << "errors " << coarse << " and " << fine;
}

INSTANTIATE_TEST_SUITE_P(
    Approximations, MixedBoundaryConvergence,
    ::testing::Values(BoundaryCase{"ExplicitTwoPointFirst", kExplicit, 21, 1},
                      BoundaryCase{"ExplicitThreePointSecond", kExplicit, 32, 2},
                      BoundaryCase{"ExplicitTwoPointSecond", kExplicit, 22, 2},
                      BoundaryCase{"ImplicitTwoPointFirst", kImplicit, 21, 1},
                      BoundaryCase{"ImplicitThreePointSecond", kImplicit, 32, 2},
                      BoundaryCase{"ImplicitTwoPointSecond", kImplicit, 22, 2},
                      BoundaryCase{"CrankNicolsonTwoPointFirst", kCrankNicolson, 21, 1},
                      BoundaryCase{"CrankNicolsonThreePointSecond", kCrankNicolson, 32, 2},
                      BoundaryCase{"CrankNicolsonTwoPointSecond", kCrankNicolson, 22, 2}),
    [](const ::testing::TestParamInfo<BoundaryCase>& info) { return info.param.name; });

}  // namespace
