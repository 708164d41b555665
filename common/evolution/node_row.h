#pragma once

// The nodes x_i = i·h of a layer, kept across the layers of a march, and a
// formula of x and t evaluated along them in one call: a layer's sources or
// the analytic solution on a layer.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/function_of.h"

class NodeRow {
public:
    // x_i = i·h for i < nodeCount; worked out anew only when the grid changed.
    void fit(int nodeCount, double h);
    // f(x_i, t) for first ≤ i < end, node after node, into [i] of what it
    // returns: the values the point calls give, and the first node that
    // fails throws what its call throws. They stay until the next call.
    const double* along(FunctionOfXT& f, std::size_t first, std::size_t end, double t)
    {
        f.alongX(x.data() + first, end - first, t, value.data() + first);
        return value.data();
    }

private:
    std::vector<double> x;
    std::vector<double> value;
    std::uint64_t stepBits = 0;
};
