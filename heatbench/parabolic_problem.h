#pragma once

// The one-dimensional parabolic problem
//   u_t = a·u_xx + b·u_x + c·u + f(x, t),  x ∈ [0; l],  t ∈ [0; T],
//   α·u_x(0, t) + β·u(0, t) = φ0(t),  γ·u_x(l, t) + δ·u(l, t) = φl(t),
//   u(x, 0) = ψ(x),
// on a uniform grid of nodeCount nodes and layerCount time layers, and the
// two interfaces its schemes and boundary approximations implement.

#include <string>
#include <vector>

#include "engine/function_of.h"
#include "evolution/boundary_rows.h"
#include "evolution/time_grid.h"
#include "evolution/time_layers.h"
#include "numerics/tridiagonal.h"

class ParabolicProblem;

// A difference scheme: computes one time layer from the previous one.
class Method {
public:
    // previous holds u at t − τ; every value of next is written for time t.
    virtual void step(const Layer& previous, Layer& next, int nodeCount, double t) = 0;
    // An explicit scheme divides the boundary values of every layer by the
    // approximation's divisors; an implicit one leaves them to the
    // tridiagonal solver.
    virtual bool isExplicit() const { return false; }

    ParabolicProblem* problem = nullptr;  // not owned

protected:
    Method() = default;
    Method(const Method&) = default;
    Method& operator=(const Method&) = default;
    ~Method() = default;  // never deleted through a base pointer
};

// An approximation of the two boundary conditions.
class Approximation {
public:
    // The explicit scheme has written the interior nodes of next; this
    // stores next[0] and next[nodeCount − 1].
    virtual void setBoundaryValues(const Layer& previous, Layer& next, int nodeCount,
                                   double t) = 0;
    // The implicit schemes have filled the interior rows; this fills rows 0
    // and nodeCount − 1 and their right-hand sides, and may rewrite rows 1
    // and nodeCount − 2.
    virtual void setBoundaryRows(TridiagonalMatrix& matrix, std::vector<double>& rhs,
                                 const Layer& previous, double t) = 0;
    // What setBoundaryValues divides the two boundary values by.
    virtual boundary_rows::Divisors divisors() const = 0;

    ParabolicProblem* problem = nullptr;  // not owned

protected:
    Approximation() = default;
    Approximation(const Approximation&) = default;
    Approximation& operator=(const Approximation&) = default;
    ~Approximation() = default;
};

// The grid and its setters come from TimeGrid.
class ParabolicProblem : public TimeGrid {
public:
    void setMethod(Method& m);
    void setApproximation(Approximation& a);

    // With an explicit scheme, refuses a boundary divisor of the
    // approximation that is zero up to rounding (IncorrectBoundaryConditions)
    // before any row is written. Computes layer 0 from ψ and every further
    // layer by the method, one log row per layer, and closes the log
    // (CannotWriteFile if it is not whole). The log is opened by the call,
    // from a path or the window's LogName (CannotOpenFile); an empty LogFile
    // writes none. A layer holding a value that is not a number or is
    // infinite does not stop the march: the whole log is written, then
    // SolverBadResult.
    void solve(LogFile logFile);

    double a = 0, b = 0, c = 0;
    FunctionOfXT f;
    FunctionOfX psi;
    double alpha = 0, beta = 0;
    FunctionOfT phi0;
    double gamma = 0, delta = 0;
    FunctionOfT phiL;
    Method* method = nullptr;
    Approximation* approximation = nullptr;
    Layers u;  // u[k][i] ≈ u(i·h, k·τ)
};

// The constants text that every formula of the problem is built with.
std::string parabolicConstants(double a, double b, double c);
