#pragma once

// The boundary approximations that heatbench and wavebench share to the
// letter: the two-point first-order and the three-point second-order
// replacements of u_x in α·u_x(0, t) + β·u(0, t) = φ0(t) and
// γ·u_x(l, t) + δ·u(l, t) = φl(t). Both programs' problems carry alpha, beta,
// gamma, delta, h, phi0 and phiL under these names, so the formulas are
// written once over the problem type. Every formula keeps the order of its
// operations, which shows in the logs.

#include <cmath>
#include <utility>
#include <vector>

#include "errors/exception.h"
#include "numerics/tridiagonal.h"

namespace boundary_rows {

// The two numbers an explicit step divides its boundary values by, at the
// left end and at the right end. Each approximation computes them in one
// function that serves the step and the check alike, so the check sees
// exactly the divisor the step would use.
struct Divisors {
    double left, right;
};

// A condition degenerate up to rounding leaves a divisor of about 1e-15
// instead of 0, and the layers grow to 1e45 without ever becoming infinite:
// such a divisor is refused as firmly as an exact zero.
inline void checkDivisors(const Divisors& d)
{
    const double smallest = 1e-8;
    if (!(std::fabs(d.left) >= smallest) || !(std::fabs(d.right) >= smallest))
        throw IncorrectBoundaryConditions();
}

template <class Problem>
Divisors twoPointFirstOrderDivisors(const Problem& p)
{
    return {p.beta - p.alpha / p.h, p.gamma / p.h + p.delta};
}

template <class Problem>
Divisors threePointSecondOrderDivisors(const Problem& p)
{
    return {p.beta - 1.5 * p.alpha / p.h, 1.5 * p.gamma / p.h + p.delta};
}

// u_x(0) ≈ (v_1 − v_0)/h, u_x(l) ≈ (v_{N−1} − v_{N−2})/h. The left end is
// written first, so with two nodes the right end sees the new v_0.
template <class Problem>
void setTwoPointFirstOrderValues(Problem& p, std::vector<double>& v, int N, double t)
{
    const double h = p.h;
    const Divisors d = twoPointFirstOrderDivisors(p);
    v[0] = p.phi0(t) * (1 / d.left) - ((p.alpha / h) / d.left) * v[1];
    const std::size_t last = static_cast<std::size_t>(N - 1);
    v[last] = p.phiL(t) * (1 / d.right) + ((p.gamma / h) / d.right) * v[last - 1];
}

template <class Problem>
void setTwoPointFirstOrderRows(Problem& p, TridiagonalMatrix& matrix, std::vector<double>& rhs,
                               double t)
{
    const double h = p.h;
    const int last = matrix.size() - 1;
    const Divisors d = twoPointFirstOrderDivisors(p);
    matrix.set(0, 0, d.left);
    matrix.set(0, 1, p.alpha / h);
    rhs[0] = p.phi0(t);
    matrix.set(last, last - 1, -p.gamma / h);
    matrix.set(last, last, d.right);
    rhs[static_cast<std::size_t>(last)] = p.phiL(t);
}

// u_x(0) ≈ (−3v_0 + 4v_1 − v_2)/(2h), u_x(l) ≈ (3v_{N−1} − 4v_{N−2} + v_{N−3})/(2h).
// Each end reads v as it is at that moment: with three nodes the left end
// reads the old v_2, the right end the new v_0.
template <class Problem>
void setThreePointSecondOrderValues(Problem& p, std::vector<double>& v, int N, double t)
{
    const double h = p.h;
    const Divisors d = threePointSecondOrderDivisors(p);
    v[0] = p.phi0(t) / d.left + ((p.alpha / (2 * h)) / d.left) * (v[2] - 4 * v[1]);
    const std::size_t last = static_cast<std::size_t>(N - 1);
    v[last] = p.phiL(t) / d.right +
              (4 * v[last - 1] - v[last - 2]) * ((p.gamma / (2 * h)) / d.right);
}

// A row of three coefficients, counted from the boundary inwards, and its
// right-hand side.
struct Row {
    double e[4];
};

// Removes the third coefficient of the boundary row r with the neighbouring
// interior row s. When the combination would leave r with a larger
// off-diagonal than diagonal coefficient, the rows trade places first, so
// that the combined row goes to the boundary and the plain boundary equation
// to the interior row; equal magnitudes keep their places.
inline void combineThreePointRows(Row& r, Row& s)
{
    double m = -r.e[2] / s.e[2];
    if (std::fabs(r.e[1] + m * s.e[1]) > std::fabs(r.e[0] + m * s.e[0])) {
        std::swap(r, s);
        m = -r.e[2] / s.e[2];
    }
    for (int k = 0; k < 4; ++k)
        r.e[k] = r.e[k] + m * s.e[k];
}

// The boundary equations take three nodes; each is combined with the
// interior row next to it, already filled by the scheme, so the matrix stays
// tridiagonal. The left end goes first: with three nodes the right end reads
// row 1 as the left end left it.
template <class Problem>
void setThreePointSecondOrderRows(Problem& p, TridiagonalMatrix& matrix, std::vector<double>& rhs,
                                  double t)
{
    const double h = p.h;
    const Divisors d = threePointSecondOrderDivisors(p);
    Row r{{d.left, 2 * p.alpha / h, -p.alpha / (2 * h), p.phi0(t)}};
    Row s{{matrix.at(1, 0), matrix.at(1, 1), matrix.at(1, 2), rhs[1]}};
    combineThreePointRows(r, s);
    matrix.set(0, 0, r.e[0]);
    matrix.set(0, 1, r.e[1]);
    matrix.set(1, 0, s.e[0]);
    matrix.set(1, 1, s.e[1]);
    matrix.set(1, 2, s.e[2]);
    rhs[0] = r.e[3];
    rhs[1] = s.e[3];

    const int n = matrix.size() - 1;  // the last row
    const std::size_t ni = static_cast<std::size_t>(n);
    r = Row{{d.right, -2 * p.gamma / h, p.gamma / (2 * h), p.phiL(t)}};
    s = Row{{matrix.at(n - 1, n), matrix.at(n - 1, n - 1), matrix.at(n - 1, n - 2), rhs[ni - 1]}};
    combineThreePointRows(r, s);
    matrix.set(n, n, r.e[0]);
    matrix.set(n, n - 1, r.e[1]);
    matrix.set(n - 1, n, s.e[0]);
    matrix.set(n - 1, n - 1, s.e[1]);
    matrix.set(n - 1, n - 2, s.e[2]);
    rhs[ni] = r.e[3];
    rhs[ni - 1] = s.e[3];
}

// Two-point second order: the boundary rows A·v_0 + B·v_1 = R and
// C·v_{N−2} + D·v_{N−1} = S, whose coefficients each program derives from
// its own equation; A and D are its Divisors.
struct TwoPointRows {
    double A, B, R, C, D, S;
};

inline void storeTwoPointRows(const TwoPointRows& r, TridiagonalMatrix& matrix,
                              std::vector<double>& rhs)
{
    const int last = matrix.size() - 1;
    matrix.set(0, 0, r.A);
    matrix.set(0, 1, r.B);
    rhs[0] = r.R;
    matrix.set(last, last - 1, r.C);
    matrix.set(last, last, r.D);
    rhs[static_cast<std::size_t>(last)] = r.S;
}

// The boundary values from the new interior values v_1 and v_{N−2}.
inline void applyTwoPointRows(const TwoPointRows& r, std::vector<double>& v, int N)
{
    const std::size_t last = static_cast<std::size_t>(N - 1);
    v[0] = (r.R - r.B * v[1]) / r.A;
    v[last] = (r.S - r.C * v[last - 1]) / r.D;
}

}  // namespace boundary_rows
