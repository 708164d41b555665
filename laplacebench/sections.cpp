#include "sections.h"

#include <cmath>
#include <cstddef>

#include "elliptic_problem.h"
#include "errors/plot_errors.h"
#include "numerics/finite_values.h"

namespace {
std::size_t at(int index) { return static_cast<std::size_t>(index); }
}  // namespace

int sectionIndexMaximum(const EllipticProblem& problem, int direction)
{
    return direction == sectionsAtX ? problem.N1 - 1 : problem.N2 - 1;
}

double sectionCoordinate(const EllipticProblem& problem, int direction, int index)
{
    return index * (direction == sectionsAtX ? problem.hx : problem.hy);
}

SectionCurves computeSection(const EllipticProblem& p, int direction, int a, FunctionOfXY& U)
{
    const bool alongY = direction == sectionsAtX;
    if (a < 0 || a > sectionIndexMaximum(p, direction))
        throw IncorrectPlotTime(IncorrectPlotTime::Coordinate);
    const int count = alongY ? p.N2 : p.N1;
    SectionCurves c(count);
    for (int n = 0; n < count; ++n) {
        const std::size_t s = at(n);
        if (alongY) {
            c.abscissa[s] = n * p.hy;
            c.analytic[s] = U(a * p.hx, c.abscissa[s]);
            c.numerical[s] = p.u[at(a)][s];
        } else {
            c.abscissa[s] = n * p.hx;
            c.analytic[s] = U(c.abscissa[s], a * p.hy);
            c.numerical[s] = p.u[s][at(a)];
        }
    }
    return c;
}

ErrorCurve computeError(const EllipticProblem& p, int direction, FunctionOfXY& U)
{
    const bool alongY = direction == sectionsAtX;
    const int count = alongY ? p.N2 : p.N1;
    const double step = alongY ? p.hy : p.hx;
    ErrorCurve c(count);
    for (int n = 0; n < count; ++n)
        c.abscissa[at(n)] = n * step;
    for (int i = 0; i < p.N1; ++i)
        for (int j = 0; j < p.N2; ++j) {
            const double difference = std::fabs(p.u[at(i)][at(j)] - U(i * p.hx, j * p.hy));
            // A NaN raises nothing; a difference that overflows counts as the
            // largest finite value, so the plot only ever gets finite points
            // and still shows where the error is out of all bounds.
            double& e = c.error[at(alongY ? j : i)];
            if (difference > e)
                e = finiteOrLargest(difference);
        }
    return c;
}
