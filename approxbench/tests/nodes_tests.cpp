#include <vector>

#include <gtest/gtest.h>

#include "nodes.h"
#include "testing/numeric_checks.h"
#include "errors/older_errors.h"

namespace {

TEST(Nodes, SortedByAbscissa)
{
    Points nodes{{3, 0}, {-1, 5}, {2, 1}, {0, -2}, {1e-3, 7}};
    sortNodes(nodes);
    const double expected[] = {-1, 0, 1e-3, 2, 3};
    for (std::size_t i = 0; i < nodes.size(); ++i)
        EXPECT_EQ(nodes[i].x, expected[i]);
    EXPECT_EQ(nodes[0].y, 5);
    EXPECT_EQ(nodes[2].y, 7);
}

TEST(Nodes, AbscissasCloserThan1e8AreEqual)
{
    const std::vector<Points> rejected = {
        {{0, 0}, {0, 0}, {0, 0}},
        {{1, 2}, {0, 5}, {1, 1}},
        {{0.5, 1}, {0.5 + 5e-9, 1}},
        {{2, 0}, {-1, 0}, {2 - 9e-9, 3}},
    };
    for (Points nodes : rejected)
        EXPECT_THROW(sortNodes(nodes), EqualPointsException);
    Points apart{{0.5 + 2e-8, 0}, {0.5, 0}};
    EXPECT_NO_THROW(sortNodes(apart));
    EXPECT_EQ(apart[0].x, 0.5);
}

TEST(Nodes, SampleAbscissas)
{
    const std::vector<double> x = sampleAbscissas({{-1, 0}, {0.5, 0}, {2, 0}}, 100);
    ASSERT_EQ(x.size(), 100u);
    EXPECT_EQ(x.front(), -1);
    EXPECT_TRUE(isNear(x.back(), 2, 1e-15));
    EXPECT_TRUE(isNear(x[33], -1 + 33 * 3.0 / 99, 1e-15));

    const std::vector<double> single = sampleAbscissas({{4, 1}}, 100);
    EXPECT_EQ(single.front(), 3);
    EXPECT_TRUE(isNear(single.back(), 5, 1e-15));
}

}  // namespace
