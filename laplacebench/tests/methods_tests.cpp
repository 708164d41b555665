// One sweep of each method on a 3 × 3 grid (one inner node), with values
// worked out by hand: which neighbours each formula reads, which of them are
// already new in the Seidel sweep, that only the inner node is relaxed and
// that the corners stay as they were.
//
// hx = hy = 0.5 and every condition α = 1, β = 0, φ = 0, so
//   near side (x = 0, y = 0): u = (U2 − 4·U1) / (−3)
//   far side (x = lx, y = ly): u = (4·U1 − U2) / 3
//   inner node: g = (U[2][1] + U[0][1] + U[1][2] + U[1][0]) / 4.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "testing/numeric_checks.h"
#include "problem_setup.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

const GridFunction kPrevious = {{1, 2, 3}, {4, 5, 6}, {7, 12, 9}};

EllipticProblem neumannGrid(double omega)
{
    ProblemSetup s;
    s.alpha = {1, 1, 1, 1};
    s.beta = {0, 0, 0, 0};
    s.stepsX = 2;
    s.stepsY = 2;
    s.omega = omega;
    return s.build();
}

struct SweepCase {
    const char* name;
    bool seidel;
    double omega;
    // (0,1) by condition 1, (1,0) by 3, (1,1) inner, (1,2) by 4, (2,1) by 2
    double left, bottom, inner, top, right;
};

class OneSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(OneSweep, ReadsTheNeighboursOfItsMethod)
{
    const SweepCase& k = GetParam();
    EllipticProblem p = neumannGrid(k.omega);
    LiebmannMethod liebmann;
    SeidelMethod seidel;
    Method& method = k.seidel ? static_cast<Method&>(seidel) : liebmann;
    p.setMethod(&method);

    // Liebmann must not read next at all: it starts as NaN there except for
    // the corners, which the sweep must leave alone.
    GridFunction next = k.seidel ? kPrevious : GridFunction(3, {kNaN, kNaN, kNaN});
    if (!k.seidel)
        next[0][0] = next[0][2] = next[2][0] = next[2][2] = -100;
    method.iterate(next, kPrevious);

    EXPECT_TRUE(isNear(next[0][1], k.left, 1e-12));
    EXPECT_TRUE(isNear(next[1][0], k.bottom, 1e-12));
    EXPECT_TRUE(isNear(next[1][1], k.inner, 1e-12));
    EXPECT_TRUE(isNear(next[1][2], k.top, 1e-12));
    EXPECT_TRUE(isNear(next[2][1], k.right, 1e-12));
    const double corner = k.seidel ? kPrevious[0][0] : -100;
    EXPECT_EQ(next[0][0], corner);
    EXPECT_EQ(next[0][2], k.seidel ? kPrevious[0][2] : -100);
    EXPECT_EQ(next[2][0], k.seidel ? kPrevious[2][0] : -100);
    EXPECT_EQ(next[2][2], k.seidel ? kPrevious[2][2] : -100);
}

// Liebmann, from previous only: (12 − 20)/(−3), (6 − 20)/(−3), (12+2+6+4)/4,
// (20 − 4)/3, and condition 2 with N1 = 3 reads rows 1 and 0: (20 − 2)/3.
// Seidel: the inner node sees the new (0,1) and (1,0); conditions 4 and 2 see
// the new inner node and the new (1,0) and (0,1).
INSTANTIATE_TEST_SUITE_P(
    Methods, OneSweep,
    ::testing::Values(
        SweepCase{"Liebmann", false, 1.0, 8.0 / 3, 14.0 / 3, 6, 16.0 / 3, 6},
        SweepCase{"LiebmannRelaxed", false, 0.5, 8.0 / 3, 14.0 / 3, 0.5 * 6 + 0.5 * 5, 16.0 / 3,
                  6},
        SweepCase{"Seidel", true, 1.0, 8.0 / 3, 14.0 / 3, 19.0 / 3, 62.0 / 9, 68.0 / 9},
        SweepCase{"SeidelRelaxed", true, 0.5, 8.0 / 3, 14.0 / 3, 17.0 / 3, 6, 20.0 / 3}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

TEST(FillCorners, UsesTheConditionsAtBothEndsOfX)
{
    // α1 = 1, β1 = 2 and α2 = 1, β2 = 2 with hx = 0.5, φ1 = y, φ2 = 10·y,
    // ly = 2: the corners at y = 0 and y = ly read columns 0 and 2. With
    // N1 = 3 the corners at x = lx read row 0, whose corners are already set.
    ProblemSetup s;
    s.alpha = {1, 1, 1, 1};
    s.beta = {2, 2, 1, 1};
    s.phi = {"y", "10*y", "0", "0"};
    s.stepsX = 2;
    s.stepsY = 2;
    s.ly = 2;
    EllipticProblem p = s.build();
    SeidelMethod method;
    p.setMethod(&method);
    GridFunction u = {{0, 0, 0}, {1, 0, 2}, {3, 0, 5}};
    method.fillCorners(u);
    EXPECT_TRUE(isNear(u[0][0], (0 + 1 * (3 - 4 * 1)) / (2 - 3.0), 1e-12));
    EXPECT_TRUE(isNear(u[0][2], (2 + 1 * (5 - 4 * 2)) / (2 - 3.0), 1e-12));
    EXPECT_TRUE(isNear(u[2][0], (0 + 1 * (4 * 1 - 1)) / (2 + 3.0), 1e-12));
    EXPECT_TRUE(isNear(u[2][2], (20 + 1 * (4 * 2 - 1)) / (2 + 3.0), 1e-12));
    EXPECT_EQ(u[1][1], 0);
}

}  // namespace
