#pragma once

// The two iterative methods of the elliptic problem. Both sweep the grid in
// the same order with the same formulas: the three-point one-sided conditions
// on the four sides and the five-point stencil inside, relaxed by ω; they
// differ only in which iterate the formulas read. The window owns one object
// of each by value.

#include <vector>

#include "elliptic_problem.h"

class Method {
public:
    // One sweep: writes every node but the four corners into next.
    virtual void iterate(GridFunction& next, const GridFunction& previous) = 0;
    // The corners, from the conditions at x = 0 and x = lx with the final
    // values of the sides.
    void fillCorners(GridFunction& u);
    // Forgets the node values of the last calculation; the problem calls it
    // when it is given the method and when a solve begins and ends. A method
    // that sweeps through another one passes it on.
    virtual void forgetNodeValues();

    EllipticProblem* problem = nullptr;  // set by EllipticProblem::setMethod

protected:
    Method() = default;
    Method(const Method&) = default;
    Method& operator=(const Method&) = default;
    ~Method() = default;  // never deleted through a base pointer

    // The sweep with the neighbours read from `read`; the relaxation always
    // blends with `previous`.
    void sweep(GridFunction& next, const GridFunction& read, const GridFunction& previous);

private:
    // f and φ1 … φ4 depend on the node alone, yet a sweep needs each of them
    // at every node: the first sweep of a calculation evaluates them in its
    // own order and keeps them, the later sweeps read them back.
    struct NodeValues {
        std::vector<double> left, right;   // φ1, φ2 at y_j, j = 1 … N2 − 2
        std::vector<double> bottom, top;   // φ3, φ4 at x_i, i = 1 … N1 − 2
        std::vector<double> source;        // f at the inner nodes, row by row
        bool kept = false;
    };
    template <bool evaluate>
    void sweepWith(GridFunction& next, const GridFunction& read, const GridFunction& previous);

    NodeValues nodeValues;
};

// While it lives, the method's node values belong to one calculation.
class NodeValuesOfOneSolve {
public:
    explicit NodeValuesOfOneSolve(Method& m) : method(m) { method.forgetNodeValues(); }
    ~NodeValuesOfOneSolve() { method.forgetNodeValues(); }
    NodeValuesOfOneSolve(const NodeValuesOfOneSolve&) = delete;
    NodeValuesOfOneSolve& operator=(const NodeValuesOfOneSolve&) = delete;

private:
    Method& method;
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
