#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interpolation.h"
#include "testing/numeric_checks.h"
#include "polynomial.h"
#include "trace_capture.h"

namespace {

std::vector<double> coefficientsOf(const Polynomial& p) { return p.coefficients(); }

struct TextCase {
    Polynomial p;
    const char* text;
};

TEST(PolynomialText, HighestPowerFirstWithFourDigits)
{
    const TextCase cases[] = {
        {{3, 0, -2}, "-2x^2+3"},
        {{0, 1e-9}, "0"},
        {{1, 1}, "1x^1+1"},
        {{}, "0"},
        {{-1e-9, 0, 1}, "1x^2"},
        {{0.123456, -2.5}, "-2.5x^1+0.1235"},
        {{12346}, "1.235e+04"},
        {{1e-5, 1}, "1x^1+1e-05"},
        {{-1, -1e-8}, "-1e-08x^1-1"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(text(c.p), c.text);
}

TEST(PolynomialArithmetic, AddMultiplyDerivativeValue)
{
    EXPECT_EQ(coefficientsOf(add({1, 2}, {3, 4, 5})), (std::vector<double>{4, 6, 5}));
    EXPECT_EQ(coefficientsOf(add({}, {7})), (std::vector<double>{7}));
    EXPECT_EQ(coefficientsOf(multiply({-1, 1}, {1, 1})), (std::vector<double>{-1, 0, 1}));
    EXPECT_EQ(coefficientsOf(multiply({2}, {-3, 1})), (std::vector<double>{-6, 2}));
    EXPECT_EQ(coefficientsOf(derivative({1, 0, 1})), (std::vector<double>{0, 2}));
    EXPECT_EQ(derivative({5}).size(), 0u);
    EXPECT_EQ(value(derivative({5}), 3.0), 0.0);
    EXPECT_EQ(value({1, -2, 3}, 2.0), 9.0);
    EXPECT_EQ(Polynomial(std::size_t{3}).coefficients(), (std::vector<double>{0, 0, 0}));
}

// Nodes 0, 1, 2 with the values 1, 2, 5 of x^2 + 1.
const Points kParabola{{0, 1}, {1, 2}, {2, 5}};

TEST(Interpolation, LagrangeTextValueAndTrace)
{
    std::string trace;
    std::string shown;
    trace = traceOf([&] {
        const LagrangePolynomial l(kParabola);
        shown = l.text();
        EXPECT_TRUE(isNear(l.value(3), 10, 1e-12));
        EXPECT_TRUE(isNear(l.value(-0.5), 1.25, 1e-12));
        EXPECT_EQ(l.value(1), 2);
    });
    EXPECT_EQ(shown, "0.5(x-1)(x-2)-2(x+0)(x-2)+2.5(x+0)(x-1)");
    EXPECT_EQ(trace,
              "Lagrange polynomial constructed.\n"
              "(There is no significant information about this process.)\n"
              "\n");
}

TEST(Interpolation, NewtonTextPowerBasisAndTrace)
{
    std::string shown;
    Polynomial power;
    const std::string trace = traceOf([&] {
        const NewtonPolynomial n(kParabola);
        shown = n.text();
        power = n.toPolynomial();
    });
    EXPECT_EQ(shown, "1+1(x+0)+1(x+0)(x-1)");
    EXPECT_EQ(power.coefficients(), (std::vector<double>{1, 0, 1}));
    EXPECT_EQ(trace,
              "Newton polynomial constructed.\n"
              "delta[1] = 1\n"
              "delta[2] = 1\n"
              "\n");
}

TEST(Interpolation, OneNode)
{
    const Points one{{2, -3}};
    std::string newtonTrace;
    traceOf([&] {
        const LagrangePolynomial l(one);
        EXPECT_EQ(l.text(), "-3");
        EXPECT_EQ(l.value(-7), -3);
        EXPECT_EQ(l.value(100), -3);
    });
    newtonTrace = traceOf([&] {
        const NewtonPolynomial n(one);
        EXPECT_EQ(n.text(), "-3");
        EXPECT_EQ(n.toPolynomial().coefficients(), (std::vector<double>{-3}));
    });
    EXPECT_EQ(newtonTrace, "Newton polynomial constructed.\n\n");
}

TEST(Interpolation, NegativeNodesAndNegativeCoefficients)
{
    // f(x) = -x at -1.5 and 0.5.
    const Points nodes{{-1.5, 1.5}, {0.5, -0.5}};
    traceOf([&] {
        EXPECT_EQ(LagrangePolynomial(nodes).text(), "-0.75(x-0.5)-0.25(x+1.5)");
        EXPECT_EQ(NewtonPolynomial(nodes).text(), "1.5-1(x+1.5)");
    });
}

TEST(Interpolation, BothFormsAgreeAndReproduceTheNodes)
{
    // Uneven nodes of a function that is no polynomial of degree 5.
    const Points nodes{{-2, 0.3}, {-0.7, 1.9}, {0, -1}, {0.4, 2.5}, {1.9, 0.1}, {3, 4}};
    traceOf([&] {
        const LagrangePolynomial l(nodes);
        const Polynomial n = NewtonPolynomial(nodes).toPolynomial();
        ASSERT_EQ(n.size(), nodes.size());
        for (const Point& p : nodes) {
            EXPECT_TRUE(isNear(l.value(p.x), p.y, 1e-12));
            EXPECT_TRUE(isNear(value(n, p.x), p.y, 1e-12));
        }
        for (double x = -3; x <= 4; x += 0.25)
            EXPECT_TRUE(isNear(l.value(x), value(n, x), 1e-9 * (1 + std::fabs(l.value(x)))));
    });
}

}  // namespace
