// The formula engine first: it has a member named like Qt's "slots"
// keyword.
#include "ode_task.h"

#include <cmath>

#include <QString>

#include "dsolver.h"
#include "errors.h"

namespace {

// Numbers that go into composed formulas: general format, six significant
// digits.
std::string numberText(double v) { return QString::number(v, 'g', 6).toStdString(); }

bool allFinite(const Vector& values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

}  // namespace

Vector OdeTask::solve(int method, double h) const
{
    OdeSystem F(system);
    switch (method) {
    case 0:
        return eulerSolve(F, initial, a, b, h);
    case 1:
        return rungeKuttaSolve(F, initial, a, b, h);
    case 2:
        return adamsSolve(F, initial, a, b, h);
    case 3: {
        const FunctionOfYZ phi(numberText(delta) + "*y+(" + numberText(gamma) + ")*z-(" +
                               numberText(y1) + ")");
        const bool betaIsZero = std::fabs(beta) < 1e-8;
        const FunctionOfX g(betaIsZero ? numberText(y0 / alpha)
                                       : numberText(-alpha / beta) + "*x+(" +
                                             numberText(y0 / beta) + ")");
        return shootingSolve(F, g, phi, a, b, h, eps, betaIsZero);
    }
    default: {
        const FunctionOfX r(R), p(P), q(Q), m("-(" + F0 + ")");
        return finiteDifferenceSolve(r, p, q, m, alpha, beta, y0, delta, gamma, y1, a, b, h);
    }
    }
}

OdeSolution OdeTask::solveWithEstimate(int method, double h) const
{
    OdeSolution s;
    s.values = solve(method, h);
    const Vector coarse = solve(method, 2 * h);
    s.estimate = rungeRombergEstimate(s.values, coarse, h, 2 * h, methodOrder(method));
    // An overflowing solution is no result, and no plot gets its samples.
    if (!allFinite(s.values) || !allFinite(s.estimate))
        throw SolverBadResult();
    s.start = a;
    s.step = h;
    return s;
}

int methodOrder(int method) { return method == 0 ? 1 : method == 4 ? 2 : 4; }
