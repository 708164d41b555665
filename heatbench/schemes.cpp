#include "schemes.h"

void ForwardFiniteDifference::step(const Layer& previous, Layer& next, int nodeCount, double t)
{
    ParabolicProblem& p = *problem;
    const Layer& u = previous;
    const double a = p.a, b = p.b, c = p.c, h = p.h, tau = p.tau;
    const std::size_t last = static_cast<std::size_t>(nodeCount - 1);
    sources.fit(nodeCount, h);
    const double* f = sources.along(p.f, 1, last, t - tau);
    const double diffusion = a * tau / (h * h), convection = b * tau / (2 * h);
    for (std::size_t i = 1; i < last; ++i) {
        const double sum = u[i] + diffusion * (u[i + 1] - 2 * u[i] + u[i - 1]) +
                           convection * (u[i + 1] - u[i - 1]) + c * tau * u[i];
        next[i] = sum + tau * f[i];
    }
    p.approximation->setBoundaryValues(previous, next, nodeCount, t);
}

void BackwardFiniteDifference::step(const Layer& previous, Layer& next, int nodeCount, double t)
{
    ParabolicProblem& p = *problem;
    const Layer& u = previous;
    const double a = p.a, b = p.b, c = p.c, h = p.h, tau = p.tau;
    const double* f = system.sources(p.f, nodeCount, h, t - tau);
    // Row i is (v_i − u_i)/τ = θ·Λv_i + (1 − θ)·Λu_i + f(x_i, t − τ), times −1.
    const double hh = h * h, twoH = 2 * h, weight = (theta - 1) * tau;
    system.solve(
        theta * tau * (a / (h * h) - b / (2 * h)), theta * tau * (c - 2 * a / (h * h)) - 1,
        theta * tau * (a / (h * h) + b / (2 * h)),
        [&](std::size_t k) {
            const double lambda = a * (u[k + 1] - 2 * u[k] + u[k - 1]) / hh +
                                  b * (u[k + 1] - u[k - 1]) / twoH + c * u[k];
            return weight * lambda - u[k] - tau * f[k];
        },
        [&](TridiagonalMatrix& matrix, std::vector<double>& rhs) {
            p.approximation->setBoundaryRows(matrix, rhs, previous, t);
        },
        next);
}
