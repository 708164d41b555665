#pragma once

// The two iterative methods of the elliptic problem. Both sweep the grid in
// the same order with the same formulas: the three-point one-sided conditions
// on the four sides and the five-point stencil inside, relaxed by ω; they
// differ only in which iterate the formulas read. The window owns one object
// of each by value.

#include "elliptic_problem.h"

class Method {
public:
    // One sweep: writes every node but the four corners into next.
    virtual void iterate(GridFunction& next, const GridFunction& previous) = 0;
    // The corners, from the conditions at x = 0 and x = lx with the final
    // values of the sides.
    void fillCorners(GridFunction& u);

    EllipticProblem* problem = nullptr;  // set by EllipticProblem::setMethod

protected:
    Method() = default;
    Method(const Method&) = default;
    Method& operator=(const Method&) = default;
    ~Method() = default;  // never deleted through a base pointer

    // The sweep with the neighbours read from `read`; the relaxation always
    // blends with `previous`.
    void sweep(GridFunction& next, const GridFunction& read, const GridFunction& previous);
};

// Every node of a sweep from the previous iterate only.
class LiebmannMethod final : public Method {
public:
    void iterate(GridFunction& next, const GridFunction& previous) override;
};

// Nodes updated in place: those visited earlier in the sweep contribute
// their new values.
class SeidelMethod final : public Method {
public:
    void iterate(GridFunction& next, const GridFunction& previous) override;
};
