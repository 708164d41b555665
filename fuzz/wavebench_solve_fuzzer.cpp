// wavebench's calculation on a small grid with fuzzed formulas and
// coefficients, as its window runs it: the input checks, the problem built
// from the spin boxes and line edits, solve, then the numbers the result page
// draws (three analytic layers and the error by layer). Whatever the inputs,
// the calculation succeeds with finite values only or ends in one of the
// program's own errors.
//
// Input: method, boundary and initial approximation bytes, the ten
// coefficients and two grid sizes (four bytes each), three layer bytes, then
// the formulas f, ψ1, ψ2, ψ1', ψ1'', φ0, φl and U separated by NUL bytes.

#include <cstdint>
#include <string>

#include "approximations.h"
#include "errors.h"
#include "hyperbolic_problem.h"
#include "schemes.h"
#include "solve_support.h"
#include "time_layer_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput bytes(data, size);
    WindowInputs in(bytes);
    ForwardFiniteDifference forward;
    BackwardFiniteDifference backward;
    UnstableFiniteDifference unstable;
    TwoPointFirstOrder twoPointFirstOrder;
    ThreePointSecondOrder threePointSecondOrder;
    TwoPointSecondOrder twoPointSecondOrder;
    FirstOrder firstOrder;
    SecondOrder secondOrder;
    Method* methods[] = {&forward, &backward, &unstable};
    Approximation* approximations[] = {&twoPointFirstOrder, &threePointSecondOrder,
                                       &twoPointSecondOrder};
    InitApproximation* initApproximations[] = {&firstOrder, &secondOrder};
    const int method = in.choice(3);
    Approximation& approximation = *approximations[in.choice(3)];
    InitApproximation& initApproximation = *initApproximations[in.choice(2)];

    HyperbolicProblem p;
    p.a = in.coefficient();
    p.b = in.coefficient();
    p.c = in.coefficient();
    p.e = in.coefficient();
    p.alpha = in.coefficient();
    p.beta = in.coefficient();
    p.gamma = in.coefficient();
    p.delta = in.coefficient();
    const TimeGridInputs grid(in);
    const double l = grid.l, tau = grid.tau;
    const int n = grid.n, K = grid.K;
    const std::string f = in.formula(), psi1 = in.formula(), psi2 = in.formula(),
                      psi1d = in.formula(), psi1dd = in.formula(), phi0 = in.formula(),
                      phiL = in.formula(), U = in.formula();

    // The window's own checks: they end the calculation before solve.
    const double h = l / n;
    if (method == 0 && std::fabs(p.a * tau / h) > 1.0)
        return 0;
    if (p.a * p.a < 1e-5)
        return 0;
    if (std::fabs(p.alpha) + std::fabs(p.beta) < 1e-5 ||
        std::fabs(p.gamma) + std::fabs(p.delta) < 1e-5)
        return 0;

    const std::string constants = hyperbolicConstants(p.a, p.b, p.c, p.e);
    const bool solved = calculation("wavebench solve", [&] {
        p.f = FunctionOfXT(f, constants);
        p.psi1 = FunctionOfX(psi1, constants);
        p.psi2 = FunctionOfX(psi2, constants);
        p.psi1d = FunctionOfX(psi1d, constants);
        p.psi1dd = FunctionOfX(psi1dd, constants);
        p.phi0 = FunctionOfT(phi0, constants);
        p.phiL = FunctionOfT(phiL, constants);
        p.setLayerCount(K + 1);
        p.setNodeCount(n + 1);
        p.setLength(l);
        p.setTau(tau);
        p.setMethod(*methods[method]);
        p.setApproximation(approximation);
        p.setInitApproximation(initApproximation);
        p.solve(kLogPath);
    });
    if (!solved)
        return 0;
    expectLayers(p.u, K + 1, n + 1, "wavebench solve");
    checkResultPage(U, constants, p.u, p.nodeCount, p.h, p.tau, grid.shown, "wavebench");
    return 0;
}
