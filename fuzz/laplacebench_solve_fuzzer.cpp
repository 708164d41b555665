// laplacebench's calculation on a small grid with fuzzed formulas and
// coefficients, as its window runs it: the checks of the four conditions,
// the problem built from the spin boxes and line edits, and solve. Whatever
// the inputs, it succeeds with finite values only or ends in one of the
// program's own errors. The iteration limit is lowered so that a diverging
// input costs milliseconds, not the window's full limit of sweeps.
//
// Input: the method byte, the fifteen coefficients and sizes (four bytes
// each), then the formulas f, φ1, φ2, φ3 and φ4 separated by NUL bytes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "elliptic_problem.h"
#include "errors/exception.h"
#include "methods.h"
#include "solve_support.h"

namespace {

constexpr int kMaxSteps = 6;         // grid_nx, grid_ny
constexpr int kMaxIterations = 300;  // instead of 3500000 / nx / ny

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput bytes(data, size);
    WindowInputs in(bytes);
    LiebmannMethod liebmann;
    SeidelMethod seidel;
    Method* methods[] = {&liebmann, &seidel};
    Method* method = methods[in.choice(2)];

    EllipticProblem p;
    p.bx = in.coefficient();
    p.by = in.coefficient();
    p.c = in.coefficient();
    double conditions[8];
    const bool accepted = in.conditions(conditions);
    const int nx = in.integer(2, kMaxSteps);
    const int ny = in.integer(2, kMaxSteps);
    const double lx = in.real(0.0001, 99.9999, 4);
    const double ly = in.real(0.0001, 99.9999, 4);
    const double omega = in.real(0.01, 1.99, 2);
    const int epsilon = in.integer(-7, -1);
    const std::string f = in.formula(), phi1 = in.formula(), phi2 = in.formula(),
                      phi3 = in.formula(), phi4 = in.formula();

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

    const std::string constants = bindingText({{"bx", p.bx}, {"by", p.by}, {"c", p.c}});
    const bool solved = calculation("laplacebench solve", [&] {
        p.f = FunctionOfXY(f, constants);
        p.phi1 = FunctionOfY(phi1, constants);
        p.phi2 = FunctionOfY(phi2, constants);
        p.phi3 = FunctionOfX(phi3, constants);
        p.phi4 = FunctionOfX(phi4, constants);
        p.setN1(nx + 1);
        p.setN2(ny + 1);
        p.setLx(lx);
        p.setLy(ly);
        p.omega = omega;
        p.eps = std::pow(10.0, epsilon);
        p.setMethod(method);
        p.maxIterations = std::min(p.maxIterations, kMaxIterations);
        p.solve(kLogPath);
    });
    if (!solved)
        return 0;
    if (p.u.size() != static_cast<std::size_t>(nx + 1))
        fault("laplacebench solve: " + std::to_string(p.u.size()) + " rows");
    for (const std::vector<double>& row : p.u) {
        if (row.size() != static_cast<std::size_t>(ny + 1))
            fault("laplacebench solve: a row of " + std::to_string(row.size()) + " values");
        expectFinite(row, "laplacebench solve");
    }
    return 0;
}
