#include "evolution/time_layers.h"

#include <algorithm>
#include <cmath>

#include "evolution/node_row.h"
#include "numerics/finite_values.h"

bool isFiniteLayer(const Layer& layer)
{
    return allFinite(layer);
}

CurvePoints analyticLayer(FunctionOfXT& U, int nodeCount, double h, double t)
{
    const std::size_t nodes = static_cast<std::size_t>(nodeCount);
    CurvePoints points{std::vector<double>(nodes), std::vector<double>(nodes)};
    for (std::size_t i = 0; i < nodes; ++i)
        points.x[i] = static_cast<double>(i) * h;
    U.alongX(points.x.data(), nodes, t, points.y.data());
    return points;
}

namespace {
// The largest |numerical[i] − exact[i]|, a NaN difference passed over, and 0
// for none. Every difference is +0.0 or more (fabs), or NaN, so the largest
// is one value whichever way the maxima are taken: four running maxima over
// every fourth node give the same bits as one over all, without each
// comparison waiting for the one before.
double largestDeviation(const double* numerical, const double* exact, std::size_t nodes)
{
    double e[4] = {0, 0, 0, 0};
    std::size_t i = 0;
    for (; i + 4 <= nodes; i += 4)
        for (std::size_t j = 0; j < 4; ++j)
            e[j] = std::max(e[j], std::fabs(numerical[i + j] - exact[i + j]));
    for (; i < nodes; ++i)
        e[0] = std::max(e[0], std::fabs(numerical[i] - exact[i]));
    return std::max(std::max(e[0], e[1]), std::max(e[2], e[3]));
}
}  // namespace

CurvePoints maxErrorByLayer(FunctionOfXT& U, const Layers& u, int nodeCount, double h,
                            double tau)
{
    const std::size_t layers = u.size();
    const std::size_t nodes = static_cast<std::size_t>(nodeCount);
    CurvePoints points{std::vector<double>(layers), std::vector<double>(layers)};
    NodeRow row;
    row.fit(nodeCount, h);
    for (std::size_t m = 0; m < layers; ++m) {
        const double t = static_cast<double>(m) * tau;
        // The whole layer of U first: a failing node still fails before this
        // layer's deviation is looked at.
        const double* exact = row.along(U, 0, nodes, t);
        const double e = largestDeviation(u[m].data(), exact, nodes);
        if (!isFinite(e))
            throw SolverBadResult();
        points.x[m] = t;
        points.y[m] = e;
    }
    return points;
}
