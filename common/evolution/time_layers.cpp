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
        const double* numerical = u[m].data();
        double e = 0;
        for (std::size_t i = 0; i < nodes; ++i)
            e = std::max(e, std::fabs(numerical[i] - exact[i]));
        if (!isFinite(e))
            throw SolverBadResult();
        points.x[m] = t;
        points.y[m] = e;
    }
    return points;
}
