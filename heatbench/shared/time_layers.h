#pragma once

// The grid function of the time-dependent programs (heatbench, wavebench)
// and what their result pages compute from it: an analytic layer to draw
// beside a numerical one, and the largest deviation on every layer.

#include <vector>

#include "exception.h"
#include "function_of.h"

using Layer = std::vector<double>;  // the values at the nodes x_i = i·h
using Layers = std::vector<Layer>;  // layer k at t = k·τ

bool isFiniteLayer(const Layer& layer);

// A layer or section chosen for a curve lies outside the computed grid.
class IncorrectPlotTime : public Exception {
public:
    const char* message() const override
    {
        return "Указанное время лежит за пределами рассчитанного диапазона";
    }
};

// The points of one curve.
struct CurvePoints {
    std::vector<double> x;
    std::vector<double> y;
};

// X_i = i·h and U(X_i, t) for i = 0 … nodeCount − 1.
CurvePoints analyticLayer(FunctionOfXT& U, int nodeCount, double h, double t);

// t_m = m·τ and the largest |u[m][i] − U(i·h, t_m)| over the nodes, for every
// layer m. A deviation too large for a double raises SolverBadResult, so the
// curve never receives one.
CurvePoints maxErrorByLayer(FunctionOfXT& U, const Layers& u, int nodeCount, double h,
                            double tau);
