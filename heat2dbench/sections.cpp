#include "sections.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "errors/plot_errors.h"
#include "numerics/finite_values.h"
#include "parabolic_problem_2d.h"

int firstIndexMaximum(const ParabolicProblem2D& problem, int kind)
{
    return kind == sliceYT ? problem.N2 - 1 : problem.N1 - 1;
}

int secondIndexMaximum(const ParabolicProblem2D& problem, int kind)
{
    return kind == sliceXY ? problem.N2 - 1 : problem.K - 1;
}

double firstCoordinate(const ParabolicProblem2D& problem, int kind, int index)
{
    return index * (kind == sliceYT ? problem.hy : problem.hx);
}

double secondCoordinate(const ParabolicProblem2D& problem, int kind, int index)
{
    return index * (kind == sliceXY ? problem.hy : problem.tau);
}

namespace {

std::size_t at(int index) { return static_cast<std::size_t>(index); }

// A difference that is not a number raises nothing; one that overflows
// counts as the largest finite value, so the curve only ever gets finite
// points.
void raise(double& e, double d)
{
    if (d > e)
        e = finiteOrLargest(d);
}

}  // namespace

SectionCurves computeSection(const ParabolicProblem2D& p, int kind, int g, int s,
                             FunctionOfXYT& U)
{
    if (g < 0 || s < 0 || g > firstIndexMaximum(p, kind) || s > secondIndexMaximum(p, kind))
        throw IncorrectPlotTime(IncorrectPlotTime::Coordinate);

    const int count = kind == sliceXY ? p.K : kind == sliceXT ? p.N2 : p.N1;
    SectionCurves c(count);
    if (kind == sliceXY) {
        for (int m = 0; m < count; ++m) {
            const std::size_t n = at(m);
            c.abscissa[n] = m * p.tau;
            c.analytic[n] = U(g * p.hx, s * p.hy, m * p.tau);
            c.numerical[n] = p.u[n][g][s];
        }
        return c;
    }
    // A section across one layer: U along its line of nodes in one call.
    const Layer& layer = p.u[at(s)];
    const double step = kind == sliceXT ? p.hy : p.hx;
    for (int m = 0; m < count; ++m) {
        const std::size_t n = at(m);
        c.abscissa[n] = m * step;
        c.numerical[n] = kind == sliceXT ? layer[g][m] : layer[m][g];
    }
    if (kind == sliceXT)
        U.alongY(g * p.hx, c.abscissa.data(), at(count), s * p.tau, c.analytic.data());
    else
        U.alongX(c.abscissa.data(), at(count), g * p.hy, s * p.tau, c.analytic.data());
    return c;
}

ErrorCurve computeError(const ParabolicProblem2D& p, int kind, FunctionOfXYT& U)
{
    const int count = kind == sliceXY ? p.K : kind == sliceXT ? p.N2 : p.N1;
    ErrorCurve c(count);
    for (int m = 0; m < count; ++m)
        c.abscissa[at(m)] = m * (kind == sliceXY ? p.tau : kind == sliceXT ? p.hy : p.hx);

    // Every node is visited once, layer by layer and row by row, U taken
    // along the row, and its difference raises the value of the coordinate
    // it shares with the curve: the layer's time (xy), its y (xt) or its
    // row's x (yt).
    const std::size_t columns = at(p.N2);
    std::vector<double> ys(columns);
    for (int j = 0; j < p.N2; ++j)
        ys[at(j)] = j * p.hy;
    std::vector<double> exact(columns);
    for (int k = 0; k < p.K; ++k) {
        const Layer& layer = p.u[at(k)];
        const double t = k * p.tau;
        for (int i = 0; i < p.N1; ++i) {
            const double* row = layer[i];
            U.alongY(i * p.hx, ys.data(), columns, t, exact.data());
            if (kind == sliceXT) {
                for (std::size_t j = 0; j < columns; ++j)
                    raise(c.error[j], std::fabs(row[j] - exact[j]));
                continue;
            }
            double& largest = c.error[at(kind == sliceXY ? k : i)];
            double e = largest;
            for (std::size_t j = 0; j < columns; ++j)
                raise(e, std::fabs(row[j] - exact[j]));
            largest = e;
        }
    }
    return c;
}
