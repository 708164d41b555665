// Results of the dense linear algebra library, the same in both builds: the
// traced build's trace is caught and dropped here (trace_tests.cpp reads it).

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "numerics/linalg.h"
#include "testing/numeric_checks.h"
#include "stderr_capture.h"

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

class Linalg : public ::testing::Test {
protected:
    StderrCapture quiet;
};

::testing::AssertionResult matricesNear(const Matrix& actual, const Matrix& expected,
                                        double tolerance)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << "size " << actual.size() << ", expected " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i)
        for (std::size_t j = 0; j < actual.size(); ++j) {
            auto near = isNear(actual[i][j], expected[i][j], tolerance);
            if (!near)
                return near << " at (" << i << ", " << j << ")";
        }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult vectorsNear(const Vector& actual, const Vector& expected,
                                       double tolerance)
{
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure()
               << "size " << actual.size() << ", expected " << expected.size();
    for (std::size_t i = 0; i < actual.size(); ++i) {
        auto near = isNear(actual[i], expected[i], tolerance);
        if (!near)
            return near << " at " << i;
    }
    return ::testing::AssertionSuccess();
}

bool isUpperTriangular(const Matrix& a, double tolerance)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (std::fabs(a[i][j]) > tolerance)
                return false;
    return true;
}

}  // namespace

// --- Vector and Matrix ----------------------------------------------------

TEST_F(Linalg, VectorBehavesLikeAStandardSequence)
{
    Vector zeros(3);
    EXPECT_EQ(zeros.size(), 3u);
    EXPECT_EQ(zeros, (Vector{0, 0, 0}));

    Vector v{1.5, -2};
    v.push_back(4);
    v[0] = 0.5;
    EXPECT_EQ(v.size(), 3u);
    EXPECT_EQ(std::accumulate(v.begin(), v.end(), 0.0), 2.5);
    EXPECT_EQ(v.values(), (std::vector<double>{0.5, -2, 4}));
    EXPECT_TRUE(Vector().empty());
}

TEST_F(Linalg, MatrixChecksRowsButNotColumns)
{
    Matrix a(2);
    EXPECT_EQ(a, (Matrix{{0, 0}, {0, 0}}));
    a[1][0] = 3;
    EXPECT_EQ(a[1][0], 3);
    EXPECT_THROW(a[2], MatrixIndexOutOfBound);
    EXPECT_THROW(static_cast<const Matrix&>(a)[2], MatrixIndexOutOfBound);
    EXPECT_THROW(a[static_cast<std::size_t>(-1)], MatrixIndexOutOfBound);
    EXPECT_THROW(Matrix()[0], MatrixIndexOutOfBound);
    // Only square matrices can be written down.
    EXPECT_THROW((Matrix{{1, 2}, {3}}), MatrixWrongDimensions);
    EXPECT_THROW((Matrix{{1, 2}}), MatrixWrongDimensions);
}

// --- Construction and elementwise operations -----------------------------

TEST_F(Linalg, MatrixOperationsGiveTheirEntries)
{
    const Matrix a{{1, 2}, {3, 4}};
    const Matrix b{{0, -1}, {5, 2}};
    EXPECT_EQ(identity(3), (Matrix{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
    EXPECT_EQ(identity(0), Matrix());
    EXPECT_EQ(transpose(a), (Matrix{{1, 3}, {2, 4}}));
    EXPECT_EQ(a + b, (Matrix{{1, 1}, {8, 6}}));
    EXPECT_EQ(a - b, (Matrix{{1, 3}, {-2, 2}}));
    EXPECT_EQ(a * b, (Matrix{{10, 3}, {20, 5}}));
    EXPECT_EQ(b * a, (Matrix{{-3, -4}, {11, 18}}));
    EXPECT_EQ(a * 0.5, (Matrix{{0.5, 1}, {1.5, 2}}));
    EXPECT_EQ(a * Vector({1, -1}), (Vector{-1, -1}));
    EXPECT_EQ(outer(Vector{1, 2}, Vector{3, -1}), (Matrix{{3, -1}, {6, -2}}));
    // The arguments are left alone.
    EXPECT_EQ(a, (Matrix{{1, 2}, {3, 4}}));
}

TEST_F(Linalg, VectorOperationsGiveTheirEntries)
{
    const Vector u{1, 2, 3};
    const Vector v{0.5, -1, 2};
    EXPECT_EQ(u + v, (Vector{1.5, 1, 5}));
    EXPECT_EQ(u - v, (Vector{0.5, 3, 1}));
    EXPECT_EQ(dot(u, v), 4.5);
    EXPECT_EQ(dot(Vector(), Vector()), 0);
}

TEST_F(Linalg, SizeMismatchesRaiseTheirErrors)
{
    const Matrix two(2);
    const Matrix three(3);
    const Vector pair{1, 2};
    const Vector triple{1, 2, 3};
    struct Case {
        const char* operation;
        std::function<void()> call;
        bool vectorError;  // VectorWrongDimensions instead of MatrixWrongDimensions
    };
    const std::vector<Case> cases{
        {"A + B", [&] { two + three; }, false},
        {"A - B", [&] { three - two; }, false},
        {"A * B", [&] { two * three; }, false},
        {"A * v", [&] { three * pair; }, false},
        {"u + v", [&] { pair + triple; }, false},
        {"u - v", [&] { triple - pair; }, false},
        {"dot", [&] { dot(pair, triple); }, true},
        {"outer", [&] { outer(triple, pair); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        if (c.vectorError)
            EXPECT_THROW(c.call(), VectorWrongDimensions);
        else
            EXPECT_THROW(c.call(), MatrixWrongDimensions);
    }
}

TEST_F(Linalg, ExchangesAndColumnAssignmentWorkInPlace)
{
    Matrix a{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    a.swapRows(0, 2);
    EXPECT_EQ(a, (Matrix{{7, 8, 9}, {4, 5, 6}, {1, 2, 3}}));
    a.swapColumns(1, 2);
    EXPECT_EQ(a, (Matrix{{7, 9, 8}, {4, 6, 5}, {1, 3, 2}}));
    a.setColumn(0, Vector{0, -1, -2});
    EXPECT_EQ(a, (Matrix{{0, 9, 8}, {-1, 6, 5}, {-2, 3, 2}}));

    const Matrix before = a;
    EXPECT_THROW(a.swapRows(0, 3), MatrixIndexOutOfBound);
    EXPECT_THROW(a.swapRows(3, 0), MatrixIndexOutOfBound);
    EXPECT_THROW(a.swapColumns(3, 1), MatrixIndexOutOfBound);
    EXPECT_THROW(a.swapColumns(1, 3), MatrixIndexOutOfBound);
    EXPECT_THROW(a.setColumn(3, Vector{1, 2, 3}), MatrixIndexOutOfBound);
    EXPECT_THROW(a.setColumn(1, Vector{1, 2}), MatrixWrongDimensions);
    EXPECT_EQ(a, before);
}

// --- Norms and tests ------------------------------------------------------

TEST_F(Linalg, NormsOfVectorsAndMatrices)
{
    EXPECT_EQ(normMax(Vector{1, -7, 3}), 7);
    EXPECT_EQ(normMax(Vector()), 0);
    EXPECT_EQ(sumOfSquares(Vector{1, -2, 3}), 14);
    EXPECT_EQ(sumOfSquares(Vector()), 0);
    EXPECT_EQ(normRowSum(Matrix{{1, -2}, {-3, -0.5}}), 3.5);
    EXPECT_EQ(normRowSum(Matrix()), 0);
    EXPECT_EQ(lowerTriangleNorm(Matrix{{9, 9, 9}, {3, 9, 9}, {0, -4, 9}}), 5);
}

TEST_F(Linalg, ANotANumberEntryIsNeverASmallNorm)
{
    // An estimate built on normMax must not let an iteration that produced
    // NaN stop as converged.
    EXPECT_TRUE(std::isnan(normMax(Vector{1, notANumber, 3})));
    EXPECT_TRUE(std::isnan(normMax(Vector{notANumber, 1})));
    EXPECT_TRUE(std::isnan(normRowSum(Matrix{{1, 0}, {notANumber, 0}})));
}

TEST_F(Linalg, TridiagonalIsExact)
{
    EXPECT_TRUE(isTridiagonal(Matrix{{1, 2, 0}, {3, 4, 5}, {0, 6, 7}}));
    EXPECT_TRUE(isTridiagonal(Matrix{{notANumber, notANumber}, {notANumber, notANumber}}));  // the band is not looked at
    EXPECT_TRUE(isTridiagonal(Matrix()));
    EXPECT_FALSE(isTridiagonal(Matrix{{1, 2, 1e-300}, {3, 4, 5}, {0, 6, 7}}));
    EXPECT_FALSE(isTridiagonal(Matrix{{1, 2, 0}, {3, 4, 5}, {-1e-300, 6, 7}}));
    EXPECT_FALSE(isTridiagonal(Matrix{{1, 2, notANumber}, {3, 4, 5}, {0, 6, 7}}));
}

TEST_F(Linalg, SymmetryAllowsADifferenceOfExactlyOneHundredThousandth)
{
    EXPECT_TRUE(isSymmetric(Matrix{{1, 1e-5}, {0, 1}}));
    EXPECT_TRUE(isSymmetric(Matrix{{1, 2e-5, 7}, {1e-5, 1, 3}, {7, 3, 1}}));
    EXPECT_FALSE(isSymmetric(Matrix{{1, std::nextafter(1e-5, 1.0)}, {0, 1}}));
    EXPECT_FALSE(isSymmetric(Matrix{{1, 2, 7}, {2, 1, 3}, {7, 3.0001, 1}}));
    EXPECT_FALSE(isSymmetric(Matrix{{1, notANumber}, {notANumber, 1}}));
    EXPECT_TRUE(isSymmetric(Matrix{{notANumber}}));  // only mirrored pairs count
}

TEST_F(Linalg, SignAndRounding)
{
    EXPECT_EQ(sign(0.0), 1);
    EXPECT_EQ(sign(2.5), 1);
    EXPECT_EQ(sign(-1e-300), -1);
    EXPECT_EQ(roundTo(0.125, 2), 0.13);
    EXPECT_EQ(roundTo(-0.125, 2), -0.13);
    EXPECT_EQ(roundTo(2.5, 0), 3);
    EXPECT_EQ(roundTo(1234.5, -2), 1200);

    Matrix a{{0.125, -1.004}, {2.0, 3.14159}};
    roundEntries(a);
    EXPECT_EQ(a, (Matrix{{0.13, -1}, {2, 3.14}}));
}

// --- Tridiagonal sweep ----------------------------------------------------

TEST_F(Linalg, TridiagonalSweepSolvesAKnownSystem)
{
    const Matrix a{{4, 1, 0, 0}, {1, 4, 1, 0}, {0, 1, 4, 1}, {0, 0, 1, 4}};
    const Vector x{1, -2, 3, 0.5};
    EXPECT_TRUE(vectorsNear(solveTridiagonalMatrix(a, a * x), x, 1e-14));
    EXPECT_TRUE(vectorsNear(solveTridiagonalMatrix(Matrix{{4}}, Vector{2}), Vector{0.5}, 0));
}

TEST_F(Linalg, TridiagonalSweepRejectsWhatItCannotSolve)
{
    const Matrix a{{2, 1, 0}, {1, 2, 1}, {0, 1, 2}};
    EXPECT_THROW(solveTridiagonalMatrix(a, Vector{1, 2}), MatrixWrongDimensions);
    EXPECT_THROW(solveTridiagonalMatrix(Matrix{{2, 1, 1}, {1, 2, 1}, {0, 1, 2}}, Vector{1, 2, 3}),
                 MatrixIsNotTridiagonal);
    EXPECT_THROW(solveTridiagonalMatrix(Matrix(), Vector()), MatrixIndexOutOfBound);
}

// --- LUP ------------------------------------------------------------------

TEST_F(Linalg, LupFactorsThePermutedMatrix)
{
    const Matrix a{{2, -1, 4, 0}, {4, 3, -2, 1}, {-8, 0.5, 1, 2}, {1, 1, 1, 1}};
    const LUPDecomposition lup = decomposeLUP(a);
    EXPECT_TRUE(matricesNear(lup.P * a, lup.L * lup.U, 1e-14));
    EXPECT_TRUE(isUpperTriangular(lup.U, 0));
    EXPECT_TRUE(isUpperTriangular(transpose(lup.L), 0));
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(lup.L[i][i], 1);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_LE(std::fabs(lup.L[i][j]), 1);  // partial pivoting
    }
    EXPECT_EQ(lup.U[0][0], -8);  // the largest first column entry leads
}

TEST_F(Linalg, LupPivotingRules)
{
    const LUPDecomposition exchanged = decomposeLUP(Matrix{{0, 1}, {1, 0}});
    EXPECT_EQ(exchanged.exchanges, 1);
    EXPECT_EQ(exchanged.P, (Matrix{{0, 1}, {1, 0}}));
    EXPECT_EQ(exchanged.U, identity(2));

    // Of two equal magnitudes the first row stays.
    const LUPDecomposition tie = decomposeLUP(Matrix{{2, 1}, {-2, 3}});
    EXPECT_EQ(tie.exchanges, 0);
    EXPECT_EQ(tie.P, identity(2));
    EXPECT_EQ(tie.U, (Matrix{{2, 1}, {0, 4}}));
    EXPECT_EQ(tie.L, (Matrix{{1, 0}, {-1, 1}}));

    EXPECT_THROW(decomposeLUP(Matrix{{1, 2}, {2, 4}}), MatrixIsSingular);
    EXPECT_NO_THROW(decomposeLUP(Matrix{{1, 0}, {0, 1e-8}}));
    EXPECT_NO_THROW(decomposeLUP(Matrix{{-1e-8}}));
    EXPECT_THROW(decomposeLUP(Matrix{{1, 0}, {0, std::nextafter(1e-8, 0.0)}}), MatrixIsSingular);
    EXPECT_THROW(decomposeLUP(Matrix{{notANumber}}), MatrixIsSingular);
}

TEST_F(Linalg, LupSolvesKnownSystems)
{
    struct Case {
        Matrix a;
        Vector x;
    };
    const std::vector<Case> cases{
        {Matrix{{3}}, Vector{-2}},
        {Matrix{{0, 1}, {1, 0}}, Vector{5, 7}},
        {Matrix{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, Vector{1, 2, 3}},  // P is not its own inverse
        {Matrix{{2, 1, 1}, {1, 3, 2}, {1, 0, 0}}, Vector{0.5, -1, 4}},
        {Matrix{{1e-3, 1, 0, 2}, {1, 1, 1, 1}, {4, -2, 0, 1}, {0, 3, 5, -1}}, Vector{1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.a));
        EXPECT_TRUE(vectorsNear(solveLUP(c.a, c.a * c.x), c.x, 1e-13));
    }
    EXPECT_EQ(solveLUP(Matrix(), Vector()), Vector());
}

TEST_F(Linalg, LupFailures)
{
    EXPECT_THROW(solveLUP(Matrix{{1, 2}, {2, 4}}, Vector{1, 2}), MatrixIsSingular);
    EXPECT_THROW(solveLUP(Matrix{{1, 2}, {3, 4}}, Vector{1}), MatrixWrongDimensions);
    EXPECT_THROW(determinant(Matrix{{1, 2}, {2, 4}}), MatrixIsSingular);
    EXPECT_THROW(inverse(Matrix{{0, 0}, {0, 1}}), MatrixIsSingular);
}

TEST_F(Linalg, DeterminantsOfSmallMatrices)
{
    struct Case {
        Matrix a;
        double det;
    };
    const std::vector<Case> cases{
        {Matrix(), 1},
        {Matrix{{-2.5}}, -2.5},
        {Matrix{{1, 2}, {3, 4}}, -2},
        {Matrix{{0, 1}, {1, 0}}, -1},
        {Matrix{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, 1},  // two exchanges
        {Matrix{{2, 1, 1}, {1, 3, 2}, {1, 0, 0}}, -1},
        {Matrix{{2, 0, 0, 0}, {1, 3, 0, 0}, {7, 8, -1, 0}, {5, 4, 3, 0.5}}, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.a));
        EXPECT_TRUE(isNear(determinant(c.a), c.det, 1e-14));
    }
}

TEST_F(Linalg, InverseTimesTheMatrixIsTheIdentity)
{
    const std::vector<Matrix> matrices{
        Matrix{{4}},
        Matrix{{0, 1}, {1, 0}},
        Matrix{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
        Matrix{{2, -1, 4, 0}, {4, 3, -2, 1}, {-8, 0.5, 1, 2}, {1, 1, 1, 1}},
    };
    for (const Matrix& a : matrices) {
        SCOPED_TRACE(::testing::PrintToString(a));
        const Matrix b = inverse(a);
        EXPECT_TRUE(matricesNear(b * a, identity(a.size()), 1e-14));
        EXPECT_TRUE(matricesNear(a * b, identity(a.size()), 1e-14));
    }
}

// --- QR -------------------------------------------------------------------

TEST_F(Linalg, HouseholderGivesAnOrthogonalAndAnUpperTriangularFactor)
{
    const std::vector<Matrix> matrices{
        Matrix{{2, -1, 4, 0}, {4, 3, -2, 1}, {-8, 0.5, 1, 2}, {1, 1, 1, 1}},
        Matrix{{1, -2, 2}, {0, 1, 2}, {-2, 0, 3}},
        Matrix{{0, 1}, {1, 0}},
        // A column that is zero from the diagonal down: no reflection there.
        Matrix{{0, 1}, {0, 1}},
        Matrix{{0, 1, 2}, {0, 0, 3}, {0, 0, 0}},
        Matrix(3),
    };
    for (const Matrix& a : matrices) {
        SCOPED_TRACE(::testing::PrintToString(a));
        const QRDecomposition qr = decomposeQR(a);
        EXPECT_TRUE(matricesNear(qr.Q * qr.R, a, 1e-14));
        EXPECT_TRUE(matricesNear(qr.Q * transpose(qr.Q), identity(a.size()), 1e-14));
        EXPECT_TRUE(isUpperTriangular(qr.R, 1e-14));
    }
    const QRDecomposition single = decomposeQR(Matrix{{-3}});
    EXPECT_EQ(single.Q, identity(1));
    EXPECT_EQ(single.R, (Matrix{{-3}}));
}

TEST_F(Linalg, QrAlgorithmFindsAComplexPairAndARealRoot)
{
    // S·diag(rotation block, 3)·S⁻¹: eigenvalues 3 and 1 ± 2i.
    const Matrix a{{1, -2, 2}, {0, 1, 2}, {-2, 0, 3}};
    const QREigenvalues result = eigenvaluesQR(a, 1e-10);
    ASSERT_EQ(result.values.size(), 3u);
    EXPECT_GT(result.iterations, 2);
    EXPECT_LT(result.iterations, linalgIterationLimit);
    std::vector<std::complex<double>> values = result.values;
    std::sort(values.begin(), values.end(), [](auto u, auto v) {
        return u.real() != v.real() ? u.real() < v.real() : u.imag() < v.imag();
    });
    EXPECT_TRUE(isNear(values[0].real(), 1, 1e-8));
    EXPECT_TRUE(isNear(values[0].imag(), -2, 1e-8));
    EXPECT_TRUE(isNear(values[1].real(), 1, 1e-8));
    EXPECT_TRUE(isNear(values[1].imag(), 2, 1e-8));
    EXPECT_TRUE(isNear(values[2].real(), 3, 1e-8));
    EXPECT_EQ(values[2].imag(), 0);
}

TEST_F(Linalg, QrAlgorithmFindsRealRoots)
{
    const Matrix a{{2, 1, 0}, {1, 3, 1}, {0, 1, 4}};
    const QREigenvalues result = eigenvaluesQR(a, 1e-9);
    ASSERT_EQ(result.values.size(), 3u);
    // The characteristic polynomial λ³ − 9λ² + 24λ − 18 at each root.
    for (const auto& root : result.values) {
        const double l = root.real();
        EXPECT_EQ(root.imag(), 0);
        EXPECT_TRUE(isNear(((l - 9) * l + 24) * l - 18, 0, 1e-8));
    }
    EXPECT_TRUE(isNear(result.values[0].real() + result.values[1].real() + result.values[2].real(),
                       9, 1e-10));
    // A 1×1 matrix is its own root, found again in the second iteration.
    const QREigenvalues single = eigenvaluesQR(Matrix{{5}}, 1e-3);
    EXPECT_EQ(single.iterations, 2);
    EXPECT_EQ(single.values, (std::vector<std::complex<double>>{5}));
}

// --- Iterative methods ----------------------------------------------------

namespace {

const Matrix dominant{{10, 1, 1}, {2, 10, 1}, {2, 2, 10}};
const Vector dominantSolution{1, 2, 3};

}  // namespace

TEST_F(Linalg, IterativeMethodsSolveADiagonallyDominantSystem)
{
    const Vector b = dominant * dominantSolution;
    const IterativeSolution simple = solveSimpleIterations(dominant, b, 1e-10);
    const IterativeSolution seidel = solveSeidel(dominant, b, 1e-10);
    EXPECT_TRUE(vectorsNear(simple.x, dominantSolution, 1e-10));
    EXPECT_TRUE(vectorsNear(seidel.x, dominantSolution, 1e-10));
    EXPECT_GT(simple.iterations, 5);
    EXPECT_LT(seidel.iterations, simple.iterations);
}

TEST_F(Linalg, IterativeMethodsStopAfterOneIterationWithALargeEps)
{
    const Vector b = dominant * dominantSolution;
    EXPECT_EQ(solveSimpleIterations(dominant, b, 1e6).iterations, 1);
    EXPECT_EQ(solveSeidel(dominant, b, 1e6).iterations, 1);
    EXPECT_EQ(eigenJacobi(Matrix{{2, 1}, {1, 3}}, 1e6).iterations, 1);
    EXPECT_EQ(solveSimpleIterations(Matrix{{2}}, Vector{1}, 1e-12).x, Vector{0.5});
}

TEST_F(Linalg, IterativeMethodsRejectAShortRightHandSide)
{
    EXPECT_THROW(solveSimpleIterations(dominant, Vector{1, 2}, 1e-3), MatrixWrongDimensions);
    EXPECT_THROW(solveSeidel(dominant, Vector{1, 2, 3, 4}, 1e-3), MatrixWrongDimensions);
}

// --- Jacobi rotations -----------------------------------------------------

TEST_F(Linalg, JacobiGivesEigenvaluesAndOrthonormalEigenvectors)
{
    const Matrix a{{2, 1, 0}, {1, 2, 1}, {0, 1, 2}};
    const JacobiEigensystem result = eigenJacobi(a, 1e-12);
    Vector values = result.values;
    std::sort(values.begin(), values.end());
    EXPECT_TRUE(vectorsNear(values, Vector{2 - std::sqrt(2.0), 2, 2 + std::sqrt(2.0)}, 1e-12));
    EXPECT_TRUE(
        matricesNear(transpose(result.vectors) * result.vectors, identity(3), 1e-13));
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        Vector v(3);
        for (std::size_t i = 0; i < 3; ++i)
            v[i] = result.vectors[i][k];
        Vector scaled(3);
        for (std::size_t i = 0; i < 3; ++i)
            scaled[i] = result.values[k] * v[i];
        EXPECT_TRUE(vectorsNear(a * v, scaled, 1e-12));
    }
}

TEST_F(Linalg, JacobiEdgeCases)
{
    EXPECT_THROW(eigenJacobi(Matrix{{1, 2}, {2.0001, 1}}, 1e-3), MatrixIsNotSymmetrical);

    // Nothing to rotate away: the loop is left in its first pass.
    const JacobiEigensystem single = eigenJacobi(Matrix{{7}}, 1e-3);
    EXPECT_EQ(single.values, Vector{7});
    EXPECT_EQ(single.vectors, identity(1));
    EXPECT_EQ(single.iterations, 1);

    // Equal diagonal entries and no coupling: no rotation, not 0 / 0.
    const JacobiEigensystem unit = eigenJacobi(identity(3), 1e-3);
    EXPECT_EQ(unit.values, (Vector{1, 1, 1}));
    EXPECT_EQ(unit.vectors, identity(3));
    EXPECT_EQ(unit.iterations, 1);
}
