#include "hyperbolic_problem.h"

#include <utility>

void HyperbolicProblem::setMethod(Method& m)
{
    method = &m;
    m.problem = this;
}

void HyperbolicProblem::setApproximation(Approximation& a)
{
    approximation = &a;
    a.problem = this;
}

void HyperbolicProblem::setInitApproximation(InitApproximation& a)
{
    initApproximation = &a;
    a.problem = this;
}

void HyperbolicProblem::solve(LogFile logFile)
{
    if (method->isExplicit())
        boundary_rows::checkDivisors(approximation->divisors());
    LayerLog log(std::move(logFile));
    const std::size_t nodes = static_cast<std::size_t>(nodeCount);
    const std::size_t layers = static_cast<std::size_t>(layerCount);
    u.assign(layers, Layer(nodes, 0.0));
    LayerWindow window;
    window.fill(Layer(nodes, 0.0));
    Layer& w0 = window[0];
    Layer& w1 = window[1];
    Layer& w2 = window[2];

    // The boundary conditions are not applied to layers 0 and 1.
    for (std::size_t i = 0; i < nodes; ++i)
        w0[i] = psi1(static_cast<double>(i) * h);
    u[0] = w0;
    log.write(w0);

    initApproximation->firstLayer(window);
    log.write(w1);
    if (layers > 1)
        u[1] = w1;

    for (std::size_t k = 2; k < layers; ++k) {
        // Time comes from the layer number, never from a running sum.
        method->step(window, static_cast<double>(k) * tau);
        log.write(w2);
        // Layer 2 keeps what it holds: it is copied into layer 1, whose
        // values layer 0 takes by an exchange.
        w0.swap(w1);
        w1 = w2;
        u[k] = w2;
    }
    log.finish();
}

std::string hyperbolicConstants(double a, double b, double c, double e)
{
    return bindingText({{"a", a}, {"b", b}, {"c", c}, {"e", e}});
}
