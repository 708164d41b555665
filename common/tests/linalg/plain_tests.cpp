// odebench's build: no trace at all, the iteration limit 10001, and vectors
// times and divided by a number.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "numerics/linalg.h"
#include "stderr_capture.h"

static_assert(linalgIterationLimit == 10001);

TEST(LinalgPlain, VectorsScaleByANumber)
{
    const Vector u{1, -2, 0.5};
    EXPECT_EQ(u * 2, (Vector{2, -4, 1}));
    EXPECT_EQ(u / 4, (Vector{0.25, -0.5, 0.125}));
    EXPECT_EQ(Vector() * 3, Vector());
    EXPECT_EQ(u, (Vector{1, -2, 0.5}));
}

TEST(LinalgPlain, WritesNoTrace)
{
    StderrCapture capture;
    solveTridiagonalMatrix(Matrix{{2, -1}, {-1, 2}}, Vector{1, 1});
    EXPECT_THROW(solveTridiagonalMatrix(Matrix{{1, 0, 1}, {0, 1, 0}, {0, 0, 1}}, Vector{1, 1, 1}),
                 MatrixIsNotTridiagonal);
    solveLUP(Matrix{{0, 1}, {1, 0}}, Vector{1, 2});
    EXPECT_THROW(solveLUP(Matrix{{1, 2}, {2, 4}}, Vector{1, 2}), MatrixIsSingular);
    eigenvaluesQR(Matrix{{0, -1}, {1, 0}}, 1e-3);
    solveSimpleIterations(Matrix{{4, 1}, {1, 4}}, Vector{5, 5}, 1e-6);
    solveSeidel(Matrix{{4, 1}, {1, 4}}, Vector{5, 5}, 1e-6);
    eigenJacobi(Matrix{{2, 1}, {1, 2}}, 1e-6);
    EXPECT_THROW(eigenJacobi(Matrix{{1, 2}, {3, 1}}, 1), MatrixIsNotSymmetrical);
    EXPECT_EQ(capture.text(), "");
}

// For A = [[1, −c], [−c, 1]] and the right-hand side b = (1 − c)·(1, 1),
// simple iterations from b have the estimate c^(t+1) in iteration t.
TEST(LinalgPlain, GivesUpAfterTenThousandAndOneIterations)
{
    const double c = 0.999;
    const Matrix a{{1, -c}, {-c, 1}};
    const Vector b{1 - c, 1 - c};
    const double estimate = std::pow(c, 10002);  // of iteration 10001

    const IterativeSolution last = solveSimpleIterations(a, b, 1.0005 * estimate);
    EXPECT_EQ(last.iterations, 10001);
    EXPECT_NEAR(last.x[0], 1, 1e-4);
    EXPECT_THROW(solveSimpleIterations(a, b, 0.9995 * estimate), MaxItersCountAchieved);
}

TEST(LinalgPlain, EveryIterativeMethodHasTheLimit)
{
    // eps = 0 can never be beaten.
    const Matrix a{{4, 1}, {1, 4}};
    EXPECT_THROW(solveSimpleIterations(a, Vector{5, 5}, 0), MaxItersCountAchieved);
    EXPECT_THROW(solveSeidel(a, Vector{5, 5}, 0), MaxItersCountAchieved);
    EXPECT_THROW(eigenJacobi(a, 0), MaxItersCountAchieved);
    EXPECT_THROW(eigenvaluesQR(a, 0), MaxItersCountAchieved);
}

// Without a dominant diagonal the iterates overflow and turn into NaN; their
// estimate must not then look small enough to report a solution.
TEST(LinalgPlain, DivergingIterationsFailInsteadOfReturningNaN)
{
    const Matrix a{{1, 2}, {3, 1}};
    EXPECT_THROW(solveSimpleIterations(a, Vector{1, 1}, 1e-6), MaxItersCountAchieved);
    EXPECT_THROW(solveSeidel(a, Vector{1, 1}, 1e-6), MaxItersCountAchieved);
}
