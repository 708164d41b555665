// The compact tridiagonal matrix and its sweep.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "errors/exception.h"
#include "testing/numeric_checks.h"
#include "numerics/tridiagonal.h"

namespace {

TEST(TridiagonalMatrix, StoresOnlyItsThreeDiagonals)
{
    TridiagonalMatrix m(4);
    EXPECT_EQ(m.size(), 4);
    EXPECT_EQ(m.lower.size(), 3u);
    EXPECT_EQ(m.main.size(), 4u);
    EXPECT_EQ(m.upper.size(), 3u);
    m.set(1, 0, 2);
    m.set(1, 1, 3);
    m.set(1, 2, 4);
    EXPECT_EQ(m.at(1, 0), 2);
    EXPECT_EQ(m.lower[0], 2);
    EXPECT_EQ(m.at(1, 1), 3);
    EXPECT_EQ(m.upper[1], 4);
    EXPECT_EQ(m.at(0, 2), 0);
    EXPECT_EQ(m.at(3, 0), 0);
    EXPECT_THROW(m.set(0, 2, 5), TridiagonalMatrixIncorrectAssignment);
    EXPECT_THROW(m.set(3, 1, 5), TridiagonalMatrixIncorrectAssignment);
    EXPECT_EQ(m.lower, (std::vector<double>{2, 0, 0}));
    EXPECT_EQ(m.main, (std::vector<double>{0, 3, 0, 0}));
    EXPECT_EQ(m.upper, (std::vector<double>{0, 4, 0}));
}

TEST(SolveTridiagonal, OrderOneAndTwo)
{
    TridiagonalMatrix one(1);
    one.set(0, 0, 4);
    EXPECT_EQ(solveTridiagonal(one, {2}), (std::vector<double>{0.5}));
    TridiagonalMatrix two(2);
    two.set(0, 0, 2);
    two.set(0, 1, 1);
    two.set(1, 0, 1);
    two.set(1, 1, 3);
    // 2a + b = 5, a + 3b = 10: a = 1, b = 3
    const std::vector<double> x = solveTridiagonal(two, {5, 10});
    EXPECT_TRUE(isNear(x[0], 1, 1e-15));
    EXPECT_TRUE(isNear(x[1], 3, 1e-15));
}

TEST(SolveTridiagonal, SolvesALargerSystem)
{
    const int n = 50;
    TridiagonalMatrix m(n);
    std::vector<double> exact(n), rhs(n);
    for (int i = 0; i < n; ++i)
        exact[static_cast<std::size_t>(i)] = std::sin(i * 0.3);
    for (int i = 0; i < n; ++i) {
        m.set(i, i, -2.5);
        if (i > 0)
            m.set(i, i - 1, 1);
        if (i + 1 < n)
            m.set(i, i + 1, 1.2);
    }
    for (int i = 0; i < n; ++i) {
        double r = 0;
        for (int j = std::max(0, i - 1); j <= std::min(n - 1, i + 1); ++j)
            r += m.at(i, j) * exact[static_cast<std::size_t>(j)];
        rhs[static_cast<std::size_t>(i)] = r;
    }
    const std::vector<double> x = solveTridiagonal(m, rhs);
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(isNear(x[static_cast<std::size_t>(i)], exact[static_cast<std::size_t>(i)], 1e-13));
}

TEST(SolveTridiagonal, PivotThresholdIsAbsoluteOneEMinusEight)
{
    TridiagonalMatrix m(2);
    m.set(0, 0, 1e-9);
    m.set(1, 1, 1);
    EXPECT_THROW(solveTridiagonal(m, {1, 1}), MatrixIsNotTridiagonal);
    m.set(0, 0, 1e-8);
    EXPECT_NO_THROW(solveTridiagonal(m, {1, 1}));
    TridiagonalMatrix zero(1);
    EXPECT_THROW(solveTridiagonal(zero, {1}), MatrixIsNotTridiagonal);
    // A sweep denominator: 1 + 1 * (-1 / 1) = 0.
    TridiagonalMatrix singular(2);
    singular.set(0, 0, 1);
    singular.set(0, 1, 1);
    singular.set(1, 0, 1);
    singular.set(1, 1, 1);
    EXPECT_THROW(solveTridiagonal(singular, {1, 1}), MatrixIsNotTridiagonal);
}

TEST(SolveTridiagonal, RightHandSideOfAnotherLength)
{
    TridiagonalMatrix m(3);
    m.set(0, 0, 1);
    m.set(1, 1, 1);
    m.set(2, 2, 1);
    EXPECT_THROW(solveTridiagonal(m, {1, 1}), LinearSystemWrongDimensions);
    EXPECT_THROW(solveTridiagonal(m, {1, 1, 1, 1}), LinearSystemWrongDimensions);
}

// The sweep as it is written in the textbook, P and Q kept for the back
// substitution, one system at a time: what every solution must equal bit for bit.
std::vector<double> textbookSweep(const TridiagonalMatrix& m, const std::vector<double>& d)
{
    const std::size_t n = d.size();
    std::vector<double> P(n), Q(n), x(n);
    if (n == 1)
        return {d[0] / m.main[0]};
    P[0] = -m.upper[0] / m.main[0];
    Q[0] = d[0] / m.main[0];
    for (std::size_t i = 1; i < n; ++i) {
        const double e = m.main[i] + m.lower[i - 1] * P[i - 1];
        if (i < n - 1)
            P[i] = -m.upper[i] / e;
        Q[i] = (d[i] - m.lower[i - 1] * Q[i - 1]) / e;
    }
    x[n - 1] = Q[n - 1];
    for (std::size_t i = n - 1; i-- > 0;)
        x[i] = P[i] * x[i + 1] + Q[i];
    return x;
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(TridiagonalSweep, EverySystemGetsTheTextbookSolutionBitForBit)
{
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<double>(state >> 11) * 0x1p-53 * 2 - 1;  // in [−1, 1)
    };
    for (int n : {1, 2, 3, 7, 31}) {
        TridiagonalMatrix m(n);
        for (int i = 0; i < n; ++i) {
            m.main[static_cast<std::size_t>(i)] = 4 + next();
            if (i + 1 < n) {
                m.lower[static_cast<std::size_t>(i)] = next();
                m.upper[static_cast<std::size_t>(i)] = next();
            }
        }
        const std::size_t count = 5;
        const std::size_t size = static_cast<std::size_t>(n);
        std::vector<std::vector<double>> rhs(count, std::vector<double>(size));
        for (auto& d : rhs)
            for (double& v : d)
                v = next() * 1e3;
        // The systems side by side both ways: unknown after unknown of one
        // system (a row each), and system after system of one unknown.
        std::vector<double> rows(count * size), columns(count * size);
        for (std::size_t s = 0; s < count; ++s)
            for (std::size_t i = 0; i < size; ++i) {
                rows[s * size + i] = rhs[s][i];
                columns[i * count + s] = rhs[s][i];
            }
        const TridiagonalSweep sweep(m);
        sweep.solve(rows.data(), 1, size, count);
        sweep.solve(columns.data(), count, 1, count);
        for (std::size_t s = 0; s < count; ++s) {
            const std::vector<double> expected = textbookSweep(m, rhs[s]);
            const std::vector<double> alone = solveTridiagonal(m, rhs[s]);
            std::vector<double> single = rhs[s];
            sweep.solve(single.data(), 1, size, 1);
            for (std::size_t i = 0; i < size; ++i) {
                ASSERT_TRUE(sameBits(alone[i], expected[i])) << "n " << n << " unknown " << i;
                ASSERT_TRUE(sameBits(single[i], expected[i])) << "n " << n << " unknown " << i;
                ASSERT_TRUE(sameBits(rows[s * size + i], expected[i])) << "n " << n;
                ASSERT_TRUE(sameBits(columns[i * count + s], expected[i])) << "n " << n;
            }
        }
    }
}

TEST(TridiagonalSweep, ThePivotTestIsMadeOnceForAllSystems)
{
    TridiagonalMatrix first(3);
    first.main = {1e-9, 1, 1};
    EXPECT_THROW(TridiagonalSweep{first}, MatrixIsNotTridiagonal);
    TridiagonalMatrix later(2);
    later.main = {1, 1};
    later.lower = {1};
    later.upper = {1};  // e = 1 − 1·1 = 0
    EXPECT_THROW(TridiagonalSweep{later}, MatrixIsNotTridiagonal);
    TridiagonalMatrix nan(2);
    nan.main = {std::nan(""), 1};
    EXPECT_NO_THROW(TridiagonalSweep{nan});
}

// A march of systems through one solver: each matrix must get the solution
// and the failure solveTridiagonal gives it alone, whether it repeats the
// matrix before it or differs from it in a single bit.
TEST(RepeatedTridiagonalSolver, AMatrixThatChangesIsFactoredAnew)
{
    TridiagonalMatrix base(3);
    base.main = {2, 3, 4};
    base.lower = {1, 0.5};
    base.upper = {0.0, 1};
    TridiagonalMatrix otherElement = base;
    otherElement.main[2] = 5;
    TridiagonalMatrix lastBit = base;
    lastBit.lower[1] = std::nextafter(0.5, 1.0);
    // −0.0 equals 0.0 but turns P[0], and with it the sign of v[0] = P·v[1] + Q,
    // when the right-hand side starts with −0.0.
    TridiagonalMatrix negativeZero = base;
    negativeZero.upper[0] = -0.0;
    TridiagonalMatrix singular = base;
    singular.main[0] = 0;
    const std::vector<TridiagonalMatrix> march = {base,         base,      otherElement,
                                                  otherElement, lastBit,   base,
                                                  negativeZero, base,      singular,
                                                  singular,     base,      base};
    const std::vector<double> rhs = {-0.0, 2, -3};
    ASSERT_FALSE(sameBits(solveTridiagonal(base, rhs)[0], solveTridiagonal(negativeZero, rhs)[0]));

    RepeatedTridiagonalSolver solver;
    for (std::size_t k = 0; k < march.size(); ++k) {
        std::vector<double> v = rhs;
        std::vector<double> expected;
        try {
            expected = solveTridiagonal(march[k], rhs);
        } catch (const MatrixIsNotTridiagonal&) {
            EXPECT_THROW(solver.solve(march[k], v), MatrixIsNotTridiagonal) << "system " << k;
            continue;
        }
        solver.solve(march[k], v);
        for (std::size_t i = 0; i < rhs.size(); ++i)
            EXPECT_TRUE(sameBits(v[i], expected[i])) << "system " << k << " unknown " << i;
    }
}

TEST(RepeatedTridiagonalSolver, RefusesWhatSolveTridiagonalRefuses)
{
    TridiagonalMatrix m(2);
    m.main = {1, 1};
    RepeatedTridiagonalSolver solver;
    std::vector<double> shorter = {1};
    EXPECT_THROW(solver.solve(m, shorter), LinearSystemWrongDimensions);
    std::vector<double> none;
    EXPECT_NO_THROW(solver.solve(TridiagonalMatrix(0), none));
    std::vector<double> v = {3, 4};
    solver.solve(m, v);
    EXPECT_EQ(v, (std::vector<double>{3, 4}));
    // The larger matrix after the smaller one is a matrix of its own.
    TridiagonalMatrix larger(3);
    larger.main = {1, 1, 1e-9};
    std::vector<double> three = {1, 1, 1};
    EXPECT_THROW(solver.solve(larger, three), MatrixIsNotTridiagonal);
}

}  // namespace
