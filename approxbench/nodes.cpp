#include "nodes.h"

#include <cmath>
#include <utility>

#include "errors/older_errors.h"

namespace {
bool before(const Point& p, const Point& q)
{
    if (std::fabs(p.x - q.x) > 1e-8)
        return p.x < q.x;
    return p.y < q.y;
}
}  // namespace

void sortNodes(Points& nodes)
{
    // The tolerance makes the comparison no strict weak order, which
    // std::sort needs; an insertion sort is safe with any comparison, and
    // there are at most six nodes.
    for (std::size_t i = 1; i < nodes.size(); ++i)
        for (std::size_t j = i; j > 0 && before(nodes[j], nodes[j - 1]); --j)
            std::swap(nodes[j], nodes[j - 1]);
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i)
        if (std::fabs(nodes[i + 1].x - nodes[i].x) < 1e-8)
            throw EqualPointsException();
}

std::vector<double> sampleAbscissas(const Points& nodes, int count)
{
    std::vector<double> x(static_cast<std::size_t>(count));
    if (nodes.empty())
        return x;
    double first = nodes.front().x;
    double last = nodes.back().x;
    if (nodes.size() == 1) {
        first -= 1;
        last += 1;
    }
    for (int i = 0; i < count; ++i)
        x[static_cast<std::size_t>(i)] = first + i * (last - first) / (count - 1);
    return x;
}
