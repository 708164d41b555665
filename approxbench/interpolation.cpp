#include "interpolation.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "text_form.h"

LagrangePolynomial::LagrangePolynomial(const Points& nodes) : points(nodes)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        double ci = points[i].y;
        for (std::size_t j = 0; j < points.size(); ++j)
            if (j != i)
                ci /= points[i].x - points[j].x;
        c.push_back(ci);
    }
    std::cerr << "Lagrange polynomial constructed." << std::endl;
    std::cerr << "(There is no significant information about this process.)" << std::endl;
    std::cerr << std::endl;
}

double LagrangePolynomial::value(double x) const
{
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        double product = 1;
        for (std::size_t j = 0; j < points.size(); ++j)
            if (j != i)
                product *= x - points[j].x;
        sum += c[i] * product;
    }
    return sum;
}

namespace {
bool allFinite(const std::vector<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}
}  // namespace

bool LagrangePolynomial::isFinite() const { return allFinite(c); }

std::string LagrangePolynomial::text() const
{
    TextForm out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        out.term(c[i], i > 0);
        for (std::size_t j = 0; j < points.size(); ++j)
            if (j != i)
                out.factor(points[j].x);
    }
    return out.str();
}

NewtonPolynomial::NewtonPolynomial(const Points& nodes) : points(nodes)
{
    std::cerr << "Newton polynomial constructed." << std::endl;
    if (!points.empty())
        delta.push_back(points[0].y);
    for (std::size_t k = 1; k < points.size(); ++k) {
        delta.push_back(dividedDifference(0, k));
        std::cerr << "delta[" << k << "] = " << delta[k] << std::endl;
    }
    std::cerr << std::endl;
}

double NewtonPolynomial::dividedDifference(std::size_t first, std::size_t last) const
{
    if (first == last)
        return points[first].y;
    return (dividedDifference(first, last - 1) - dividedDifference(first + 1, last)) /
           (points[first].x - points[last].x);
}

bool NewtonPolynomial::isFinite() const { return allFinite(delta); }

std::string NewtonPolynomial::text() const
{
    TextForm out;
    for (std::size_t k = 0; k < delta.size(); ++k) {
        out.term(delta[k], k > 0);
        for (std::size_t i = 0; i < k; ++i)
            out.factor(points[i].x);
    }
    return out.str();
}

Polynomial NewtonPolynomial::toPolynomial() const
{
    Polynomial p;
    for (std::size_t k = 0; k < delta.size(); ++k) {
        Polynomial term{delta[k]};
        for (std::size_t i = 0; i < k; ++i)
            term = multiply(term, Polynomial{-points[i].x, 1.0});
        p = add(p, term);
    }
    return p;
}
