#pragma once

// The problem typed into the odebench window, solvable by any of its five
// methods at any step: the calculation solves it at h and 2h for the
// Runge–Romberg estimate, the order study at three steps for each method.

#include <string>

#include "numerics/linalg.h"

// A solution at step h with its Runge–Romberg error estimate against 2h:
// node i at start + i·step.
struct OdeSolution {
    Vector values;
    Vector estimate;
    double start = 0;
    double step = 0;
};

struct OdeTask {
    // y'' = F(x, y, y') as the solvers' system: the Cauchy form
    // −p·z − q·y − f, divided by r for the boundary-value methods.
    std::string system;
    std::string R, P, Q, F0;
    double a = 0, b = 0;
    Vector initial{0, 0};
    // α·y'(a) + β·y(a) = y0, γ·y'(b) + δ·y(b) = y1.
    double alpha = 0, beta = 0, gamma = 0, delta = 0, y0 = 0, y1 = 0;
    double eps = 0;  // the shooting method's tolerance

    // 0 Euler, 1 Runge–Kutta, 2 Adams, 3 shooting, 4 finite differences:
    // y at a, a + h, …
    Vector solve(int method, double h) const;
    // The solution at h, its error estimated from the one at 2h;
    // SolverBadResult where either holds a value that is not finite.
    OdeSolution solveWithEstimate(int method, double h) const;
};

// The order of each method as implemented.
int methodOrder(int method);
