#include "schemes.h"

void ForwardFiniteDifference::step(LayerWindow& window, double t)
{
    HyperbolicProblem& p = *problem;
    const Layer& w0 = window[0];
    const Layer& w1 = window[1];
    Layer& w2 = window[2];
    const double b = p.b, c = p.c, e = p.e, h = p.h, tau = p.tau;
    // a², τ² and h² are quantities of their own in every term.
    const double a2 = p.a * p.a, tau2 = tau * tau, h2 = h * h;
    const std::size_t last = static_cast<std::size_t>(p.nodeCount - 1);
    sources.fit(p.nodeCount, h);
    const double* f = sources.along(p.f, 1, last, t - tau);
    const double diffusion = 2 * a2 * tau2 / h2, convection = b * tau2 / h;
    const double middle = 2 * c * tau2 + 4, oldest = e * tau - 2, source = 2 * tau2;
    const double scale = 1 / (e * tau + 2);
    for (std::size_t i = 1; i < last; ++i) {
        // The sum is built in w2_i, then multiplied by 1/(eτ + 2).
        double w = diffusion * (w1[i + 1] - 2 * w1[i] + w1[i - 1]);
        w += convection * (w1[i + 1] - w1[i - 1]);
        w += middle * w1[i];
        w += oldest * w0[i];
        w += source * f[i];
        w2[i] = w * scale;
    }
    p.approximation->setBoundaryValues(window, t);
}

void UnstableFiniteDifference::step(LayerWindow& window, double t)
{
    HyperbolicProblem& p = *problem;
    const Layer& w0 = window[0];
    const Layer& w1 = window[1];
    Layer& w2 = window[2];
    const double b = p.b, c = p.c, e = p.e, h = p.h, tau = p.tau;
    const double a2 = p.a * p.a, tau2 = tau * tau, h2 = h * h;
    const std::size_t last = static_cast<std::size_t>(p.nodeCount - 1);
    sources.fit(p.nodeCount, h);
    const double* f = sources.along(p.f, 1, last, t - 2 * tau);
    const double diffusion = 2 * a2 * tau2 / h2, convection = b * tau2 / h;
    const double oldest = 2 * c * tau2 + e * tau - 2, source = 2 * tau2;
    const double scale = 1 / (e * tau + 2);
    for (std::size_t i = 1; i < last; ++i) {
        double w = diffusion * (w0[i + 1] - 2 * w0[i] + w0[i - 1]);
        w += convection * (w0[i + 1] - w0[i - 1]);
        w += 4 * w1[i];
        w += oldest * w0[i];
        w += source * f[i];
        w2[i] = w * scale;
    }
    p.approximation->setBoundaryValues(window, t);
}

void BackwardFiniteDifference::step(LayerWindow& window, double t)
{
    HyperbolicProblem& p = *problem;
    const Layer& w0 = window[0];
    const Layer& w1 = window[1];
    const double b = p.b, c = p.c, e = p.e, h = p.h, tau = p.tau;
    const double a2 = p.a * p.a, tau2 = tau * tau, h2 = h * h;
    const double* f = system.sources(p.f, p.nodeCount, h, t);
    // Row i is the scheme times 2τ², with every unknown on the left.
    const double oldest = 2 - e * tau, source = 2 * tau2;
    system.solve(
        tau2 * (2 * a2 / h2 - b / h), -2 - e * tau - 4 * a2 * tau2 / h2 + 2 * c * tau2,
        tau2 * (2 * a2 / h2 + b / h),
        [&](std::size_t k) { return -4 * w1[k] + oldest * w0[k] - source * f[k]; },
        [&](TridiagonalMatrix& matrix, std::vector<double>& rhs) {
            p.approximation->setBoundaryRows(matrix, rhs, window, t);
        },
        window[2]);
}
