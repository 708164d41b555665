#pragma once

// The two splittings of a time step of the two-dimensional heat problem into
// one-dimensional implicit steps, first along x, then along y. Every step is
// a family of tridiagonal systems; every boundary condition is approximated
// by the two-point first-order difference.

class Layer;
class ParabolicProblem2D;

class Method {
public:
    // Fills the new layer from the previous one (a copy, only read) at time t.
    virtual void step(Layer& next, const Layer& previous, double t) = 0;

    ParabolicProblem2D* problem = nullptr;  // set by ParabolicProblem2D::setMethod

protected:
    Method() = default;
    Method(const Method&) = default;
    Method& operator=(const Method&) = default;
    ~Method() = default;  // the window owns each method by value
};

// Peaceman-Rachford: half a step implicit in x and explicit in y over the
// interior columns, then half a step implicit in y and explicit in x over the
// interior rows; the rest of the boundary comes from the first half step and
// the corners from the x conditions.
class AlternativeDirectionsMethod final : public Method {
public:
    void step(Layer& next, const Layer& previous, double t) override;
    // The four corners at the given time from conditions 1 and 2 and the new
    // values next to them.
    void fillCorners(Layer& next, double time);
};

// Locally one-dimensional: a full implicit step in x over every column, then
// one in y over every row, each carrying half of the source term.
class FractionalStepsMethod final : public Method {
public:
    void step(Layer& next, const Layer& previous, double t) override;
};
