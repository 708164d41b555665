#include "schemes.h"

void ForwardFiniteDifference::step(const Layer& previous, Layer& next, int nodeCount, double t)
{
    ParabolicProblem& p = *problem;
    const Layer& u = previous;
    const double a = p.a, b = p.b, c = p.c, h = p.h, tau = p.tau;
    const std::size_t last = static_cast<std::size_t>(nodeCount - 1);
    for (std::size_t i = 1; i < last; ++i) {
        const double sum = u[i] + (a * tau / (h * h)) * (u[i + 1] - 2 * u[i] + u[i - 1]) +
                           (b * tau / (2 * h)) * (u[i + 1] - u[i - 1]) + c * tau * u[i];
        next[i] = sum + tau * p.f(static_cast<double>(i) * h, t - tau);
    }
    p.approximation->setBoundaryValues(previous, next, nodeCount, t);
}

void BackwardFiniteDifference::step(const Layer& previous, Layer& next, int nodeCount, double t)
{
    ParabolicProblem& p = *problem;
    const Layer& u = previous;
    const double a = p.a, b = p.b, c = p.c, h = p.h, tau = p.tau;
    TridiagonalMatrix matrix(nodeCount);
    std::vector<double> rhs(static_cast<std::size_t>(nodeCount), 0.0);
    // Row i is (v_i − u_i)/τ = θ·Λv_i + (1 − θ)·Λu_i + f(x_i, t − τ), times −1.
    for (int i = 1; i < nodeCount - 1; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        matrix.set(i, i - 1, theta * tau * (a / (h * h) - b / (2 * h)));
        matrix.set(i, i, theta * tau * (c - 2 * a / (h * h)) - 1);
        matrix.set(i, i + 1, theta * tau * (a / (h * h) + b / (2 * h)));
        const double lambda = a * (u[k + 1] - 2 * u[k] + u[k - 1]) / (h * h) +
                              b * (u[k + 1] - u[k - 1]) / (2 * h) + c * u[k];
        rhs[k] = (theta - 1) * tau * lambda - u[k] - tau * p.f(i * h, t - tau);
    }
    p.approximation->setBoundaryRows(matrix, rhs, previous, t);
    next = solveTridiagonal(matrix, rhs);
}
