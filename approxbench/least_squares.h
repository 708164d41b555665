#pragma once

// The polynomial of degree m that minimises the sum of squared deviations at
// the nodes, from the normal equations solved by solveLUP. The construction
// writes its trace, with the solver's own, to standard error.

#include <string>

#include "point.h"
#include "polynomial.h"

class LeastSquaresPolynomial {
public:
    // MatrixIsSingular from the solver propagates (fewer than m + 1 distinct
    // abscissas).
    LeastSquaresPolynomial(const Points& nodes, int degree);

    double value(double x) const;
    // Every coefficient written, however small: "1x^2+0x^1+0".
    std::string text() const;
    // Σ (P(x_j) - y_j)^2 in node order.
    double sumOfSquaredErrors() const;

private:
    Points points;
    Polynomial a;
};
