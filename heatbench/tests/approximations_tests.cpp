// The three-point combination: when the rows trade places, and where the
// combined rows are stored at both ends.

#include <ostream>

#include <gtest/gtest.h>

#include "evolution/boundary_rows.h"
#include "parabolic_setup.h"

namespace {

using boundary_rows::Row;

struct CombinationCase {
    const char* name;
    Row r, s;
    Row combined, other;
};

std::ostream& operator<<(std::ostream& out, const CombinationCase& c) { return out << c.name; }

class ThreePointCombination : public ::testing::TestWithParam<CombinationCase> {};

TEST_P(ThreePointCombination, RemovesTheThirdCoefficient)
{
    const CombinationCase& c = GetParam();
    Row r = c.r, s = c.s;
    boundary_rows::combineThreePointRows(r, s);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(r.e[k], c.combined.e[k]) << "combined row, element " << k;
        EXPECT_EQ(s.e[k], c.other.e[k]) << "other row, element " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ThreePointCombination,
    ::testing::Values(
        // m = 0.5; |2 − 1| < |1 + 0.5|: the boundary row takes the combination.
        CombinationCase{"SmallerOffDiagonalStays",
                        {{1, 2, -0.5, 3}}, {{1, -2, 1, 4}}, {{1.5, 1, 0, 5}}, {{1, -2, 1, 4}}},
        // m = 0.5; |2 − 1| = |0 + 1|: equal magnitudes keep their places.
        CombinationCase{"EqualMagnitudesStay",
                        {{1, 2, -0.5, 3}}, {{2, -2, 1, 4}}, {{2, 1, 0, 5}}, {{2, -2, 1, 4}}},
        // m = 0.5; |4 − 1| > |1 + 0.5|: the rows trade places, m = 2 anew,
        // and the interior row takes the combination.
        CombinationCase{"LargerOffDiagonalExchanges",
                        {{1, 4, -0.5, 3}}, {{1, -2, 1, 4}}, {{3, 6, 0, 10}}, {{1, 4, -0.5, 3}}}),
    [](const ::testing::TestParamInfo<CombinationCase>& info) { return info.param.name; });

// Four nodes with h = 1. Left: α = 1, β = 2.5 make the boundary row
// (1, 2, −0.5 | 3), which stays. Right: γ = −2, δ = 4 make (1, 4, −1 | 3)
// from the last column inwards, which trades places with its neighbour.
TEST(ThreePointSecondOrder, StoresBothEndsInTheTridiagonalPattern)
{
    ParabolicProblem p;
    p.alpha = 1;
    p.beta = 2.5;
    p.phi0 = FunctionOfT("3");
    p.gamma = -2;
    p.delta = 4;
    p.phiL = FunctionOfT("3");
    p.setNodeCount(4);
    p.setLength(3);
    ASSERT_EQ(p.h, 1.0);
    ThreePointSecondOrder approximation;
    p.setApproximation(approximation);

    TridiagonalMatrix m(4);
    std::vector<double> rhs(4, 0.0);
    m.set(1, 0, 1);
    m.set(1, 1, -2);
    m.set(1, 2, 1);
    rhs[1] = 4;
    m.set(2, 3, 0.5);
    m.set(2, 2, -2);
    m.set(2, 1, 1);
    rhs[2] = 4;
    const Layer previous(4, 0.0);
    approximation.setBoundaryRows(m, rhs, previous, 0);

    EXPECT_EQ(m.at(0, 0), 1.5);
    EXPECT_EQ(m.at(0, 1), 1.0);
    EXPECT_EQ(m.at(1, 0), 1.0);
    EXPECT_EQ(m.at(1, 1), -2.0);
    EXPECT_EQ(m.at(1, 2), 1.0);
    EXPECT_EQ(rhs[0], 5.0);
    EXPECT_EQ(rhs[1], 4.0);
    // Exchanged: the combination (1.5, 2 | 7) in the last row, the plain
    // boundary equation (1, 4, −1 | 3) in row 2.
    EXPECT_EQ(m.at(3, 3), 1.5);
    EXPECT_EQ(m.at(3, 2), 2.0);
    EXPECT_EQ(m.at(2, 3), 1.0);
    EXPECT_EQ(m.at(2, 2), 4.0);
    EXPECT_EQ(m.at(2, 1), -1.0);
    EXPECT_EQ(rhs[3], 7.0);
    EXPECT_EQ(rhs[2], 3.0);
}

}  // namespace
