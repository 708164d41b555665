#include "numerics/tridiagonal.h"

#include <cmath>
#include <cstring>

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

namespace {
// Row i of the forward sweep: Q_i from the right-hand side, Q_(i−1) and the pivot.
double forwardRow(double rhs, double lower, double before, double pivot)
{
    return (rhs - lower * before) / pivot;
}
}  // namespace

TridiagonalSweep::TridiagonalSweep(const TridiagonalMatrix& m)
    : lower(m.lower), first(m.main.at(0)), P(m.main.size()), e(m.main.size())
{
    factor(m, nullptr);
}

TridiagonalSweep::TridiagonalSweep(const TridiagonalMatrix& m, double* x)
    : lower(m.lower), first(m.main.at(0)), P(m.main.size()), e(m.main.size())
{
    factor(m, x);
}

void TridiagonalSweep::factor(const TridiagonalMatrix& m, double* x)
{
    const std::size_t n = m.main.size();
    // A NaN pivot passes the test, as the comparison is false for it.
    if (std::fabs(first) < kPivotThreshold)
        throw MatrixIsNotTridiagonal();
    if (x)
        x[0] = x[0] / first;
    if (n > 1)
        P[0] = -m.upper[0] / first;
    for (std::size_t i = 1; i < n; ++i) {
        e[i] = m.main[i] + lower[i - 1] * P[i - 1];
        if (std::fabs(e[i]) < kPivotThreshold)
            throw MatrixIsNotTridiagonal();
        if (i < n - 1)
            P[i] = -m.upper[i] / e[i];
        if (x)
            x[i] = forwardRow(x[i], lower[i - 1], x[i - 1], e[i]);
    }
}

void TridiagonalSweep::solve(double* v, std::size_t unknownStride, std::size_t systemStride,
                             std::size_t count) const
{
    // The forward sweep turns each right-hand side into Q in place; the back
    // substitution then turns Q into the solution.
    const std::size_t n = e.size();
    if (count == 1 && unknownStride == 1) {
        // The unknown just found is carried to the next row in a register:
        // the row waits for the division before it, not for a store and a
        // load as well.
        solveOne(v, 0, 0, [](std::size_t) { return 0.0; });
        return;
    }
    for (std::size_t s = 0; s < count; ++s) {
        double& q = v[s * systemStride];
        q = q / first;
    }
    for (std::size_t i = 1; i < n; ++i) {
        double* row = v + i * unknownStride;
        const double* before = row - unknownStride;
        const double a = lower[i - 1];
        const double pivot = e[i];
        for (std::size_t s = 0; s < count; ++s) {
            const std::size_t k = s * systemStride;
            row[k] = forwardRow(row[k], a, before[k], pivot);
        }
    }
    substituteBack(v, unknownStride, systemStride, count);
}

void TridiagonalSweep::substituteBack(double* v, std::size_t unknownStride,
                                      std::size_t systemStride, std::size_t count) const
{
    for (std::size_t i = e.size() - 1; i-- > 0;) {
        double* row = v + i * unknownStride;
        const double* after = row + unknownStride;
        const double p = P[i];
        for (std::size_t s = 0; s < count; ++s) {
            const std::size_t k = s * systemStride;
            row[k] = p * after[k] + row[k];
        }
    }
}

std::vector<double> solveTridiagonal(const TridiagonalMatrix& matrix,
                                     const std::vector<double>& rhs)
{
    if (rhs.size() != matrix.main.size())
        throw LinearSystemWrongDimensions();
    if (rhs.empty())
        return {};
    std::vector<double> x = rhs;
    const TridiagonalSweep sweep(matrix, x.data());
    sweep.substituteBack(x.data(), 1, 1, 1);
    return x;
}

namespace {
bool sameBits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}
}  // namespace

bool RepeatedTridiagonalSolver::prepare(const TridiagonalMatrix& matrix, std::size_t unknowns)
{
    if (unknowns != matrix.main.size())
        throw LinearSystemWrongDimensions();
    if (unknowns == 0)
        return false;
    if (!sweep || !sameBits(matrix.main, factored.main) ||
        !sameBits(matrix.lower, factored.lower) || !sameBits(matrix.upper, factored.upper)) {
        // A matrix whose sweep fails keeps no sweep: the next one is factored.
        sweep.reset();
        factored = matrix;
        sweep.emplace(matrix);
    }
    return true;
}
