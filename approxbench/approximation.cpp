#include "approximation.h"

#include <cmath>
#include <functional>
#include <iostream>
#include <new>

#include "cubic_spline.h"
#include "differentiation.h"
#include "engine/function_of.h"
#include "errors/older_errors.h"
#include "integration.h"
#include "interpolation.h"
#include "least_squares.h"
#include "nodes.h"
#include "polynomial.h"

namespace {

// Values of f that are finite can still give a result too large for a
// double (an integral, a coefficient of the polynomial): no such result is
// reported as a success. It is the formula's value that was too large.
double finiteResult(double v)
{
    if (!std::isfinite(v))
        throw ExpressionBadResult();
    return v;
}

void traceLine(const char* line) { std::cerr << line << std::endl << std::endl; }

Points interpolationNodes(const ApproximationParameters& p, FunctionOfX& f)
{
    Points nodes;
    for (double x : p.nodeX)
        nodes.push_back({x, f(x)});
    sortNodes(nodes);
    return nodes;
}

Points tabulatedNodes(const ApproximationParameters& p)
{
    Points nodes;
    for (std::size_t i = 0; i < p.nodeX.size(); ++i)
        nodes.push_back({p.nodeX[i], p.nodeY[i]});
    sortNodes(nodes);
    return nodes;
}

struct Drawing {
    const char* title;
    std::function<double(double)> value;
};

// The drawing is sampled while the task's trace is still open, as the
// window has always drawn before the task's last line.
void draw(ApproximationResult& r, const Points& nodes, const std::vector<Drawing>& drawings)
{
    try {
        r.x = sampleAbscissas(nodes, kCurveSamples);
        r.curves.reserve(drawings.size());
        for (const Drawing& d : drawings)
            r.curves.push_back({d.title, std::vector<double>(r.x.size())});
        r.nodes = nodes;
    } catch (const std::bad_alloc&) {
        throw DrawingMemoryExhausted();
    }
    for (std::size_t k = 0; k < drawings.size(); ++k)
        for (std::size_t i = 0; i < r.x.size(); ++i)
            r.curves[k].y[i] = drawings[k].value(r.x[i]);
    r.drawn = true;
}

void interpolate(const ApproximationParameters& p, ApproximationResult& r)
{
    traceLine("Interpolation task begin.");
    FunctionOfX f(p.formula);
    const Points nodes = interpolationNodes(p, f);
    const LagrangePolynomial lagrange(nodes);
    const NewtonPolynomial newton(nodes);
    if (!lagrange.isFinite() || !newton.isFinite())
        throw ExpressionBadResult();
    r.text1 = lagrange.text();
    r.text2 = newton.text();
    FunctionOfX exact(p.formula);
    r.error1 = finiteResult(std::fabs(lagrange.value(p.x1) - exact(p.x1)));
    const Polynomial power = newton.toPolynomial();
    draw(r, nodes, {{"N(x)", [&](double x) { return value(power, x); }}});
    traceLine("Interpolation task end.");
}

void buildSpline(const ApproximationParameters& p, ApproximationResult& r)
{
    traceLine("Spline task begin.");
    const Points nodes = tabulatedNodes(p);
    const CubicSpline spline(nodes);
    r.text1 = spline.text();
    r.value2 = spline.value(p.x1);
    draw(r, nodes, {{"S(x)", [&](double x) { return spline.value(x); }}});
    traceLine("Spline task end.");
}

void approximate(const ApproximationParameters& p, ApproximationResult& r)
{
    traceLine("Least squares task begin.");
    const Points nodes = tabulatedNodes(p);
    const LeastSquaresPolynomial linear(nodes, 1);
    const LeastSquaresPolynomial quadratic(nodes, 2);
    r.text1 = linear.text();
    r.text2 = quadratic.text();
    r.error1 = linear.sumOfSquaredErrors();
    r.error2 = quadratic.sumOfSquaredErrors();
    draw(r, nodes, {{"P1(x)", [&](double x) { return linear.value(x); }},
                    {"P2(x)", [&](double x) { return quadratic.value(x); }}});
    traceLine("Least squares task end.");
}

void differentiate(const ApproximationParameters& p, ApproximationResult& r)
{
    traceLine("Differentiation task begin.");
    const Points nodes = tabulatedNodes(p);
    const Derivatives d = derivatives(nodes);
    r.value1 = value(d.first, p.x1);
    r.value2 = value(d.second, p.x1);
    draw(r, nodes, {{"N(x)", [&](double x) { return value(d.n, x); }},
                    {"N'(x)", [&](double x) { return value(d.first, x); }},
                    {"N''(x)", [&](double x) { return value(d.second, x); }}});
    traceLine("Differentiation task end.");
}

void integrate(const ApproximationParameters& p, ApproximationResult& r)
{
    traceLine("Integration task begin.");
    FunctionOfX f(p.formula);
    double f1, f2;
    int order = 2;
    switch (p.rule) {
    case QuadratureRule::Rectangles:
        f1 = integrateRectangles(f, p.x1, p.x2, p.h1);
        f2 = integrateRectangles(f, p.x1, p.x2, p.h2);
        break;
    case QuadratureRule::Trapezoids:
        f1 = integrateTrapezoids(f, p.x1, p.x2, p.h1);
        f2 = integrateTrapezoids(f, p.x1, p.x2, p.h2);
        break;
    case QuadratureRule::Simpson:
    default:
        f1 = integrateSimpson(f, p.x1, p.x2, p.h1);
        f2 = integrateSimpson(f, p.x1, p.x2, p.h2);
        order = 4;
        break;
    }
    finiteResult(f1);
    finiteResult(f2);
    const double epsilon = rungeRomberg(f1, f2, p.h1, p.h2, order);
    // An infinity is an overflow.
    if (std::isinf(epsilon))
        throw ExpressionBadResult();
    r.value1 = f1;
    r.value2 = f2;
    // NaN is the estimate's own answer for two equal steps: no estimate.
    if (std::isnan(epsilon))
        r.estimateNeedsTwoSteps = true;
    else
        r.error1 = epsilon;
    traceLine("Integration task end.");
}

}  // namespace

void solve(const ApproximationParameters& parameters, ApproximationResult& result)
{
    switch (parameters.task) {
    case ApproximationTask::Interpolation: return interpolate(parameters, result);
    case ApproximationTask::Spline: return buildSpline(parameters, result);
    case ApproximationTask::LeastSquares: return approximate(parameters, result);
    case ApproximationTask::Differentiation: return differentiate(parameters, result);
    case ApproximationTask::Integration:
    default: return integrate(parameters, result);
    }
}
