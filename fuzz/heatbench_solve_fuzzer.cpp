// heatbench's calculation on a small grid with fuzzed formulas and
// coefficients, as its window runs it: the input checks, the problem built
// from the spin boxes and line edits, solve, then the numbers the result page
// draws (three analytic layers and the error by layer). Whatever the inputs,
// the calculation succeeds with finite values only or ends in one of the
// program's own errors.
//
// Input: method and approximation bytes, the nine coefficients and two grid
// sizes (four bytes each), three layer bytes, then the formulas f, ψ, φ0, φl
// and U separated by NUL bytes.

#include <cstdint>
#include <string>

#include "approximations.h"
#include "errors.h"
#include "parabolic_problem.h"
#include "schemes.h"
#include "solve_support.h"
#include "time_layer_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput bytes(data, size);
    WindowInputs in(bytes);
    ForwardFiniteDifference forward;
    BackwardFiniteDifference backward;
    TwoPointFirstOrder twoPointFirstOrder;
    ThreePointSecondOrder threePointSecondOrder;
    TwoPointSecondOrder twoPointSecondOrder;
    Method* methods[] = {&forward, &backward, &backward};
    Approximation* approximations[] = {&twoPointFirstOrder, &threePointSecondOrder,
                                       &twoPointSecondOrder};
    const int method = in.choice(3);
    backward.setTheta(method == 1 ? 1.0 : 0.5);
    Approximation& approximation = *approximations[in.choice(3)];

    ParabolicProblem p;
    p.a = in.real(0.01, 99.99, 2);
    p.b = in.coefficient();
    p.c = in.coefficient();
    p.alpha = in.coefficient();
    p.beta = in.coefficient();
    p.gamma = in.coefficient();
    p.delta = in.coefficient();
    const TimeGridInputs grid(in);
    const double l = grid.l, tau = grid.tau;
    const int n = grid.n, K = grid.K;
    const std::string f = in.formula(), psi = in.formula(), phi0 = in.formula(),
                      phiL = in.formula(), U = in.formula();

    // The window's own checks: they end the calculation before solve.
    const double h = l / n;
    if (method == 0 && p.a * tau / (h * h) > 0.5)
        return 0;
    if (std::fabs(p.alpha) + std::fabs(p.beta) < 1e-5 ||
        std::fabs(p.gamma) + std::fabs(p.delta) < 1e-5)
        return 0;

    const std::string constants = parabolicConstants(p.a, p.b, p.c);
    const bool solved = calculation("heatbench solve", [&] {
        p.f = FunctionOfXT(f, constants);
        p.psi = FunctionOfX(psi, constants);
        p.phi0 = FunctionOfT(phi0, constants);
        p.phiL = FunctionOfT(phiL, constants);
        p.setLayerCount(K + 1);
        p.setNodeCount(n + 1);
        p.setLength(l);
        p.setTau(tau);
        p.setApproximation(approximation);
        p.setMethod(*methods[method]);
        p.solve(kLogPath);
    });
    if (!solved)
        return 0;
    expectLayers(p.u, K + 1, n + 1, "heatbench solve");
    checkResultPage(U, constants, p.u, p.nodeCount, p.h, p.tau, grid.shown, "heatbench");
    return 0;
}
