#include "approximations.h"

#include "evolution/boundary_rows.h"

void TwoPointFirstOrder::setBoundaryValues(const Layer&, Layer& next, int nodeCount, double t)
{
    boundary_rows::setTwoPointFirstOrderValues(*problem, next, nodeCount, t);
}

boundary_rows::Divisors TwoPointFirstOrder::divisors() const
{
    return boundary_rows::twoPointFirstOrderDivisors(*problem);
}

void TwoPointFirstOrder::setBoundaryRows(TridiagonalMatrix& matrix, std::vector<double>& rhs,
                                         const Layer&, double t)
{
    boundary_rows::setTwoPointFirstOrderRows(*problem, matrix, rhs, t);
}

void ThreePointSecondOrder::setBoundaryValues(const Layer&, Layer& next, int nodeCount, double t)
{
    boundary_rows::setThreePointSecondOrderValues(*problem, next, nodeCount, t);
}

boundary_rows::Divisors ThreePointSecondOrder::divisors() const
{
    return boundary_rows::threePointSecondOrderDivisors(*problem);
}

void ThreePointSecondOrder::setBoundaryRows(TridiagonalMatrix& matrix, std::vector<double>& rhs,
                                            const Layer&, double t)
{
    boundary_rows::setThreePointSecondOrderRows(*problem, matrix, rhs, t);
}

namespace {
// A and D of the rows below, which depend on the constants only.
boundary_rows::Divisors twoPointSecondOrderDivisors(const ParabolicProblem& pr)
{
    const double a = pr.a, b = pr.b, c = pr.c, h = pr.h, tau = pr.tau;
    const double alpha = pr.alpha, beta = pr.beta, gamma = pr.gamma, delta = pr.delta;
    const double p = 2 * a - b * h;
    const double q = 2 * a + b * h;
    return {2 * a * alpha / h + alpha * h / tau - alpha * h * c - p * beta,
            2 * a * gamma / h + gamma * h / tau - gamma * h * c + q * delta};
}

// The boundary rows with u_xx taken from the equation and u_t ≈ (v − u)/τ.
boundary_rows::TwoPointRows twoPointSecondOrderRows(ParabolicProblem& pr, const Layer& previous,
                                                    int nodeCount, double t)
{
    const double a = pr.a, b = pr.b, h = pr.h, tau = pr.tau;
    const double alpha = pr.alpha, gamma = pr.gamma;
    const std::size_t last = static_cast<std::size_t>(nodeCount - 1);
    const boundary_rows::Divisors d = twoPointSecondOrderDivisors(pr);
    boundary_rows::TwoPointRows r;

    const double p = 2 * a - b * h;
    r.A = d.left;
    r.B = -2 * a * alpha / h;
    const double fLeft = pr.f(0, t);
    const double phiLeft = pr.phi0(t);
    r.R = alpha * h * fLeft + alpha * h * previous[0] / tau - p * phiLeft;

    const double q = 2 * a + b * h;
    const double xEnd = h * (nodeCount - 1);
    r.C = -2 * a * gamma / h;
    r.D = d.right;
    const double fRight = pr.f(xEnd, t);
    const double phiRight = pr.phiL(t);
    r.S = gamma * h * fRight + q * phiRight + gamma * h * previous[last] / tau;
    return r;
}
}  // namespace

boundary_rows::Divisors TwoPointSecondOrder::divisors() const
{
    return twoPointSecondOrderDivisors(*problem);
}

void TwoPointSecondOrder::setBoundaryRows(TridiagonalMatrix& matrix, std::vector<double>& rhs,
                                          const Layer& previous, double t)
{
    boundary_rows::storeTwoPointRows(
        twoPointSecondOrderRows(*problem, previous, matrix.size(), t), matrix, rhs);
}

void TwoPointSecondOrder::setBoundaryValues(const Layer& previous, Layer& next, int nodeCount,
                                            double t)
{
    boundary_rows::applyTwoPointRows(twoPointSecondOrderRows(*problem, previous, nodeCount, t),
                                     next, nodeCount);
}
