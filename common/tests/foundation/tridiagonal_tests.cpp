// The compact tridiagonal matrix and its sweep.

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

}  // namespace
