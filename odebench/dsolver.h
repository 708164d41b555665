#pragma once

// The solvers of odebench.
//
// Cauchy problem y'' + p·y' + q·y + f = 0, y(a) = y0, y'(a) = y01, as the
// system y' = z, z' = F(x, y, z): Euler, classical Runge–Kutta and four-step
// Adams–Bashforth on the grid x_0 = a, x_{k+1} = x_k + h (an accumulated
// sum), stepping from x_k while x_k ≤ b − h + 1e-8, so the grid ends before b
// when b − a is not a multiple of h.
//
// Boundary-value problem r·y'' + p·y' + q·y + f = 0,
// α·y(a) + β·y'(a) = y0, δ·y(b) + γ·y'(b) = y1: shooting (Runge–Kutta plus a
// secant iteration on the missing initial value) and finite differences of
// second order.
//
// Every solver returns the y values at its nodes, x_0 first. The function
// objects are taken by value: each call works on its own compiled formulas.

#include <vector>

#include "band_matrix.h"
#include "numerics/linalg.h"
#include "solver.h"

// Evaluation errors propagate.
Vector eulerSolve(OdeSystem F, const Vector& initial, double a, double b, double h);

// The states (y, z) at every node. A step whose evaluation fails (any
// exception) is degraded to the weighted mean of the k's computed before the
// failure, or to the previous step's increment when k1 fails; nothing
// escapes.
std::vector<Vector> rungeKuttaStates(OdeSystem F, const Vector& initial, double a, double b,
                                     double h);
Vector rungeKuttaSolve(OdeSystem F, const Vector& initial, double a, double b, double h);

// Started by Runge–Kutta on [a; min(b, a + 3h)]; evaluation errors of the
// Adams steps propagate.
Vector adamsSolve(OdeSystem F, const Vector& initial, double a, double b, double h);

// E_i = (coarse_⌊i/2⌋ − fine_i) / ((H/h)^order − 1), one per fine node.
Vector rungeRombergEstimate(const Vector& fine, const Vector& coarse, double h, double H,
                            int order);

// The secant iteration stops as soon as |φ(y, y')| < eps at the last node;
// MaxItersCountAchieved after this many integrations.
constexpr int shootingIntegrationLimit = 10000;

// g turns the free parameter η into the missing initial value: with
// betaIsZero the start state is (g(η), η), otherwise (η, g(η)). φ is the
// residual of the right condition at the last node. The first two
// integrations use η = 1 and η = 2, the later ones secant steps; `etas`, if
// given, receives the η of every integration.
Vector shootingSolve(OdeSystem F, FunctionOfX g, FunctionOfYZ phi, double a, double b, double h,
                     double eps, bool betaIsZero, std::vector<double>* etas = nullptr);

// The finite-difference system: n = ⌊(b − a)/h + 1e-8⌋ + 1 nodes
// x_i = i·h + a; rows 0 and n − 1 are the boundary conditions with one-sided
// second-order differences (three entries each), the others central
// differences multiplied by h². m is −f. LargeStepException for n ≤ 2.
struct FiniteDifferenceSystem {
    BandMatrix matrix;
    Vector rhs;
};
FiniteDifferenceSystem finiteDifferenceSystem(FunctionOfX r, FunctionOfX p, FunctionOfX q,
                                              FunctionOfX m, double alpha, double beta,
                                              double y0, double delta, double gamma, double y1,
                                              double a, double b, double h);

// The system above solved by Gaussian elimination with partial pivoting on
// its band (MatrixIsSingular as in the dense solveLUP).
Vector finiteDifferenceSolve(FunctionOfX r, FunctionOfX p, FunctionOfX q, FunctionOfX m,
                             double alpha, double beta, double y0, double delta, double gamma,
                             double y1, double a, double b, double h);
