#pragma once

// The two-dimensional heat problem u_t = a·u_xx + b·u_yy + f(x, y, t) on the
// rectangle [0, lx] × [0, ly] with four mixed boundary conditions
//   α1·u_x + β1·u = φ1(y, t) at x = 0,   α2·u_x + β2·u = φ2(y, t) at x = lx,
//   α3·u_y + β3·u = φ3(x, t) at y = 0,   α4·u_y + β4·u = φ4(x, t) at y = ly,
// and u(x, y, 0) = ψ(x, y), together with its computed grid function. A plain
// value: the window keeps the problem of its last calculation.

#include <vector>

#include "engine/function_of.h"
#include "log/log_file.h"
#include "layer.h"

class Method;

class ParabolicProblem2D {
public:
    // N1 = n nodes along x; hx follows.
    void setN1(int n);
    // N2 = n nodes along y; hy follows.
    void setN2(int n);
    void setLx(double length);
    void setLy(double length);
    // The splitting in use; it is pointed at this problem.
    void setMethod(Method* m);

    // Computes all K layers with the method, then writes every layer to the
    // log: N1 rows of N2 values and an empty line (an empty LogFile writes
    // none). Needs N1 ≥ 3, N2 ≥ 3 and a method. Raises CannotOpenFile before
    // any computation (as the log is opened by the call), SolverBadResult at
    // the first value written that is not finite (the log keeps it),
    // CannotWriteFile, and whatever the tridiagonal solver and the formulas
    // raise.
    void solve(LogFile log);

    bool hasSolution() const { return !u.empty(); }

    double a = 1.0;
    double b = 1.0;
    FunctionOfXYT f;
    FunctionOfXY psi;
    double alpha1 = 0;
    double beta1 = 0;
    FunctionOfYT phi1;
    double alpha2 = 0;
    double beta2 = 0;
    FunctionOfYT phi2;
    double alpha3 = 0;
    double beta3 = 0;
    FunctionOfXT phi3;
    double alpha4 = 0;
    double beta4 = 0;
    FunctionOfXT phi4;
    double lx = 0;
    double ly = 0;
    int N1 = 1;
    int N2 = 1;
    double hx = 0;
    double hy = 0;
    int K = 1;
    double tau = 0;
    Method* method = nullptr;  // not owned
    // u[k][i][j]: the value at x_i = i·hx, y_j = j·hy, t_k = k·τ.
    std::vector<Layer> u;
};
