#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "differentiation.h"
#include "engine/function_of.h"
#include "integration.h"
#include "testing/numeric_checks.h"
#include "trace_capture.h"

namespace {

using Rule = double (*)(FunctionOfX&, double, double, double);

double quietly(Rule rule, const char* formula, double x1, double x2, double h)
{
    FunctionOfX f(formula);
    double result = 0;
    traceOf([&] { result = rule(f, x1, x2, h); });
    return result;
}

TEST(Integration, TraceOfTheWorkedExample)
{
    const struct {
        Rule rule;
        const char* heading;
    } rules[] = {
        {integrateRectangles, "Integration with rectangles method..."},
        {integrateTrapezoids, "Integration with trapezoidal method..."},
        {integrateSimpson, "Integration with Simpson method..."},
    };
    for (const auto& r : rules) {
        FunctionOfX f("x");
        double total = 0;
        const std::string trace = traceOf([&] { total = r.rule(f, 0, 1, 0.5); });
        EXPECT_EQ(total, 0.5);
        EXPECT_EQ(trace, std::string(r.heading) +
                             "\n"
                             "x1 = 0   x2 = 1   h = 0.5\n"
                             "Part: 1   x_left = 0   x_right = 0.5   Result: 0.125\n"
                             "Part: 2   x_left = 0.5   x_right = 1   Result: 0.375\n"
                             "Total: 0.5\n"
                             "\n");
    }
}

TEST(Integration, NumberOfParts)
{
    // f = 1 integrates the length that the parts cover.
    const struct {
        double x1, x2, h;
        int parts;
        double covered;
        const char* lastPart;
    } cases[] = {
        {0, 1, 0.3, 4, 1, "Part: 4   x_left = 0.9   x_right = 1   Result: 0.1\n"},
        {0, 1, 0.24999999, 4, 0.99999996, "Part: 4   x_left = 0.75   x_right = 1   Result: 0.25\n"},
        {0, 1, 0.2499999, 5, 1, "Part: 5   x_left = 1   x_right = 1   Result: 4e-07\n"},
        {1, 0, 0.5, 2, -1, "Part: 2   x_left = 0.5   x_right = 0   Result: -0.5\n"},
        {2, 2, 0.5, 0, 0, "x1 = 2   x2 = 2   h = 0.5\n"},
    };
    for (Rule rule : {integrateRectangles, integrateTrapezoids, integrateSimpson}) {
        for (const auto& c : cases) {
            FunctionOfX f("1");
            double total = 0;
            const std::string trace = traceOf([&] { total = rule(f, c.x1, c.x2, c.h); });
            EXPECT_TRUE(isNear(total, c.covered, 1e-15)) << c.h;
            EXPECT_NE(trace.find(c.lastPart), std::string::npos) << trace;
            const std::string next = "Part: " + std::to_string(c.parts + 1) + " ";
            EXPECT_EQ(trace.find(next), std::string::npos) << trace;
        }
    }
}

TEST(Integration, OrdersOfAccuracy)
{
    // The integral of exp over [0, 2] is e^2 - 1.
    const double exact = std::exp(2.0) - 1;
    const struct {
        Rule rule;
        double h;
        double order;
    } cases[] = {
        {integrateRectangles, 0.2, 2},
        {integrateTrapezoids, 0.2, 2},
        {integrateSimpson, 0.5, 4},
    };
    for (const auto& c : cases) {
        const double coarse = std::fabs(quietly(c.rule, "exp(x)", 0, 2, c.h) - exact);
        const double fine = std::fabs(quietly(c.rule, "exp(x)", 0, 2, c.h / 2) - exact);
        EXPECT_TRUE(isNear(observedOrder(coarse, fine), c.order, 0.05));
    }
}

TEST(Integration, RungeRombergOfTwoSteps)
{
    EXPECT_TRUE(isNear(rungeRomberg(1.0, 0.9, 0.5, 0.25, 2), 0.1 / 3, 1e-15));
    EXPECT_TRUE(isNear(rungeRomberg(1.0, 0.9, 0.5, 0.25, 4), 0.1 / 15, 1e-15));
    EXPECT_TRUE(isNear(rungeRomberg(0.9, 1.0, 0.25, 0.5, 2), 0.1 / 0.75, 1e-15));
    EXPECT_TRUE(std::isnan(rungeRomberg(1.0, 0.9, 0.5, 0.5, 2)));
    EXPECT_TRUE(std::isnan(rungeRomberg(1.0, 0.9, 0.5 + 1e-10, 0.5, 4)));

    // The estimate of the trapezoid rule's error with h2 matches the error.
    const double exact = std::exp(2.0) - 1;
    const double f1 = quietly(integrateTrapezoids, "exp(x)", 0, 2, 0.2);
    const double f2 = quietly(integrateTrapezoids, "exp(x)", 0, 2, 0.1);
    EXPECT_TRUE(isNear(rungeRomberg(f1, f2, 0.2, 0.1, 2), f2 - exact, 1e-5));
}

TEST(Integration, FormulaFailureKeepsTheTraceWritten)
{
    FunctionOfX f("ln(x)");
    std::string trace;
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(integrateTrapezoids(f, 0, 1, 0.5), ExpressionBadResult);
    trace = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(trace, "Integration with trapezoidal method...\nx1 = 0   x2 = 1   h = 0.5\n");
}

TEST(Differentiation, DerivativesOfTheCubic)
{
    Points nodes;
    for (double x = 0; x <= 4; x += 1)
        nodes.push_back({x, x * x * x});
    Derivatives d;
    const std::string trace = traceOf([&] { d = derivatives(nodes); });
    EXPECT_EQ(trace.rfind("Newton polynomial constructed.\ndelta[1] = 1\ndelta[2] = 3\n", 0), 0u);
    EXPECT_EQ(d.n.size(), 5u);
    EXPECT_EQ(d.first.size(), 4u);
    EXPECT_EQ(d.second.size(), 3u);
    EXPECT_TRUE(isNear(value(d.first, 2), 12, 1e-12));
    EXPECT_TRUE(isNear(value(d.second, 2), 12, 1e-12));
    EXPECT_TRUE(isNear(value(d.first, 10), 300, 1e-10));
    EXPECT_TRUE(isNear(value(d.second, 10), 60, 1e-10));
}

}  // namespace
