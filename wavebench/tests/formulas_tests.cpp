// Every scheme and initial approximation term by term: the squares a², τ²
// and h² are quantities of their own, the terms are summed in the order of
// the formulas, and f is taken at the time each scheme names. The order of
// the floating-point operations shows in the log, so the values are
// compared exactly.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hyperbolic_setup.h"

namespace {

// Coefficients and steps for which a product like (x·τ)·τ rounds
// differently from x·(τ·τ).
const Coefficients kCoefficients{1.7, 0.3, -0.7, 0.45};
const double kTau = 0.0934;
const double kLength = 0.9;
const int kSteps = 3;  // h = 0.3
const char* const kSource = "x+2*t";

struct Fixture {
    Fixture()
    {
        fillProblem(p, kCoefficients, kSource, {"cos(x)", "sin(x)+1", "x*x", "3-x"},
                    {0, 1, "0", 0, 1, "0"}, kLength, kSteps, 4, kTau);
        window.fill(Layer(4, 0.0));
        window[0] = {0.11, 0.37, -0.23, 0.05};
        window[1] = {0.13, 0.41, -0.19, 0.07};
    }
    // f through an adapter of its own, as the problem evaluates it.
    double f(double x, double t)
    {
        FunctionOfXT source(kSource, hyperbolicConstants(a, b, c, e));
        return source(x, t);
    }

    HyperbolicProblem p;
    SchemeObjects objects;
    LayerWindow window;
    const double a = kCoefficients.a, b = kCoefficients.b, c = kCoefficients.c,
                 e = kCoefficients.e, tau = kTau;
    const double a2 = a * a, tau2 = tau * tau;
};

// The two explicit schemes share the time differences; they differ in the
// layer of the spatial operator and in the time of f.
struct ExplicitCase {
    const char* name;
    Scheme scheme;
    std::size_t operatorLayer;  // of the window
    double sourceDelay;         // f at t − sourceDelay·τ
};

std::ostream& operator<<(std::ostream& out, const ExplicitCase& c) { return out << c.name; }

class ExplicitStep : public ::testing::TestWithParam<ExplicitCase> {};

TEST_P(ExplicitStep, SumsItsTermsInOrderThenDivides)
{
    const ExplicitCase& c = GetParam();
    Fixture s;
    s.objects.attach(s.p, c.scheme, Boundary::twoPointFirst, Initial::first);
    const double t = 3 * kTau, h = s.p.h, h2 = h * h;
    const Layer w0 = s.window[0], w1 = s.window[1], u = s.window[c.operatorLayer];
    const bool cross = c.scheme == Scheme::cross;
    s.p.method->step(s.window, t);
    for (std::size_t i = 1; i <= 2; ++i) {
        double sum = 2 * s.a2 * s.tau2 / h2 * (u[i + 1] - 2 * u[i] + u[i - 1]);
        sum = sum + s.b * s.tau2 / h * (u[i + 1] - u[i - 1]);
        if (cross) {
            sum = sum + (2 * s.c * s.tau2 + 4) * w1[i];
            sum = sum + (s.e * s.tau - 2) * w0[i];
        } else {
            sum = sum + 4 * w1[i];
            sum = sum + (2 * s.c * s.tau2 + s.e * s.tau - 2) * w0[i];
        }
        sum = sum + 2 * s.tau2 * s.f(static_cast<double>(i) * h, t - c.sourceDelay * s.tau);
        EXPECT_EQ(s.window[2][i], sum * (1 / (s.e * s.tau + 2))) << "node " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Schemes, ExplicitStep,
    ::testing::Values(ExplicitCase{"CrossAtTheMiddleLayer", Scheme::cross, 1, 1},
                      ExplicitCase{"UnstableAtTheOldestLayer", Scheme::unstable, 0, 2}),
    [](const ::testing::TestParamInfo<ExplicitCase>& info) { return info.param.name; });

// Keeps the system the implicit scheme assembled and closes it with the
// rows v_0 = 0 and v_{N−1} = 0.
class RecordingBoundary : public Approximation {
public:
    void setBoundaryValues(LayerWindow&, double) override {}
    boundary_rows::Divisors divisors() const override { return {1, 1}; }
    void setBoundaryRows(TridiagonalMatrix& m, std::vector<double>& r, const LayerWindow&,
                         double) override
    {
        matrix = m;
        rhs = r;
        m.set(0, 0, 1);
        m.set(m.size() - 1, m.size() - 1, 1);
    }

    TridiagonalMatrix matrix{1};
    std::vector<double> rhs;
};

TEST(WavebenchFormulas, ImplicitSchemeTakesTheNewLayerAndItsTime)
{
    Fixture s;
    RecordingBoundary boundary;
    s.objects.attach(s.p, Scheme::implicit, Boundary::twoPointFirst, Initial::first);
    s.p.setApproximation(boundary);
    const double t = 3 * kTau, h = s.p.h, h2 = h * h;
    s.p.method->step(s.window, t);
    const Layer& w0 = s.window[0];
    const Layer& w1 = s.window[1];
    for (int i = 1; i <= 2; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        EXPECT_EQ(boundary.matrix.at(i, i - 1), s.tau2 * (2 * s.a2 / h2 - s.b / h)) << "row " << i;
        EXPECT_EQ(boundary.matrix.at(i, i),
                  -2 - s.e * s.tau - 4 * s.a2 * s.tau2 / h2 + 2 * s.c * s.tau2)
            << "row " << i;
        EXPECT_EQ(boundary.matrix.at(i, i + 1), s.tau2 * (2 * s.a2 / h2 + s.b / h))
            << "row " << i;
        EXPECT_EQ(boundary.rhs[k], -4 * w1[k] + (2 - s.e * s.tau) * w0[k] -
                                       2 * s.tau2 * s.f(i * h, t))
            << "row " << i;
    }
}

TEST(WavebenchFormulas, SecondOrderFirstLayerIsSummedFromTheInnermostBracket)
{
    Fixture s;
    s.objects.attach(s.p, Scheme::cross, Boundary::twoPointFirst, Initial::second);
    s.p.initApproximation->firstLayer(s.window);
    const double h = s.p.h;
    FunctionOfX psi1("cos(x)"), psi2("sin(x)+1"), psi1d("x*x"), psi1dd("3-x");
    for (std::size_t i = 0; i < 4; ++i) {
        const double x = static_cast<double>(i) * h;
        double sum = s.window[0][i] + psi2(x) * (s.tau - s.e * s.tau2 / 2);
        sum = s.a2 * s.tau2 / 2 * psi1dd(x) + sum;
        sum = s.tau2 * s.b / 2 * psi1d(x) + sum;
        sum = s.tau2 * s.c / 2 * psi1(x) + sum;
        EXPECT_EQ(s.window[1][i], s.tau2 / 2 * s.f(x, 0) + sum) << "node " << i;
    }
}

}  // namespace
