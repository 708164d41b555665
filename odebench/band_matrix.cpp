#include "band_matrix.h"

#include <algorithm>
#include <cmath>
#include <utility>

BandMatrix::BandMatrix(std::size_t size, std::size_t lower, std::size_t upper)
    : n(size), kl(lower), ku(upper), width(2 * lower + upper + 1), values(size * width, 0.0)
{
}

double BandMatrix::at(std::size_t i, std::size_t j) const
{
    if (i >= n || j >= n || j + kl < i || j > i + ku)
        return 0.0;
    return entry(i, j);
}

void BandMatrix::set(std::size_t i, std::size_t j, double value)
{
    if (i >= n || j >= n || j + kl < i || j > i + ku)
        throw MatrixIndexOutOfBound();
    entry(i, j) = value;
}

Matrix BandMatrix::toDense() const
{
    Matrix dense(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t first = i > kl ? i - kl : 0;
        const std::size_t last = std::min(n - 1, i + ku);
        for (std::size_t j = first; j <= last; ++j)
            dense[i][j] = entry(i, j);
    }
    return dense;
}

Vector solveBandLUP(const BandMatrix& a, const Vector& b)
{
    const std::size_t n = a.n;
    if (b.size() != n)
        throw MatrixWrongDimensions();
    const std::size_t kl = a.kl;
    const std::size_t reach = a.kl + a.ku;  // the widest a row of U can get

    BandMatrix U = a;
    // The rows of L below the diagonal, as (column, multiplier) in the order
    // of the columns. A row's multipliers move with it when rows are
    // exchanged, as they do in the dense L.
    std::vector<std::vector<std::pair<std::size_t, double>>> L(n);
    std::vector<std::size_t> order(n);  // the permutation P: row i of P·b is b[order[i]]
    for (std::size_t i = 0; i < n; ++i)
        order[i] = i;

    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t lastRow = std::min(n - 1, k + kl);
        const std::size_t lastColumn = std::min(n - 1, k + reach);

        // Rows below lastRow hold zeros in column k; a zero never beats a
        // nonzero, and where every candidate is NaN the dense search would
        // land on such a zero, which is singular all the same.
        double largest = -1.0;
        std::size_t pivot = k;
        for (std::size_t i = k; i <= lastRow; ++i)
            if (std::fabs(U.entry(i, k)) > largest) {
                largest = std::fabs(U.entry(i, k));
                pivot = i;
            }
        if (largest < 1e-8)
            throw MatrixIsSingular();

        if (pivot != k) {
            // Both rows are zero right of lastColumn; what lies left of k is
            // never read again.
            for (std::size_t j = k; j <= lastColumn; ++j)
                std::swap(U.entry(k, j), U.entry(pivot, j));
            std::swap(L[k], L[pivot]);
            std::swap(order[k], order[pivot]);
        }

        for (std::size_t i = k + 1; i <= lastRow; ++i) {
            const double m = U.entry(i, k) / U.entry(k, k);
            L[i].emplace_back(k, m);
            // Column k itself only keeps a residue below the diagonal that
            // nothing reads.
            for (std::size_t j = k + 1; j <= lastColumn; ++j)
                U.entry(i, j) -= m * U.entry(k, j);
        }
    }

    // P·b as the dense product forms it: a sum from 0 in which the one entry
    // of b that the row picks is added to zeros, so a -0 there becomes +0.
    Vector y(n);
    for (std::size_t i = 0; i < n; ++i)
        y[i] = 0.0 + b[order[i]];
    for (std::size_t i = 0; i < n; ++i) {
        double sum = 0.0;
        for (const auto& [j, m] : L[i])
            sum += m * y[j];
        y[i] -= sum;
    }
    Vector x(n);
    for (std::size_t i = n; i-- > 0;) {
        const std::size_t lastColumn = std::min(n - 1, i + reach);
        double sum = 0.0;
        for (std::size_t j = i + 1; j <= lastColumn; ++j)
            sum += U.entry(i, j) * x[j];
        x[i] = (y[i] - sum) / U.entry(i, i);
    }
    return x;
}
