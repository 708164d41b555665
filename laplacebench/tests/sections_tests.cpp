// The sections of the result page on a problem filled by hand, so that every
// value names its node.

#include <cfloat>
#include <vector>

#include <gtest/gtest.h>

#include "elliptic_problem.h"
#include "errors/plot_errors.h"
#include "sections.h"

namespace {

// 3 x nodes (hx = 0.5), 4 y nodes (hy = 1), u[i][j] = 10·i + j.
class LaplaceSections : public ::testing::Test {
protected:
    LaplaceSections()
    {
        p.setLx(1);
        p.setLy(3);
        p.setN1(3);
        p.setN2(4);
        p.u.assign(3, std::vector<double>(4));
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j)
                p.u[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = 10 * i + j;
    }

    EllipticProblem p;
    FunctionOfXY U{"x+10*y"};
};

using Values = std::vector<double>;

TEST_F(LaplaceSections, AtFixedXRunOverYAndAtFixedYOverX)
{
    const SectionCurves atX = computeSection(p, sectionsAtX, 2, U);
    EXPECT_EQ(atX.abscissa, (Values{0, 1, 2, 3}));
    EXPECT_EQ(atX.numerical, (Values{20, 21, 22, 23}));
    EXPECT_EQ(atX.analytic, (Values{1, 11, 21, 31}));
    const SectionCurves atY = computeSection(p, sectionsAtY, 3, U);
    EXPECT_EQ(atY.abscissa, (Values{0, 0.5, 1}));
    EXPECT_EQ(atY.numerical, (Values{3, 13, 23}));
    EXPECT_EQ(atY.analytic, (Values{30, 30.5, 31}));
    EXPECT_EQ(sectionIndexMaximum(p, sectionsAtX), 2);
    EXPECT_EQ(sectionIndexMaximum(p, sectionsAtY), 3);
    EXPECT_EQ(sectionCoordinate(p, sectionsAtX, 1), 0.5);
    EXPECT_EQ(sectionCoordinate(p, sectionsAtY, 2), 2);
}

TEST_F(LaplaceSections, AnIndexOutsideTheGridIsRefused)
{
    const struct {
        int direction;
        int index;
    } cases[] = {{sectionsAtX, -1}, {sectionsAtX, 3}, {sectionsAtY, -1}, {sectionsAtY, 4}};
    for (const auto& c : cases)
        EXPECT_THROW(computeSection(p, c.direction, c.index, U), IncorrectPlotTime)
            << c.direction << " " << c.index;
}

TEST_F(LaplaceSections, ErrorIsTheLargestDifferenceAndAnOverflowTheLargestFiniteValue)
{
    FunctionOfXY zero{"0"};
    EXPECT_EQ(computeError(p, sectionsAtX, zero).error, (Values{20, 21, 22, 23}));
    EXPECT_EQ(computeError(p, sectionsAtY, zero).error, (Values{3, 13, 23}));
    // |DBL_MAX − (−DBL_MAX)| overflows.
    p.u[1][2] = DBL_MAX;
    FunctionOfXY minusLargest{"-1.7976931348623157e308"};
    const ErrorCurve e = computeError(p, sectionsAtX, minusLargest);
    EXPECT_EQ(e.error[2], DBL_MAX);
}

}  // namespace
