#include "parabolic_problem_2d.h"

#include "errors/exception.h"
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

void ParabolicProblem2D::solve(LogFile log)
{
    u.assign(static_cast<std::size_t>(K), Layer(N1, N2));
    Layer& first = u[0];
    for (int i = 0; i < N1; ++i)
        for (int j = 0; j < N2; ++j)
            first[i][j] = psi(i * hx, j * hy);

    // The method prepares its calculation once there is a step to make.
    if (K > 1)
        method->start();
    for (int k = 1; k < K; ++k)
        method->step(u[static_cast<std::size_t>(k)], u[static_cast<std::size_t>(k - 1)],
                     (k - 1) * tau);

    // Nothing is written before the last layer is known, so a failure in the
    // time stepping leaves the log empty.
    // Each row as far as its first value that is not finite, which ends the
    // log and the calculation.
    for (const Layer& layer : u) {
        for (int i = 0; i < N1; ++i)
            if (!log.writeRowUpToBadValue(layer[i], static_cast<std::size_t>(N2))) {
                log.close();
                throw SolverBadResult();
            }
        log.lineEnd();
    }
    log.close();
}
