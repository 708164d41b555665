#pragma once

// The one-dimensional hyperbolic problem
//   u_tt + e·u_t = a²·u_xx + b·u_x + c·u + f(x, t),  x ∈ [0; l],  t ∈ [0; T],
//   α·u_x(0, t) + β·u(0, t) = φ0(t),  γ·u_x(l, t) + δ·u(l, t) = φl(t),
//   u(x, 0) = ψ1(x),  u_t(x, 0) = ψ2(x),
// on a uniform grid, marched through a window of three working layers, and
// the three interfaces of its schemes, boundary and initial approximations.

#include <array>
#include <string>
#include <vector>

#include "engine/function_of.h"
#include "evolution/boundary_rows.h"
#include "evolution/time_grid.h"
#include "evolution/time_layers.h"
#include "numerics/tridiagonal.h"

class HyperbolicProblem;

// Before each step: u^{n−1}, u^n and the layer to compute, u^{n+1}. Layer 2
// keeps the last computed layer until a step writes it again.
using LayerWindow = std::array<Layer, 3>;

// A difference scheme: window layer 2 for time t from layers 0 and 1.
class Method {
public:
    virtual void step(LayerWindow& window, double t) = 0;
    // An explicit scheme divides the boundary values of every layer by the
    // approximation's divisors; an implicit one leaves them to the
    // tridiagonal solver.
    virtual bool isExplicit() const { return false; }

    HyperbolicProblem* problem = nullptr;  // not owned

protected:
    Method() = default;
    Method(const Method&) = default;
    Method& operator=(const Method&) = default;
    ~Method() = default;  // never deleted through a base pointer
};

// An approximation of the two boundary conditions on window layer 2.
class Approximation {
public:
    // After an explicit step: nodes 0 and nodeCount − 1 of layer 2.
    virtual void setBoundaryValues(LayerWindow& window, double t) = 0;
    // The boundary rows of an implicit step's system; the three-point
    // approximation also rewrites rows 1 and nodeCount − 2.
    virtual void setBoundaryRows(TridiagonalMatrix& matrix, std::vector<double>& rhs,
                                 const LayerWindow& window, double t) = 0;
    // What setBoundaryValues divides the two boundary values by.
    virtual boundary_rows::Divisors divisors() const = 0;

    HyperbolicProblem* problem = nullptr;  // not owned

protected:
    Approximation() = default;
    Approximation(const Approximation&) = default;
    Approximation& operator=(const Approximation&) = default;
    ~Approximation() = default;
};

// An approximation of the second initial condition: window layer 1 (time τ)
// from layer 0.
class InitApproximation {
public:
    virtual void firstLayer(LayerWindow& window) = 0;

    HyperbolicProblem* problem = nullptr;  // not owned

protected:
    InitApproximation() = default;
    InitApproximation(const InitApproximation&) = default;
    InitApproximation& operator=(const InitApproximation&) = default;
    ~InitApproximation() = default;
};

// The grid and its setters come from TimeGrid.
class HyperbolicProblem : public TimeGrid {
public:
    void setMethod(Method& m);
    void setApproximation(Approximation& a);
    void setInitApproximation(InitApproximation& a);

    // With an explicit scheme, refuses a boundary divisor of the
    // approximation that is zero up to rounding (IncorrectBoundaryConditions)
    // before any row is written. Layer 0 from ψ1, layer 1 from the initial
    // approximation, every further layer by the method, one log row per
    // layer; closes the log (CannotWriteFile if it is not whole). The log is
    // opened by the call, from a path or the window's LogName
    // (CannotOpenFile); an empty LogFile writes none. A layer holding a value
    // that is not a
    // number or is infinite does not stop the march: the whole log is
    // written, then SolverBadResult.
    void solve(LogFile logFile);

    double a = 0, b = 0, c = 0, e = 0;  // the equation uses a²
    FunctionOfXT f;
    FunctionOfX psi1;    // u(x, 0)
    FunctionOfX psi2;    // u_t(x, 0)
    FunctionOfX psi1d;   // ψ1'(x), as the user typed it
    FunctionOfX psi1dd;  // ψ1''(x), as the user typed it
    double alpha = 0, beta = 0;
    FunctionOfT phi0;
    double gamma = 0, delta = 0;
    FunctionOfT phiL;
    Method* method = nullptr;
    Approximation* approximation = nullptr;
    InitApproximation* initApproximation = nullptr;
    Layers u;  // u[k][i] ≈ u(i·h, k·τ)
};

// The constants text that every formula of the problem is built with.
std::string hyperbolicConstants(double a, double b, double c, double e);
