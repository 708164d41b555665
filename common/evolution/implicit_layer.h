#pragma once

// What the implicit schemes of heatbench and wavebench keep from layer to
// layer: the sources of a layer, its tridiagonal system and the sweep. A
// step allocates nothing, and the sweep of a matrix that does not change
// from layer to layer is worked out once.

#include <cstddef>
#include <vector>

#include "engine/function_of.h"
#include "evolution/node_row.h"
#include "evolution/time_layers.h"
#include "numerics/tridiagonal.h"

class ImplicitLayer {
public:
    // Sizes the system for nodeCount ≥ 3 nodes and evaluates f(x_i, t) at
    // the interior nodes x_i = i·h, into [i] of what it returns.
    const double* sources(FunctionOfXT& f, int nodeCount, double h, double t)
    {
        const std::size_t nodes = static_cast<std::size_t>(nodeCount);
        if (matrix.main.size() != nodes)
            matrix = TridiagonalMatrix(nodeCount);
        rhs.resize(nodes);
        nodeRow.fit(nodeCount, h);
        return nodeRow.along(f, 1, nodes - 1, t);
    }

    // Solves the layer's system: rows 1 … N − 2 are
    // below·v_(i−1) + diagonal·v_i + above·v_(i+1) = rightSide(i), then
    // boundaryRows(matrix, rhs) writes rows 0 and N − 1 and may rewrite rows
    // 1 and N − 2, whose right-hand sides it finds in place. The solution
    // goes into `solution`, whose old storage serves the next layer.
    template <class RightSide, class BoundaryRows>
    void solve(double below, double diagonal, double above, RightSide rightSide,
               BoundaryRows boundaryRows, Layer& solution)
    {
        const std::size_t last = rhs.size() - 1;
        // Every row is written again: the boundary rows may have rewritten
        // rows 1 and N − 2 on the layer before.
        for (std::size_t k = 1; k < last; ++k) {
            matrix.lower[k - 1] = below;
            matrix.main[k] = diagonal;
            matrix.upper[k] = above;
        }
        // The other interior right-hand sides are made as the sweep reaches
        // them, beside its divisions.
        rhs[1] = rightSide(std::size_t{1});
        rhs[last - 1] = rightSide(last - 1);
        boundaryRows(matrix, rhs);
        solver.solve(matrix, rhs, 2, last - 1, rightSide);
        solution.swap(rhs);
    }

private:
    NodeRow nodeRow;
    TridiagonalMatrix matrix{0};
    Layer rhs;
    RepeatedTridiagonalSolver solver;
};
