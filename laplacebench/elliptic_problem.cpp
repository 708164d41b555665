#include "elliptic_problem.h"

#include <climits>
#include <cmath>

#include "methods.h"

namespace {

// ⌊3500000 / (n1 − 1) / (n2 − 1)⌋, both divisions in floating point. A count
// of one node makes the quotient infinite: the limit then saturates instead of
// leaving the range of int.
int iterationLimit(int n1, int n2)
{
    const double limit = 3500000.0 / (n1 - 1) / (n2 - 1);
    if (limit >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (limit <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(limit);
}

}  // namespace

void EllipticProblem::setN1(int n)
{
    N1 = n;
    hx = lx / (n - 1);
    if (N2 > 1)
        maxIterations = iterationLimit(N1, N2);
}

void EllipticProblem::setN2(int n)
{
    N2 = n;
    hy = ly / (n - 1);
    if (N1 > 1)
        maxIterations = iterationLimit(N1, N2);
}

void EllipticProblem::setLx(double x)
{
    lx = x;
    hx = x / (N1 - 1);
}

void EllipticProblem::setLy(double y)
{
    ly = y;
    hy = y / (N2 - 1);
}

void EllipticProblem::setMethod(Method* m)
{
    method = m;
    m->problem = this;
    m->forgetNodeValues();
}

void EllipticProblem::solve(LogFile log)
{
    const NodeValuesOfOneSolve nodeValues(*method);
    const std::size_t rows = static_cast<std::size_t>(N1);
    const std::size_t columns = static_cast<std::size_t>(N2);
    u.assign(rows, std::vector<double>(columns, 0.0));
    GridFunction previous = u;

    // The counter passes the limit only after limit + 2 sweeps; a long long
    // keeps it clear of overflow even for a saturated limit.
    for (long long k = 0;; ++k) {
        method->iterate(u, previous);
        double d = 0;
        for (std::size_t i = 0; i < rows; ++i) {
            double* now = u[i].data();
            double* before = previous[i].data();
            for (std::size_t j = 0; j < columns; ++j) {
                const double change = std::fabs(now[j] - before[j]);
                if (change > d)  // a NaN change never compares greater
                    d = change;
                before[j] = now[j];
            }
        }
        if (d < eps) {
            iterations = k + 1;
            break;
        }
        if (k > maxIterations) {
            log.close();
            throw MaxItersCountAchieved(maxIterations);
        }
    }
    method->fillCorners(u);

    // The log keeps everything up to and including the first bad value.
    for (std::size_t i = 0; i < rows; ++i)
        if (!log.writeRowUpToBadValue(u[i].data(), columns)) {
            log.close();
            throw SolverBadResult();
        }
    log.close();
}
