#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "errors/plot_errors.h"
#include "parabolic_problem_2d.h"
#include "sections.h"

namespace {

// A solved problem filled by hand: 3 x nodes (hx = 0.5), 4 y nodes (hy = 1),
// 2 layers (τ = 0.1), u[k][i][j] = 100·k + 10·i + j, so every value names its
// node.
class SectionsTest : public ::testing::Test {
protected:
    SectionsTest()
    {
        p.setN1(3);
        p.setN2(4);
        p.setLx(1);
        p.setLy(3);
        p.K = 2;
        p.tau = 0.1;
        p.u.assign(2, Layer(3, 4));
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 4; ++j)
                    p.u[static_cast<std::size_t>(k)][i][j] = 100 * k + 10 * i + j;
    }

    ParabolicProblem2D p;
    FunctionOfXYT U{"x+10*y+100*t"};
    FunctionOfXYT zero{"0"};
};

using Values = std::vector<double>;

TEST_F(SectionsTest, KindXYRunsOverTimeAtFixedXAndY)
{
    const SectionCurves c = computeSection(p, sliceXY, 2, 3, U);
    EXPECT_EQ(c.abscissa, (Values{0, 0.1}));
    EXPECT_EQ(c.numerical, (Values{23, 123}));
    EXPECT_EQ(c.analytic, (Values{31, 41}));
}

TEST_F(SectionsTest, KindXTRunsOverYAtFixedXAndTime)
{
    const SectionCurves c = computeSection(p, sliceXT, 1, 1, U);
    EXPECT_EQ(c.abscissa, (Values{0, 1, 2, 3}));
    EXPECT_EQ(c.numerical, (Values{110, 111, 112, 113}));
    EXPECT_EQ(c.analytic, (Values{10.5, 20.5, 30.5, 40.5}));
}

TEST_F(SectionsTest, KindYTRunsOverXAtFixedYAndTime)
{
    const SectionCurves c = computeSection(p, sliceYT, 3, 0, U);
    EXPECT_EQ(c.abscissa, (Values{0, 0.5, 1}));
    EXPECT_EQ(c.numerical, (Values{3, 13, 23}));
    EXPECT_EQ(c.analytic, (Values{30, 30.5, 31}));
}

TEST_F(SectionsTest, IndexLimitsFollowTheKind)
{
    EXPECT_EQ(firstIndexMaximum(p, sliceXY), 2);
    EXPECT_EQ(secondIndexMaximum(p, sliceXY), 3);
    EXPECT_EQ(firstIndexMaximum(p, sliceXT), 2);
    EXPECT_EQ(secondIndexMaximum(p, sliceXT), 1);
    EXPECT_EQ(firstIndexMaximum(p, sliceYT), 3);
    EXPECT_EQ(secondIndexMaximum(p, sliceYT), 1);
    EXPECT_EQ(firstCoordinate(p, sliceXT, 2), 1.0);
    EXPECT_EQ(firstCoordinate(p, sliceYT, 2), 2.0);
    EXPECT_EQ(secondCoordinate(p, sliceXY, 3), 3.0);
    EXPECT_DOUBLE_EQ(secondCoordinate(p, sliceYT, 1), 0.1);
}

TEST_F(SectionsTest, IndicesOutsideTheGridAreRefused)
{
    struct Case {
        int kind, g, s;
    };
    const Case outside[] = {{sliceXY, -1, 0}, {sliceXY, 0, -1}, {sliceXY, 3, 0},
                            {sliceXY, 0, 4},  {sliceXT, 3, 0},  {sliceXT, 0, 2},
                            {sliceYT, 4, 0},  {sliceYT, 0, 2},  {sliceYT, -1, 1}};
    for (const Case& c : outside)
        EXPECT_THROW(computeSection(p, c.kind, c.g, c.s, U), IncorrectPlotTime)
            << "kind " << c.kind << ", indices " << c.g << ", " << c.s;
    EXPECT_NO_THROW(computeSection(p, sliceXY, 2, 3, U));
    EXPECT_NO_THROW(computeSection(p, sliceXT, 2, 1, U));
    EXPECT_NO_THROW(computeSection(p, sliceYT, 3, 1, U));
}

// With U ≡ 0 the error of a coordinate is the largest value of the nodes
// that share it.
TEST_F(SectionsTest, ErrorIsTheLargestDeviationOverTheNodesSharingTheCoordinate)
{
    const ErrorCurve overTime = computeError(p, sliceXY, zero);
    EXPECT_EQ(overTime.abscissa, (Values{0, 0.1}));
    EXPECT_EQ(overTime.error, (Values{23, 123}));
    const ErrorCurve overY = computeError(p, sliceXT, zero);
    EXPECT_EQ(overY.abscissa, (Values{0, 1, 2, 3}));
    EXPECT_EQ(overY.error, (Values{120, 121, 122, 123}));
    const ErrorCurve overX = computeError(p, sliceYT, zero);
    EXPECT_EQ(overX.abscissa, (Values{0, 0.5, 1}));
    EXPECT_EQ(overX.error, (Values{103, 113, 123}));
}

// The curve gets finite points only: a difference that is not a number is
// passed over, one that overflows counts as the largest finite value.
TEST_F(SectionsTest, ErrorCurveStaysFinite)
{
    p.u[0][2][3] = std::numeric_limits<double>::quiet_NaN();
    p.u[1][0][0] = std::numeric_limits<double>::infinity();
    const ErrorCurve c = computeError(p, sliceXY, zero);
    EXPECT_EQ(c.error, (Values{22, DBL_MAX}));
}

}  // namespace
