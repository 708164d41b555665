#pragma once

// Problems filled as the window fills them, and the scheme objects, for the
// numerical tests.

#include <string>

#include "approximations.h"
#include "testing/grid_checks.h"
#include "parabolic_problem.h"
#include "schemes.h"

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
