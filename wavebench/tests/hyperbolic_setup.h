#pragma once

// Problems filled as the window fills them, and the scheme objects, for the
// numerical tests.

#include <string>

#include "approximations.h"
#include "testing/grid_checks.h"
#include "hyperbolic_problem.h"
#include "schemes.h"

struct Coefficients {
    double a, b, c, e;
};

// ψ1, ψ2, ψ1' and ψ1''.
struct InitialConditions {
    std::string psi1, psi2, psi1d, psi1dd;
};

inline void fillProblem(HyperbolicProblem& p, const Coefficients& k, const std::string& f,
                        const InitialConditions& init, const BoundaryConditions& bc, double l,
                        int n, int K, double tau)
{
    p.a = k.a;
    p.b = k.b;
    p.c = k.c;
    p.e = k.e;
    const std::string constants = hyperbolicConstants(k.a, k.b, k.c, k.e);
    p.f = FunctionOfXT(f, constants);
    p.psi1 = FunctionOfX(init.psi1, constants);
    p.psi2 = FunctionOfX(init.psi2, constants);
    p.psi1d = FunctionOfX(init.psi1d, constants);
    p.psi1dd = FunctionOfX(init.psi1dd, constants);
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

enum class Scheme { cross, implicit, unstable };
enum class Boundary { twoPointFirst, threePointSecond, twoPointSecond };
enum class Initial { first, second };

// One object of every scheme and approximation, as the window owns them.
struct SchemeObjects {
    ForwardFiniteDifference forward;
    BackwardFiniteDifference backward;
    UnstableFiniteDifference unstable;
    TwoPointFirstOrder twoPointFirstOrder;
    ThreePointSecondOrder threePointSecondOrder;
    TwoPointSecondOrder twoPointSecondOrder;
    FirstOrder firstOrder;
    SecondOrder secondOrder;

    void attach(HyperbolicProblem& p, Scheme s, Boundary b, Initial i)
    {
        p.setMethod(s == Scheme::cross      ? static_cast<Method&>(forward)
                    : s == Scheme::implicit ? static_cast<Method&>(backward)
                                            : static_cast<Method&>(unstable));
        p.setApproximation(
            b == Boundary::twoPointFirst      ? static_cast<Approximation&>(twoPointFirstOrder)
            : b == Boundary::threePointSecond ? static_cast<Approximation&>(threePointSecondOrder)
                                              : static_cast<Approximation&>(twoPointSecondOrder));
        p.setInitApproximation(i == Initial::first ? static_cast<InitApproximation&>(firstOrder)
                                                   : static_cast<InitApproximation&>(secondOrder));
    }
};
