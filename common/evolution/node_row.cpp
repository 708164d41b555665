#include "evolution/node_row.h"

#include <cstring>

void NodeRow::fit(int nodeCount, double h)
{
    const std::size_t nodes = nodeCount > 0 ? static_cast<std::size_t>(nodeCount) : 0;
    std::uint64_t bits;
    std::memcpy(&bits, &h, sizeof bits);
    if (nodes == x.size() && bits == stepBits)
        return;
    x.resize(nodes);
    value.resize(nodes);
    for (std::size_t i = 0; i < nodes; ++i)
        x[i] = static_cast<double>(i) * h;
    stepBits = bits;
}
