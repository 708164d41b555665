// heat2dbench's calculation on a small grid with fuzzed formulas and
// coefficients, as its window runs it: the checks of the four conditions,
// the problem built from the spin boxes and line edits, solve, then the
// numbers the result page draws (a section of every kind and the error
// curves). Whatever the inputs, the calculation succeeds with finite values
// only or ends in one of the program's own errors.
//
// Input: the method byte, the twelve coefficients and sizes (four bytes
// each), six section index bytes, then the formulas f, ψ, φ1, φ2, φ3, φ4 and U
// separated by NUL bytes.

#include <cmath>
#include <cstdint>
#include <string>

#include "errors/exception.h"
#include "parabolic_problem_2d.h"
#include "sections.h"
#include "solve_support.h"
#include "splitting_methods.h"

namespace {

constexpr int kMaxSteps = 6;    // grid_nx, grid_ny
constexpr int kMaxLayers = 10;  // grid_K

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput bytes(data, size);
    WindowInputs in(bytes);
    AlternativeDirectionsMethod alternativeDirections;
    FractionalStepsMethod fractionalSteps;
    Method* methods[] = {&alternativeDirections, &fractionalSteps};
    Method* method = methods[in.choice(2)];

    ParabolicProblem2D p;
    p.a = in.real(0.01, 99.99, 2);
    p.b = in.real(0.01, 99.99, 2);
    double conditions[8];
    const bool accepted = in.conditions(conditions);
    const int nx = in.integer(2, kMaxSteps);
    const int ny = in.integer(2, kMaxSteps);
    const double lx = in.real(0.0001, 99.9999, 4);
    const double ly = in.real(0.0001, 99.9999, 4);
    const int K = in.integer(1, kMaxLayers);
    const double tau = in.real(0.001, 0.1, 3);
    int sectionIndices[6];
    for (int& s : sectionIndices)
        s = in.choice(256);
    const std::string f = in.formula(), psi = in.formula(), phi1 = in.formula(),
                      phi2 = in.formula(), phi3 = in.formula(), phi4 = in.formula(),
                      U = in.formula();

    if (!accepted)
        return 0;
    p.alpha1 = conditions[0];
    p.beta1 = conditions[1];
    p.alpha2 = conditions[2];
    p.beta2 = conditions[3];
    p.alpha3 = conditions[4];
    p.beta3 = conditions[5];
    p.alpha4 = conditions[6];
    p.beta4 = conditions[7];

    const std::string constants = bindingText({{"a", p.a}, {"b", p.b}});
    const bool solved = calculation("heat2dbench solve", [&] {
        p.f = FunctionOfXYT(f, constants);
        p.psi = FunctionOfXY(psi, constants);
        p.phi1 = FunctionOfYT(phi1, constants);
        p.phi2 = FunctionOfYT(phi2, constants);
        p.phi3 = FunctionOfXT(phi3, constants);
        p.phi4 = FunctionOfXT(phi4, constants);
        p.setN1(nx + 1);
        p.setN2(ny + 1);
        p.setLx(lx);
        p.setLy(ly);
        p.K = K + 1;
        p.tau = tau;
        p.setMethod(method);
        p.solve(kLogPath);
    });
    if (!solved)
        return 0;
    if (p.u.size() != static_cast<std::size_t>(K + 1))
        fault("heat2dbench solve: " + std::to_string(p.u.size()) + " layers instead of " +
              std::to_string(K + 1));
    for (const Layer& layer : p.u) {
        if (layer.rows() != nx + 1 || layer.columns() != ny + 1)
            fault("heat2dbench solve: a layer of " + std::to_string(layer.rows()) + " x " +
                  std::to_string(layer.columns()) + " nodes");
        for (int i = 0; i < layer.rows(); ++i)
            expectFinite(std::vector<double>(layer[i], layer[i] + layer.columns()),
                         "heat2dbench solve");
    }

    // Every kind of section, at indices inside the grid (the window's
    // selectors cannot leave it), and its error curve.
    calculation("heat2dbench result page", [&] {
        FunctionOfXYT exact(U, constants);
        for (int kind = 0; kind < 3; ++kind) {
            const int g = sectionIndices[2 * kind] % (firstIndexMaximum(p, kind) + 1);
            const int s = sectionIndices[2 * kind + 1] % (secondIndexMaximum(p, kind) + 1);
            const SectionCurves section = computeSection(p, kind, g, s, exact);
            expectFinite(section.abscissa, "heat2dbench section, abscissa");
            expectFinite(section.analytic, "heat2dbench section, U");
            expectFinite(section.numerical, "heat2dbench section, u");
            const ErrorCurve error = computeError(p, kind, exact);
            expectFinite(error.abscissa, "heat2dbench error curve, abscissa");
            expectFinite(error.error, "heat2dbench error curve, error");
        }
    });
    return 0;
}
