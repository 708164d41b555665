#include <cmath>
#include <cstring>
#include <random>

#include <gtest/gtest.h>

#include "band_matrix.h"
#include "dsolver.h"
#include "testing/numeric_checks.h"

namespace {

// Band elimination against the dense solveLUP: the same arithmetic, so the
// same values exactly, bit for bit; the sign of a zero shows in the log
// ("-0" or "0").
void expectSameAsDense(const BandMatrix& a, const Vector& b)
{
    const Vector band = solveBandLUP(a, b);
    const Vector dense = solveLUP(a.toDense(), b);
    ASSERT_EQ(band.size(), dense.size());
    for (std::size_t i = 0; i < band.size(); ++i)
        ASSERT_EQ(std::memcmp(&band[i], &dense[i], sizeof(double)), 0)
            << "entry " << i << " of " << band.size() << ": " << band[i] << " and " << dense[i];
}

}  // namespace

// Entries of either sign and any size, so that rows are exchanged often and
// multipliers travel with their rows.
TEST(BandMatrix, RandomBandsMatchTheDenseSolver)
{
    std::mt19937 random(20240601);
    std::uniform_real_distribution<double> entry(-1, 1);
    struct Shape {
        std::size_t n, lower, upper;
    };
    for (const Shape& s : {Shape{1, 0, 0}, Shape{2, 1, 1}, Shape{7, 2, 2}, Shape{40, 2, 2},
                           Shape{60, 1, 3}, Shape{60, 3, 1}, Shape{120, 2, 2}}) {
        for (int round = 0; round < 5; ++round) {
            BandMatrix a(s.n, s.lower, s.upper);
            Vector b(s.n);
            for (std::size_t i = 0; i < s.n; ++i) {
                b[i] = entry(random);
                for (std::size_t j = i >= s.lower ? i - s.lower : 0;
                     j < s.n && j <= i + s.upper; ++j)
                    a.set(i, j, entry(random));
            }
            expectSameAsDense(a, b);
        }
    }
}

// The finite-difference systems, with a strong first-derivative term that
// makes the off-diagonal entries exceed the diagonal (rows get exchanged).
TEST(BandMatrix, FiniteDifferenceSystemsMatchTheDenseSolver)
{
    struct Case {
        const char *r, *p, *q, *m;
        double alpha, beta, y0, delta, gamma, y1, a, b, h;
    };
    for (const Case& c : {
             Case{"1", "0.01", "1", "-(sin(x))", 1, 0, 0, 1, 0, 1, -5, 5, 0.05},
             Case{"1", "x", "-1", "-(-x*exp(x))", 1, 1, 2, 1, 1, 5.43656, 0, 1, 0.01},
             Case{"1+x^2", "-300*x", "2", "-(1)", 0.5, -2, 1, 3, 4, -1, -1, 1, 0.02},
             Case{"0.01", "5", "-20", "-(cos(3*x))", 0, 1, 1, 1, -1, 0, 0, 3, 0.01},
             // Empty p, q and f: the right-hand side is -(0) = -0 inside, and
             // the solution is zero, with the signs the dense product P·b gives.
             Case{"1", "0", "0", "-(0)", 1, 0, 0, 1, 0, 0, 0, 1, 0.1},
             Case{"1", "0", "1", "-(0)", 1, 1, 0, 1, -1, 0, 0, 1, 0.1},
         }) {
        const FiniteDifferenceSystem system = finiteDifferenceSystem(
            FunctionOfX(c.r), FunctionOfX(c.p), FunctionOfX(c.q), FunctionOfX(c.m), c.alpha,
            c.beta, c.y0, c.delta, c.gamma, c.y1, c.a, c.b, c.h);
        SCOPED_TRACE(c.p);
        expectSameAsDense(system.matrix, system.rhs);
    }
}

// The singular rule is the dense one: a largest pivot below 1e-8 fails, one
// of exactly 1e-8 passes.
TEST(BandMatrix, SingularRuleAsDense)
{
    BandMatrix tiny(2, 1, 1);
    tiny.set(0, 0, 1e-8);
    tiny.set(1, 1, 1e-8);
    expectSameAsDense(tiny, Vector{1, 1});

    BandMatrix rankOne(2, 1, 1);
    rankOne.set(0, 0, 1);
    rankOne.set(0, 1, 2);
    rankOne.set(1, 0, 2);
    rankOne.set(1, 1, 4);
    EXPECT_THROW(solveLUP(rankOne.toDense(), Vector{1, 1}), MatrixIsSingular);
    EXPECT_THROW(solveBandLUP(rankOne, Vector{1, 1}), MatrixIsSingular);

    BandMatrix belowThreshold(3, 1, 1);
    belowThreshold.set(0, 0, 1);
    belowThreshold.set(1, 1, 0.9e-8);
    belowThreshold.set(2, 2, 1);
    EXPECT_THROW(solveBandLUP(belowThreshold, Vector{1, 1, 1}), MatrixIsSingular);
}

TEST(BandMatrix, StoresOnlyInsideTheBand)
{
    BandMatrix a(4, 1, 2);
    a.set(1, 0, 3);
    a.set(0, 2, 5);
    EXPECT_EQ(a.at(1, 0), 3);
    EXPECT_EQ(a.at(0, 2), 5);
    EXPECT_EQ(a.at(3, 0), 0);
    EXPECT_THROW(a.set(2, 0, 1), MatrixIndexOutOfBound);
    EXPECT_THROW(a.set(0, 3, 1), MatrixIndexOutOfBound);
    EXPECT_THROW(solveBandLUP(a, Vector{1, 2}), MatrixWrongDimensions);
}
