#include "least_squares.h"

#include <iostream>

#include "numerics/linalg.h"
#include "text_form.h"

namespace {
// An integer power by repeated multiplication; x^0 = 1, also for x = 0.
double integerPower(double x, int exponent)
{
    double p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= x;
    return p;
}
}  // namespace

LeastSquaresPolynomial::LeastSquaresPolynomial(const Points& nodes, int degree) : points(nodes)
{
    std::cerr << "Approximating polynomial of degree " << degree << " construction..."
              << std::endl;
    const std::size_t order = static_cast<std::size_t>(degree) + 1;
    Matrix normal(order);
    Vector right(order);
    for (std::size_t i = 0; i < order; ++i) {
        for (std::size_t k = 0; k < order; ++k) {
            double sum = 0;
            for (const Point& p : points)
                sum += integerPower(p.x, static_cast<int>(i + k));
            normal[i][k] = sum;
        }
        double sum = 0;
        for (const Point& p : points)
            sum += integerPower(p.x, static_cast<int>(i)) * p.y;
        right[i] = sum;
    }
    std::cerr << "Matrix:" << std::endl;
    for (const Vector& row : normal) {
        for (double v : row)
            std::cerr << v << ' ';
        std::cerr << std::endl;
    }
    std::cerr << "Right part:" << std::endl;
    for (double v : right)
        std::cerr << v << ' ';
    std::cerr << std::endl;
    std::cerr << std::endl;

    const Vector solution = solveLUP(normal, right);
    a = Polynomial(solution.size());
    for (std::size_t i = 0; i < solution.size(); ++i)
        a[i] = solution[i];
}

double LeastSquaresPolynomial::value(double x) const { return ::value(a, x); }

std::string LeastSquaresPolynomial::text() const
{
    TextForm out;
    for (std::size_t i = a.size(); i-- > 0;) {
        out.term(a[i], i + 1 < a.size());
        if (i > 0)
            out.power(i);
    }
    return out.str();
}

double LeastSquaresPolynomial::sumOfSquaredErrors() const
{
    double sum = 0;
    for (const Point& p : points) {
        const double e = value(p.x) - p.y;
        sum += e * e;
    }
    return sum;
}
