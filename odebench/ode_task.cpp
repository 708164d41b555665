// The formula engine first: it has a member named like Qt's "slots"
// keyword.
#include "ode_task.h"

#include <cmath>

#include <QString>

#include "dsolver.h"

namespace {

// Numbers that go into composed formulas: general format, six significant
// digits.
std::string numberText(double v) { return QString::number(v, 'g', 6).toStdString(); }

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

int methodOrder(int method) { return method == 0 ? 1 : method == 4 ? 2 : 4; }
