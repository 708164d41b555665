// The error curve over all layers and the analytic layer: what the result
// page of heatbench and wavebench draws.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "errors/exception.h"
#include "evolution/time_layers.h"

namespace {

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The deviations node after node with point calls: what every curve must
// equal bit for bit.
std::vector<double> pointByPoint(FunctionOfXT& U, const Layers& u, int nodeCount, double h,
                                 double tau)
{
    std::vector<double> y;
    for (std::size_t m = 0; m < u.size(); ++m) {
        double e = 0;
        for (std::size_t i = 0; i < static_cast<std::size_t>(nodeCount); ++i)
            e = std::max(e, std::fabs(u[m][i] - U(static_cast<double>(i) * h,
                                                  static_cast<double>(m) * tau)));
        y.push_back(e);
    }
    return y;
}

TEST(MaxErrorByLayer, EqualsTheNodeByNodeMaximumBitForBit)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Layers whose largest deviation sits at every position, ties, NaN
    // values passed over at the front, the middle and the end, and layers of
    // no deviation at all, for node counts around the groups of four.
    for (int nodeCount = 1; nodeCount <= 11; ++nodeCount) {
        const double h = 0.1, tau = 0.25;
        FunctionOfXT U("sin(x)*exp(-t)");
        Layers u;
        for (int m = 0; m < 3 * nodeCount + 4; ++m) {
            Layer layer(static_cast<std::size_t>(nodeCount));
            for (int i = 0; i < nodeCount; ++i)
                layer[static_cast<std::size_t>(i)] = U(i * h, m * tau);
            const std::size_t at = static_cast<std::size_t>(m % nodeCount);
            switch (m / nodeCount) {
            case 0: layer[at] += 0.5; break;
            case 1:
                layer[at] = nan;
                layer[static_cast<std::size_t>(nodeCount - 1 - m % nodeCount)] -= 0.25;
                break;
            case 2:
                layer[at] += 0.125;
                layer[static_cast<std::size_t>(nodeCount - 1 - m % nodeCount)] -= 0.125;
                break;
            default:
                if (m % 2)
                    std::fill(layer.begin(), layer.end(), nan);
                break;
            }
            u.push_back(layer);
        }
        const std::vector<double> expected = pointByPoint(U, u, nodeCount, h, tau);
        const CurvePoints curve = maxErrorByLayer(U, u, nodeCount, h, tau);
        ASSERT_EQ(curve.y.size(), u.size());
        for (std::size_t m = 0; m < u.size(); ++m) {
            EXPECT_TRUE(sameBits(curve.x[m], static_cast<double>(m) * tau));
            EXPECT_TRUE(sameBits(curve.y[m], expected[m]))
                << nodeCount << " nodes, layer " << m << ": " << curve.y[m] << " for "
                << expected[m];
        }
    }
}

TEST(MaxErrorByLayer, AnInfiniteDeviationIsRefused)
{
    // An infinite value, and a difference of two finite ones too large for a
    // double.
    FunctionOfXT U("1e308*x*4");
    Layers u(3, Layer(5, 0.0));
    u[2][4] = std::numeric_limits<double>::infinity();
    EXPECT_THROW(maxErrorByLayer(U, u, 5, 0.1, 1), SolverBadResult);
    u[2][4] = -std::numeric_limits<double>::max();
    EXPECT_THROW(maxErrorByLayer(U, u, 5, 0.1, 1), SolverBadResult);
    u[2][4] = 0;
    EXPECT_NO_THROW(maxErrorByLayer(U, u, 5, 0.1, 1));
}

// A formula that fails on some node: the curve fails where the point calls
// would have failed first, before an infinite deviation on an earlier node
// of the same layer is looked at.
TEST(MaxErrorByLayer, FailsAtTheFirstNodeThePointCallsFailAt)
{
    const std::string formula = "1/(x-0.2) + 0*t";
    auto firstFailure = [&](const Layers& u) -> std::string {
        FunctionOfXT U(formula);
        try {
            maxErrorByLayer(U, u, 5, 0.1, 1);
        } catch (const ExpressionBadResult& e) {
            std::string where = "bad value";
            for (const auto& [name, value] : e.arguments())
                where += " " + name + " = " + std::to_string(value);
            return where;
        } catch (const SolverBadResult&) {
            return "bad result";
        }
        return "none";
    };
    Layers u(3, Layer(5, 0.0));
    FunctionOfXT U(formula);
    std::string pointCall = "none";
    try {
        U(2 * 0.1, 0);
    } catch (const ExpressionBadResult& e) {
        pointCall = "bad value";
        for (const auto& [name, value] : e.arguments())
            pointCall += " " + name + " = " + std::to_string(value);
    }
    ASSERT_NE(pointCall, "none");
    u[0][1] = std::numeric_limits<double>::infinity();
    EXPECT_EQ(firstFailure(u), pointCall);
}

TEST(AnalyticLayer, TheNodesAndThePointCallsValues)
{
    FunctionOfXT U("sin(x)*exp(-t)");
    FunctionOfXT reference("sin(x)*exp(-t)");
    for (int nodeCount : {1, 2, 7, 51}) {
        const double h = 1.0 / 3, t = 0.7;
        const CurvePoints layer = analyticLayer(U, nodeCount, h, t);
        ASSERT_EQ(layer.x.size(), static_cast<std::size_t>(nodeCount));
        for (std::size_t i = 0; i < layer.x.size(); ++i) {
            EXPECT_TRUE(sameBits(layer.x[i], static_cast<double>(i) * h));
            EXPECT_TRUE(sameBits(layer.y[i], reference(layer.x[i], t)));
        }
    }
}

}  // namespace
