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
    for (std::size_t i = 1; i < last; ++i) {
        // The sum is built in w2_i, then multiplied by 1/(eτ + 2).
        w2[i] = 2 * a2 * tau2 / h2 * (w1[i + 1] - 2 * w1[i] + w1[i - 1]);
        w2[i] += b * tau2 / h * (w1[i + 1] - w1[i - 1]);
        w2[i] += (2 * c * tau2 + 4) * w1[i];
        w2[i] += (e * tau - 2) * w0[i];
        w2[i] += 2 * tau2 * p.f(static_cast<double>(i) * h, t - tau);
        w2[i] *= 1 / (e * tau + 2);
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
    for (std::size_t i = 1; i < last; ++i) {
        w2[i] = 2 * a2 * tau2 / h2 * (w0[i + 1] - 2 * w0[i] + w0[i - 1]);
        w2[i] += b * tau2 / h * (w0[i + 1] - w0[i - 1]);
        w2[i] += 4 * w1[i];
        w2[i] += (2 * c * tau2 + e * tau - 2) * w0[i];
        w2[i] += 2 * tau2 * p.f(static_cast<double>(i) * h, t - 2 * tau);
        w2[i] *= 1 / (e * tau + 2);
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
    const int N = p.nodeCount;
    TridiagonalMatrix matrix(N);
    std::vector<double> rhs(static_cast<std::size_t>(N), 0.0);
    // Row i is the scheme times 2τ², with every unknown on the left.
    for (int i = 1; i < N - 1; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        matrix.set(i, i - 1, tau2 * (2 * a2 / h2 - b / h));
        matrix.set(i, i, -2 - e * tau - 4 * a2 * tau2 / h2 + 2 * c * tau2);
        matrix.set(i, i + 1, tau2 * (2 * a2 / h2 + b / h));
        rhs[k] = -4 * w1[k] + (2 - e * tau) * w0[k] - 2 * tau2 * p.f(i * h, t);
    }
    p.approximation->setBoundaryRows(matrix, rhs, window, t);
    window[2] = solveTridiagonal(matrix, rhs);
}
