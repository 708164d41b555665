#pragma once

// The boundary conditions of a test problem and the deviation of a computed
// grid function from a known solution, for the numerical tests of heatbench
// and wavebench.

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "evolution/time_grid.h"
#include "evolution/time_layers.h"

// α·u_x(0, t) + β·u(0, t) = φ0(t), γ·u_x(l, t) + δ·u(l, t) = φl(t).
struct BoundaryConditions {
    double alpha, beta;
    std::string phi0;
    double gamma, delta;
    std::string phiL;
};

using Exact = std::function<double(double x, double t)>;

// The largest |u[k][i] − u(i·h, k·τ)| over the whole grid.
inline double maxDeviation(const TimeGrid& grid, const Layers& u, const Exact& exact)
{
    double e = 0;
    for (std::size_t k = 0; k < u.size(); ++k)
        for (std::size_t i = 0; i < u[k].size(); ++i)
            e = std::max(e, std::fabs(u[k][i] - exact(static_cast<double>(i) * grid.h,
                                                      static_cast<double>(k) * grid.tau)));
    return e;
}
