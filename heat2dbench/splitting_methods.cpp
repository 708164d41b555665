#include "splitting_methods.h"

#include <algorithm>
#include <vector>

#include "layer.h"
#include "parabolic_problem_2d.h"
#include "numerics/tridiagonal.h"

namespace {

// The interior row r of a system: lower, main and upper coefficient.
void setInteriorRow(TridiagonalMatrix& m, int r, double lower, double main, double upper)
{
    m.lower[static_cast<std::size_t>(r - 1)] = lower;
    m.main[static_cast<std::size_t>(r)] = main;
    m.upper[static_cast<std::size_t>(r)] = upper;
}

// Rows 0 and N1 − 1 of a system along x at y and the given time:
// (β1 − α1/hx)·w_0 + (α1/hx)·w_1 = φ1 and −(α2/hx)·w_{N1−2} + (α2/hx + β2)·w_{N1−1} = φ2.
void setBoundaryRowsAlongX(TridiagonalMatrix& m, std::vector<double>& rhs,
                           ParabolicProblem2D& p, double y, double time)
{
    const int last = p.N1 - 1;
    m.main[0] = p.beta1 - p.alpha1 / p.hx;
    m.upper[0] = p.alpha1 / p.hx;
    rhs[0] = p.phi1(y, time);
    m.lower[static_cast<std::size_t>(last - 1)] = -(p.alpha2 / p.hx);
    m.main[static_cast<std::size_t>(last)] = p.alpha2 / p.hx + p.beta2;
    rhs[static_cast<std::size_t>(last)] = p.phi2(y, time);
}

// Rows 0 and N2 − 1 of a system along y at x and the given time, from
// conditions 3 and 4.
void setBoundaryRowsAlongY(TridiagonalMatrix& m, std::vector<double>& rhs,
                           ParabolicProblem2D& p, double x, double time)
{
    const int last = p.N2 - 1;
    m.main[0] = p.beta3 - p.alpha3 / p.hy;
    m.upper[0] = p.alpha3 / p.hy;
    rhs[0] = p.phi3(x, time);
    m.lower[static_cast<std::size_t>(last - 1)] = -(p.alpha4 / p.hy);
    m.main[static_cast<std::size_t>(last)] = p.alpha4 / p.hy + p.beta4;
    rhs[static_cast<std::size_t>(last)] = p.phi4(x, time);
}

}  // namespace

void AlternativeDirectionsMethod::step(Layer& n, const Layer& p, double t)
{
    ParabolicProblem2D& q = *problem;
    const int N1 = q.N1;
    const int N2 = q.N2;
    const double tau = q.tau;
    const double hx = q.hx;
    const double hy = q.hy;
    const double hx2 = hx * hx;
    const double hy2 = hy * hy;
    const double halfTime = t + tau / 2;
    const double endTime = t + tau;
    // The coefficients are the same for every interior row; they are worked
    // out once, each exactly as its row would.
    const double xOff = -(q.a / hx2);
    const double xMain = 2 / tau + 2 * q.a / hx2;
    const double yOff = -(q.b / hy2);
    const double yMain = 2 / tau + 2 * q.b / hy2;
    const double twoOverTau = 2 / tau;
    const double a = q.a;
    const double b = q.b;

    // One matrix and right-hand side serve every system along a direction:
    // each system writes all three diagonals and every right-hand side anew.
    TridiagonalMatrix systemX(N1);
    std::vector<double> rhsX(static_cast<std::size_t>(N1));
    TridiagonalMatrix systemY(N2);
    std::vector<double> rhsY(static_cast<std::size_t>(N2));

    // Implicit in x at t + τ/2 for the interior columns; the solutions are
    // the intermediate values v, kept in n.
    for (int j = 1; j <= N2 - 2; ++j) {
        const double y = j * hy;
        for (int i = 1; i <= N1 - 2; ++i) {
            setInteriorRow(systemX, i, xOff, xMain, xOff);
            rhsX[static_cast<std::size_t>(i)] =
                twoOverTau * p[i][j] + b * ((p[i][j + 1] - 2 * p[i][j] + p[i][j - 1]) / hy2) +
                q.f(i * hx, y, halfTime);
        }
        setBoundaryRowsAlongX(systemX, rhsX, q, y, halfTime);
        const std::vector<double> w = solveTridiagonal(systemX, rhsX);
        for (int i = 0; i < N1; ++i)
            n[i][j] = w[static_cast<std::size_t>(i)];
    }

    // Implicit in y at t + τ for the interior rows, in increasing order. Row
    // i − 1 is already new when row i is assembled, so its intermediate
    // values are kept aside; row 0 keeps them in n.
    std::vector<double> above(n[0], n[0] + N2);
    std::vector<double> here(static_cast<std::size_t>(N2));
    for (int i = 1; i <= N1 - 2; ++i) {
        const double x = i * hx;
        for (int j = 1; j <= N2 - 2; ++j) {
            setInteriorRow(systemY, j, yOff, yMain, yOff);
            rhsY[static_cast<std::size_t>(j)] =
                twoOverTau * n[i][j] +
                a * ((n[i + 1][j] - 2 * n[i][j] + above[static_cast<std::size_t>(j)]) / hx2) +
                q.f(x, j * hy, endTime);
        }
        setBoundaryRowsAlongY(systemY, rhsY, q, x, endTime);
        const std::vector<double> w = solveTridiagonal(systemY, rhsY);
        std::copy(n[i], n[i] + N2, here.begin());
        std::copy(w.begin(), w.end(), n[i]);
        std::swap(above, here);
    }

    fillCorners(n, endTime);
}

void AlternativeDirectionsMethod::fillCorners(Layer& n, double time)
{
    ParabolicProblem2D& q = *problem;
    const int lastRow = q.N1 - 1;
    const int lastColumn = q.N2 - 1;
    n[0][0] = (q.phi1(0, time) - (q.alpha1 / q.hx) * n[1][0]) / (q.beta1 - q.alpha1 / q.hx);
    n[0][lastColumn] = (q.phi1(q.ly, time) - (q.alpha1 / q.hx) * n[1][lastColumn]) /
                       (q.beta1 - q.alpha1 / q.hx);
    n[lastRow][0] = (q.phi2(0, time) + (q.alpha2 / q.hx) * n[lastRow - 1][0]) /
                    (q.alpha2 / q.hx + q.beta2);
    n[lastRow][lastColumn] =
        (q.phi2(q.ly, time) + (q.alpha2 / q.hx) * n[lastRow - 1][lastColumn]) /
        (q.alpha2 / q.hx + q.beta2);
}

void FractionalStepsMethod::step(Layer& n, const Layer& p, double t)
{
    ParabolicProblem2D& q = *problem;
    const int N1 = q.N1;
    const int N2 = q.N2;
    const double tau = q.tau;
    const double hx = q.hx;
    const double hy = q.hy;
    const double hx2 = hx * hx;
    const double hy2 = hy * hy;
    const double halfTime = t + tau / 2;
    const double endTime = t + tau;
    const double xOff = -(q.a / hx2);
    const double xMain = 1 / tau + 2 * q.a / hx2;
    const double yOff = -(q.b / hy2);
    const double yMain = 1 / tau + 2 * q.b / hy2;

    // As in alternating directions, one matrix and right-hand side per
    // direction, written anew by every system.
    TridiagonalMatrix systemX(N1);
    std::vector<double> rhsX(static_cast<std::size_t>(N1));
    TridiagonalMatrix systemY(N2);
    std::vector<double> rhsY(static_cast<std::size_t>(N2));

    // Implicit in x for every column, boundary columns included.
    for (int j = 0; j < N2; ++j) {
        const double y = j * hy;
        for (int i = 1; i <= N1 - 2; ++i) {
            setInteriorRow(systemX, i, xOff, xMain, xOff);
            rhsX[static_cast<std::size_t>(i)] = p[i][j] / tau + q.f(i * hx, y, halfTime) / 2;
        }
        setBoundaryRowsAlongX(systemX, rhsX, q, y, halfTime);
        const std::vector<double> w = solveTridiagonal(systemX, rhsX);
        for (int i = 0; i < N1; ++i)
            n[i][j] = w[static_cast<std::size_t>(i)];
    }

    // Implicit in y for every row, boundary rows included; each row reads only
    // its own intermediate values, so it is overwritten in place.
    for (int i = 0; i < N1; ++i) {
        const double x = i * hx;
        for (int j = 1; j <= N2 - 2; ++j) {
            setInteriorRow(systemY, j, yOff, yMain, yOff);
            rhsY[static_cast<std::size_t>(j)] = n[i][j] / tau + q.f(x, j * hy, endTime) / 2;
        }
        setBoundaryRowsAlongY(systemY, rhsY, q, x, endTime);
        const std::vector<double> w = solveTridiagonal(systemY, rhsY);
        std::copy(w.begin(), w.end(), n[i]);
    }
}
