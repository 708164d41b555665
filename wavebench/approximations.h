#pragma once

// The approximations of wavebench's boundary conditions on the new layer
// (window layer 2), and of its second initial condition on layer 1. φ0, φl
// and f are taken at the new layer's time t.

#include "hyperbolic_problem.h"

// u_x replaced by the one-sided two-point difference, as in heatbench.
class TwoPointFirstOrder : public Approximation {
public:
    void setBoundaryValues(LayerWindow& window, double t) override;
    void setBoundaryRows(TridiagonalMatrix& matrix, std::vector<double>& rhs,
                         const LayerWindow& window, double t) override;
    boundary_rows::Divisors divisors() const override;
};

// u_x replaced by the one-sided three-point difference, as in heatbench.
class ThreePointSecondOrder : public Approximation {
public:
    void setBoundaryValues(LayerWindow& window, double t) override;
    void setBoundaryRows(TridiagonalMatrix& matrix, std::vector<double>& rhs,
                         const LayerWindow& window, double t) override;
    boundary_rows::Divisors divisors() const override;
};

// Second order with two points: u_xx at the boundary taken from the
// equation, with u_tt ≈ (v − 2w1 + w0)/τ² and u_t ≈ (v − w0)/(2τ).
class TwoPointSecondOrder : public Approximation {
public:
    void setBoundaryValues(LayerWindow& window, double t) override;
    void setBoundaryRows(TridiagonalMatrix& matrix, std::vector<double>& rhs,
                         const LayerWindow& window, double t) override;
    boundary_rows::Divisors divisors() const override;
};

// u(x, τ) ≈ ψ1 + τ·ψ2.
class FirstOrder : public InitApproximation {
public:
    void firstLayer(LayerWindow& window) override;
};

// u(x, τ) ≈ ψ1 + τ·ψ2 + τ²/2·u_tt(x, 0), with u_tt(x, 0) taken from the
// equation: a²ψ1'' + bψ1' + cψ1 + f(x, 0) − e·ψ2.
class SecondOrder : public InitApproximation {
public:
    void firstLayer(LayerWindow& window) override;
};
