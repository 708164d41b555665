#pragma once

// The three approximations of heatbench's boundary conditions. Each serves
// the explicit scheme (the two boundary values of a layer whose interior is
// computed) and the implicit ones (the boundary rows of the layer's
// tridiagonal system). φ0, φl and f are taken at the new layer's time t.

#include "parabolic_problem.h"

// u_x replaced by the one-sided two-point difference.
class TwoPointFirstOrder : public Approximation {
public:
    void setBoundaryValues(const Layer& previous, Layer& next, int nodeCount, double t) override;
    void setBoundaryRows(TridiagonalMatrix& matrix, std::vector<double>& rhs,
                         const Layer& previous, double t) override;
    boundary_rows::Divisors divisors() const override;
};

// u_x replaced by the one-sided three-point difference.
class ThreePointSecondOrder : public Approximation {
public:
    void setBoundaryValues(const Layer& previous, Layer& next, int nodeCount, double t) override;
    void setBoundaryRows(TridiagonalMatrix& matrix, std::vector<double>& rhs,
                         const Layer& previous, double t) override;
    boundary_rows::Divisors divisors() const override;
};

// Second order with two points: u_xx at the boundary is taken from the
// equation itself, with u_t ≈ (v − u)/τ at the boundary node.
class TwoPointSecondOrder : public Approximation {
public:
    void setBoundaryValues(const Layer& previous, Layer& next, int nodeCount, double t) override;
    void setBoundaryRows(TridiagonalMatrix& matrix, std::vector<double>& rhs,
                         const Layer& previous, double t) override;
    boundary_rows::Divisors divisors() const override;
};
