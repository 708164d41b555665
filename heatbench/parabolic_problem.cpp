#include "parabolic_problem.h"

#include <utility>

void ParabolicProblem::setMethod(Method& m)
{
    method = &m;
    m.problem = this;
}

void ParabolicProblem::setApproximation(Approximation& a)
{
    approximation = &a;
    a.problem = this;
}

void ParabolicProblem::solve(LogFile logFile)
{
    if (method->isExplicit())
        boundary_rows::checkDivisors(approximation->divisors());
    LayerLog log(std::move(logFile));
    const std::size_t nodes = static_cast<std::size_t>(nodeCount);
    u.assign(static_cast<std::size_t>(layerCount), Layer(nodes, 0.0));

    // The boundary conditions are not applied to the initial layer.
    Layer& first = u[0];
    for (std::size_t i = 0; i < nodes; ++i)
        first[i] = psi(static_cast<double>(i) * h);
    log.write(first);

    for (int k = 1; k < layerCount; ++k) {
        const std::size_t layer = static_cast<std::size_t>(k);
        // Time comes from the layer number, never from a running sum.
        method->step(u[layer - 1], u[layer], nodeCount, k * tau);
        log.write(u[layer]);
    }
    log.finish();
}

std::string parabolicConstants(double a, double b, double c)
{
    return bindingText({{"a", a}, {"b", b}, {"c", c}});
}
