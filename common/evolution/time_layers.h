#pragma once

// The grid function of the time-dependent programs (heatbench, wavebench)
// and what their result pages compute from it: an analytic layer to draw
// beside a numerical one, and the largest deviation on every layer.

#include <utility>
#include <vector>

#include "errors/exception.h"
#include "engine/function_of.h"
#include "log/log_file.h"

using Layer = std::vector<double>;  // the values at the nodes x_i = i·h
using Layers = std::vector<Layer>;  // layer k at t = k·τ

bool isFiniteLayer(const Layer& layer);

// The log of a march through the layers, one row per layer. A value that is
// not a number or is infinite does not stop the march: the whole log is
// written, and finish() closes it (CannotWriteFile if it is not whole) and
// only then raises SolverBadResult, so such layers never become a result.
class LayerLog {
public:
    // An empty LogFile: every check, no log.
    explicit LayerLog(LogFile log) : file(std::move(log)) {}
    void write(const Layer& layer)
    {
        file.writeRow(layer);
        finite = finite && isFiniteLayer(layer);
    }
    void finish()
    {
        file.close();
        if (!finite)
            throw SolverBadResult();
    }

private:
    LogFile file;
    bool finite = true;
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
