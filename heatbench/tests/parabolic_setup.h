#pragma once

// Problems with known solutions for the numerical tests, and the largest
// deviation of a computed grid from such a solution.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "approximations.h"
#include "parabolic_problem.h"
#include "schemes.h"

struct BoundaryConditions {
    double alpha, beta;
    std::string phi0;
    double gamma, delta;
    std::string phiL;
};

// Fills a problem the way the window does: coefficients, formulas, boundary
// conditions, then the grid setters in the window's order.
inline void fillProblem(ParabolicProblem& p, double a, double b, double c, const std::string& f,
                        const std::string& psi, const BoundaryConditions& bc, double l, int n,
                        int K, double tau)
{
    p.a = a;
    p.b = b;
    p.c = c;
    const std::string constants = parabolicConstants(a, b, c);
    p.f = FunctionOfXT(f, constants);
    p.psi = FunctionOfX(psi, constants);
    p.alpha = bc.alpha;
    p.beta = bc.beta;
    p.phi0 = FunctionOfT(bc.phi0, constants);
    p.gamma = bc.gamma;
    p.delta = bc.delta;
    p.phiL = FunctionOfT(bc.phiL, constants);
    p.setLayerCount(K + 1);
    p.setNodeCount(n + 1);
    p.setLength(l);
    p.setTau(tau);
}

using Exact = std::function<double(double x, double t)>;

// The largest |u[k][i] − u(i·h, k·τ)| over the whole grid.
inline double maxDeviation(const ParabolicProblem& p, const Exact& exact)
{
    double e = 0;
    for (int k = 0; k < p.layerCount; ++k)
        for (int i = 0; i < p.nodeCount; ++i)
            e = std::max(e, std::fabs(p.u[static_cast<std::size_t>(k)][static_cast<std::size_t>(i)] -
                                      exact(i * p.h, k * p.tau)));
    return e;
}

// One object of every scheme and approximation, as the window owns them.
struct SchemeObjects {
    ForwardFiniteDifference forward;
    BackwardFiniteDifference backward;
    TwoPointFirstOrder twoPointFirstOrder;
    ThreePointSecondOrder threePointSecondOrder;
    TwoPointSecondOrder twoPointSecondOrder;

    // theta < 0 selects the explicit scheme.
    Method& scheme(double theta)
    {
        if (theta < 0)
            return forward;
        backward.setTheta(theta);
        return backward;
    }
    Approximation& approximation(int which)
    {
        switch (which) {
        case 21: return twoPointFirstOrder;
        case 32: return threePointSecondOrder;
        default: return twoPointSecondOrder;
        }
    }
};

constexpr double kExplicit = -1;
constexpr double kImplicit = 1;
constexpr double kCrankNicolson = 0.5;
