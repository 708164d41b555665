#include "approximations.h"

#include "evolution/boundary_rows.h"

void TwoPointFirstOrder::setBoundaryValues(LayerWindow& window, double t)
{
    boundary_rows::setTwoPointFirstOrderValues(*problem, window[2], problem->nodeCount, t);
}

boundary_rows::Divisors TwoPointFirstOrder::divisors() const
{
    return boundary_rows::twoPointFirstOrderDivisors(*problem);
}

void TwoPointFirstOrder::setBoundaryRows(TridiagonalMatrix& matrix, std::vector<double>& rhs,
                                         const LayerWindow&, double t)
{
    boundary_rows::setTwoPointFirstOrderRows(*problem, matrix, rhs, t);
}

void ThreePointSecondOrder::setBoundaryValues(LayerWindow& window, double t)
{
    boundary_rows::setThreePointSecondOrderValues(*problem, window[2], problem->nodeCount, t);
}

boundary_rows::Divisors ThreePointSecondOrder::divisors() const
{
    return boundary_rows::threePointSecondOrderDivisors(*problem);
}

void ThreePointSecondOrder::setBoundaryRows(TridiagonalMatrix& matrix, std::vector<double>& rhs,
                                            const LayerWindow&, double t)
{
    boundary_rows::setThreePointSecondOrderRows(*problem, matrix, rhs, t);
}

namespace {
// A and D of the rows below, which depend on the constants only.
boundary_rows::Divisors twoPointSecondOrderDivisors(const HyperbolicProblem& pr)
{
    const double a = pr.a, b = pr.b, c = pr.c, e = pr.e, h = pr.h, tau = pr.tau;
    const double alpha = pr.alpha, beta = pr.beta, gamma = pr.gamma, delta = pr.delta;
    const double p = 2 * a * a - b * h;
    const double q = 2 * a * a + b * h;
    return {alpha * h * e / (2 * tau) + alpha * h / (tau * tau) + 2 * a * a * alpha / h -
                alpha * h * c - p * beta,
            gamma * h * e / (2 * tau) + gamma * h / (tau * tau) + 2 * a * a * gamma / h -
                gamma * h * c + q * delta};
}

boundary_rows::TwoPointRows twoPointSecondOrderRows(HyperbolicProblem& pr,
                                                    const LayerWindow& window, double t)
{
    const double a = pr.a, b = pr.b, e = pr.e, h = pr.h, tau = pr.tau;
    const double alpha = pr.alpha, gamma = pr.gamma;
    const Layer& w0 = window[0];
    const Layer& w1 = window[1];
    const std::size_t last = static_cast<std::size_t>(pr.nodeCount - 1);
    const boundary_rows::Divisors d = twoPointSecondOrderDivisors(pr);
    boundary_rows::TwoPointRows r;

    const double p = 2 * a * a - b * h;
    r.A = d.left;
    r.B = -2 * a * a * alpha / h;
    const double fLeft = pr.f(0, t);
    const double phiLeft = pr.phi0(t);
    r.R = alpha * h * fLeft + 2 * alpha * h * w1[0] / (tau * tau) -
          alpha * h * w0[0] / (tau * tau) + alpha * h * e * w0[0] / (2 * tau) - p * phiLeft;

    // The source of the right end is taken at the problem's l, not at the
    // last node h·(N − 1).
    const double q = 2 * a * a + b * h;
    r.C = -2 * a * a * gamma / h;
    r.D = d.right;
    const double phiRight = pr.phiL(t);
    const double fRight = pr.f(pr.l, t);
    r.S = q * phiRight + gamma * h * fRight + 2 * gamma * h * w1[last] / (tau * tau) -
          gamma * h * w0[last] / (tau * tau) + gamma * h * e * w0[last] / (2 * tau);
    return r;
}
}  // namespace

void TwoPointSecondOrder::setBoundaryValues(LayerWindow& window, double t)
{
    boundary_rows::applyTwoPointRows(twoPointSecondOrderRows(*problem, window, t), window[2],
                                     problem->nodeCount);
}

boundary_rows::Divisors TwoPointSecondOrder::divisors() const
{
    return twoPointSecondOrderDivisors(*problem);
}

void TwoPointSecondOrder::setBoundaryRows(TridiagonalMatrix& matrix, std::vector<double>& rhs,
                                          const LayerWindow& window, double t)
{
    boundary_rows::storeTwoPointRows(twoPointSecondOrderRows(*problem, window, t), matrix, rhs);
}

void FirstOrder::firstLayer(LayerWindow& window)
{
    HyperbolicProblem& p = *problem;
    const Layer& w0 = window[0];
    Layer& w1 = window[1];
    for (std::size_t i = 0; i < w0.size(); ++i)
        w1[i] = w0[i] + p.tau * p.psi2(static_cast<double>(i) * p.h);
}

void SecondOrder::firstLayer(LayerWindow& window)
{
    HyperbolicProblem& p = *problem;
    const double b = p.b, c = p.c, e = p.e, tau = p.tau;
    const double a2 = p.a * p.a, tau2 = tau * tau;
    const Layer& w0 = window[0];
    Layer& w1 = window[1];
    for (std::size_t i = 0; i < w0.size(); ++i) {
        const double x = static_cast<double>(i) * p.h;
        // Summed from the innermost bracket outwards.
        double s = w0[i] + p.psi2(x) * (tau - e * tau2 / 2);
        s = a2 * tau2 / 2 * p.psi1dd(x) + s;
        s = tau2 * b / 2 * p.psi1d(x) + s;
        s = tau2 * c / 2 * p.psi1(x) + s;
        w1[i] = tau2 / 2 * p.f(x, 0) + s;
    }
}
