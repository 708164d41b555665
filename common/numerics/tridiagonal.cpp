#include "numerics/tridiagonal.h"

#include <cmath>

#include "errors/exception.h"

namespace {
constexpr double kPivotThreshold = 1e-8;
std::size_t index(int i) { return static_cast<std::size_t>(i); }
}  // namespace

TridiagonalMatrix::TridiagonalMatrix(int order)
    : lower(index(order > 0 ? order - 1 : 0)), main(index(order > 0 ? order : 0)),
      upper(index(order > 0 ? order - 1 : 0))
{
}

double TridiagonalMatrix::at(int i, int j) const
{
    if (i - j == 1)
        return lower[index(j)];
    if (i == j)
        return main[index(i)];
    if (j - i == 1)
        return upper[index(i)];
    return 0.0;
}

void TridiagonalMatrix::set(int i, int j, double value)
{
    if (i - j == 1)
        lower[index(j)] = value;
    else if (i == j)
        main[index(i)] = value;
    else if (j - i == 1)
        upper[index(i)] = value;
    else
        throw TridiagonalMatrixIncorrectAssignment();
}

std::vector<double> solveTridiagonal(const TridiagonalMatrix& matrix,
                                     const std::vector<double>& rhs)
{
    const int n = matrix.size();
    if (rhs.size() != index(n))
        throw LinearSystemWrongDimensions();
    if (n == 0)
        return {};
    const std::vector<double>& a = matrix.lower;  // a_i = a[i - 1]
    const std::vector<double>& b = matrix.main;
    const std::vector<double>& c = matrix.upper;
    // A NaN pivot passes the test, as the comparison is false for it.
    if (std::fabs(b[0]) < kPivotThreshold)
        throw MatrixIsNotTridiagonal();
    std::vector<double> x(index(n));
    if (n == 1) {
        x[0] = rhs[0] / b[0];
        return x;
    }
    // The sweep keeps P and Q for the back substitution.
    std::vector<double> P(index(n)), Q(index(n));
    P[0] = -c[0] / b[0];
    Q[0] = rhs[0] / b[0];
    for (std::size_t i = 1; i < index(n); ++i) {
        const double e = b[i] + a[i - 1] * P[i - 1];
        if (std::fabs(e) < kPivotThreshold)
            throw MatrixIsNotTridiagonal();
        if (i < index(n) - 1)
            P[i] = -c[i] / e;
        Q[i] = (rhs[i] - a[i - 1] * Q[i - 1]) / e;
    }
    x[index(n) - 1] = Q[index(n) - 1];
    for (std::size_t i = index(n) - 1; i-- > 0;)
        x[i] = P[i] * x[i + 1] + Q[i];
    return x;
}
