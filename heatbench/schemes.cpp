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
    const std::size_t nodes = static_cast<std::size_t>(nodeCount);
    const std::size_t last = nodes - 1;
    if (matrix.main.size() != nodes)
        matrix = TridiagonalMatrix(nodeCount);
    rhs.resize(nodes);
    sources.fit(nodeCount, h);
    const double* f = sources.along(p.f, 1, last, t - tau);
    // Row i is (v_i − u_i)/τ = θ·Λv_i + (1 − θ)·Λu_i + f(x_i, t − τ), times −1.
    // The boundary rows below may have rewritten rows 1 and N − 2 on the
    // layer before: every row is written again.
    const double below = theta * tau * (a / (h * h) - b / (2 * h));
    const double diagonal = theta * tau * (c - 2 * a / (h * h)) - 1;
    const double above = theta * tau * (a / (h * h) + b / (2 * h));
    const double hh = h * h, twoH = 2 * h, weight = (theta - 1) * tau;
    auto row = [&](std::size_t k) {
        const double lambda = a * (u[k + 1] - 2 * u[k] + u[k - 1]) / hh +
                              b * (u[k + 1] - u[k - 1]) / twoH + c * u[k];
        return weight * lambda - u[k] - tau * f[k];
    };
    for (std::size_t k = 1; k < last; ++k) {
        matrix.lower[k - 1] = below;
        matrix.main[k] = diagonal;
        matrix.upper[k] = above;
    }
    // The boundary rows read the interior rows next to them; the others are
    // made as the sweep reaches them.
    rhs[1] = row(1);
    rhs[last - 1] = row(last - 1);
    p.approximation->setBoundaryRows(matrix, rhs, previous, t);
    solver.solve(matrix, rhs, 2, last - 1, row);
    // The solution goes into next, and next's old storage serves the next
    // right-hand side.
    next.swap(rhs);
}
