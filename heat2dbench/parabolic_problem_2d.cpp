#include "parabolic_problem_2d.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "errors/exception.h"
#include "log/log_file.h"
#include "engine/number_format.h"
#include "splitting_methods.h"

void ParabolicProblem2D::setN1(int n)
{
    N1 = n;
    hx = lx / (n - 1);
}

void ParabolicProblem2D::setN2(int n)
{
    N2 = n;
    hy = ly / (n - 1);
}

void ParabolicProblem2D::setLx(double length)
{
    lx = length;
    hx = lx / (N1 - 1);
}

void ParabolicProblem2D::setLy(double length)
{
    ly = length;
    hy = ly / (N2 - 1);
}

void ParabolicProblem2D::setMethod(Method* m)
{
    method = m;
    m->problem = this;
}

namespace {

bool isBadValue(double v) { return !(std::fabs(v) <= DBL_MAX); }

// One row of a layer, each value tested right after it is written: at the
// first value that is not finite the log keeps the row up to and including
// it, is closed, and the calculation fails.
void writeTestedRow(LogFile& log, const double* row, int count)
{
    int bad = 0;
    while (bad < count && !isBadValue(row[bad]))
        ++bad;
    if (bad == count) {
        log.writeRow(row, static_cast<std::size_t>(count));
        return;
    }
    for (int j = 0; j <= bad; ++j) {
        char text[kLgBufferSize + 1];
        char* end = formatLg(text, row[j]);
        *end++ = j + 1 < count ? ' ' : '\n';
        std::fwrite(text, 1, static_cast<std::size_t>(end - text), log.handle());
    }
    log.close();
    throw SolverBadResult();
}

}  // namespace

void ParabolicProblem2D::solve(const char* logPath)
{
    LogFile log(logPath);

    u.assign(static_cast<std::size_t>(K), Layer(N1, N2));
    Layer& first = u[0];
    for (int i = 0; i < N1; ++i)
        for (int j = 0; j < N2; ++j)
            first[i][j] = psi(i * hx, j * hy);

    // The method reads the previous layer from a copy while it fills the new
    // one; the copy's storage is reused from step to step.
    Layer previous;
    for (int k = 1; k < K; ++k) {
        previous = u[static_cast<std::size_t>(k - 1)];
        method->step(u[static_cast<std::size_t>(k)], previous, (k - 1) * tau);
    }

    // Nothing is written before the last layer is known, so a failure in the
    // time stepping leaves the log empty.
    for (const Layer& layer : u) {
        for (int i = 0; i < N1; ++i)
            writeTestedRow(log, layer[i], N2);
        std::fputc('\n', log.handle());
    }
    log.close();
}
