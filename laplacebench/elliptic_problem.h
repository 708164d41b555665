#pragma once

// The elliptic problem
//   u_xx + u_yy + bx·u_x + by·u_y + c·u + f(x, y) = 0  on [0, lx] × [0, ly]
// with the mixed conditions
//   α1·u_x(0, y)  + β1·u(0, y)  = φ1(y),   α2·u_x(lx, y) + β2·u(lx, y) = φ2(y),
//   α3·u_y(x, 0)  + β3·u(x, 0)  = φ3(x),   α4·u_y(x, ly) + β4·u(x, ly) = φ4(x),
// solved iteratively from zero on an N1 × N2 grid of nodes. A plain value:
// the window keeps a copy of the last solved problem, solution included.

#include <limits>
#include <vector>

#include "engine/function_of.h"
#include "log/log_file.h"

class Method;

// u[i][j] is the value at x_i = i·hx, y_j = j·hy: N1 rows of N2 values.
using GridFunction = std::vector<std::vector<double>>;

class EllipticProblem {
public:
    // Node counts (steps + 1). Each also sets its step from the current side
    // and, once both counts are known, the iteration limit
    // ⌊3500000 / (N1 − 1) / (N2 − 1)⌋, so a finer grid gets fewer sweeps.
    void setN1(int n);
    void setN2(int n);
    void setLx(double x);
    void setLy(double y);
    // Points the method at this problem as well.
    void setMethod(Method* m);

    // Iterates from zero until the largest change of a node falls below eps,
    // sets the corners and writes u to the log, one line per row (an empty
    // LogFile writes none). Needs N1 ≥ 3 and N2 ≥ 3: the boundary formulas
    // reach two nodes inward. Raises CannotOpenFile (as the log is opened by
    // the call), MaxItersCountAchieved, SolverBadResult, CannotWriteFile and
    // the formula errors of the adapters.
    void solve(LogFile log);

    int maxIterations = 35000;
    double bx = 0;
    double by = 0;
    double c = 0;
    FunctionOfXY f;
    double alpha1 = 0;
    double beta1 = 0;
    double alpha2 = 0;
    double beta2 = 0;
    FunctionOfY phi1;
    FunctionOfY phi2;
    double alpha3 = 0;
    double beta3 = 0;
    double alpha4 = 0;
    double beta4 = 0;
    FunctionOfX phi3;
    FunctionOfX phi4;
    double lx = 1.0;
    double ly = 1.0;
    int N1 = 1;
    int N2 = 1;
    double hx = std::numeric_limits<double>::infinity();
    double hy = std::numeric_limits<double>::infinity();
    Method* method = nullptr;  // not owned
    double omega = 1.0;
    double eps = 1e-5;
    GridFunction u;
    long long iterations = 0;  // the sweeps the last solve took
};
