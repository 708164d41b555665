#pragma once

// The two splittings of a time step of the two-dimensional heat problem into
// one-dimensional implicit steps, first along x, then along y. Every step is
// a family of tridiagonal systems; every boundary condition is approximated
// by the two-point first-order difference.

#include <optional>
#include <vector>

#include "layer.h"
#include "numerics/tridiagonal.h"

class ParabolicProblem2D;

class Method {
public:
    // Called by ParabolicProblem2D::solve before the first step of every
    // calculation: what stays the same from step to step (the matrices, the
    // node coordinates) is worked out anew from the problem.
    virtual void start() = 0;
    // Fills the new layer from the previous one (only read) at time t.
    virtual void step(Layer& next, const Layer& previous, double t) = 0;

    ParabolicProblem2D* problem = nullptr;  // set by ParabolicProblem2D::setMethod

protected:
    Method() : systemX(0), systemY(0) {}
    Method(const Method&) = default;
    Method& operator=(const Method&) = default;
    ~Method() = default;  // the window owns each method by value

    // The matrices of every system along x and along y with the given
    // interior coefficients, the node coordinates, and room for a line of
    // sources; the sweeps are forgotten.
    void prepare(double offX, double mainX, double offY, double mainY);
    // The sweep of a direction, worked out the first time it is asked for in
    // a calculation: right after the formulas of the first system of the
    // first step, which is where a singular matrix is reported.
    const TridiagonalSweep& sweepAlongX();
    const TridiagonalSweep& sweepAlongY();

    std::vector<double> xs;       // xs[i] = i·hx
    std::vector<double> ys;       // ys[j] = j·hy
    std::vector<double> sources;  // f along one line of nodes, indexed as the line

private:
    TridiagonalMatrix systemX;
    TridiagonalMatrix systemY;
    std::optional<TridiagonalSweep> sweepX;
    std::optional<TridiagonalSweep> sweepY;
};

// Peaceman-Rachford: half a step implicit in x and explicit in y over the
// interior columns, then half a step implicit in y and explicit in x over the
// interior rows; the rest of the boundary comes from the first half step and
// the corners from the x conditions.
class AlternativeDirectionsMethod final : public Method {
public:
    void start() override;
    void step(Layer& next, const Layer& previous, double t) override;
    // The four corners at the given time from conditions 1 and 2 and the new
    // values next to them.
    void fillCorners(Layer& next, double time);

private:
    Layer intermediate;  // the values v between the two half steps
};

// Locally one-dimensional: a full implicit step in x over every column, then
// one in y over every row, each carrying half of the source term.
class FractionalStepsMethod final : public Method {
public:
    void start() override;
    void step(Layer& next, const Layer& previous, double t) override;
};
