#pragma once

// The interpolation polynomial through n + 1 nodes in Lagrange's and in
// Newton's form. Both write their trace to standard error, which approxbench
// has pointed at its calculation log.

#include <string>
#include <vector>

#include "point.h"
#include "polynomial.h"

class LagrangePolynomial {
public:
    explicit LagrangePolynomial(const Points& nodes);

    double value(double x) const;
    // Every coefficient is a finite number.
    bool isFinite() const;
    // "0.5(x-1)(x-2)-2(x+0)(x-2)+2.5(x+0)(x-1)"
    std::string text() const;

private:
    Points points;
    // c_i = y_i / prod_{j != i} (x_i - x_j)
    std::vector<double> c;
};

class NewtonPolynomial {
public:
    explicit NewtonPolynomial(const Points& nodes);
    // Every divided difference is a finite number.
    bool isFinite() const;

    // "1+1(x+0)+1(x+0)(x-1)"
    std::string text() const;
    Polynomial toPolynomial() const;

private:
    // f[x_first, ..., x_last], evaluated afresh by the recursion: there are
    // at most six nodes, so no table of differences is kept.
    double dividedDifference(std::size_t first, std::size_t last) const;

    Points points;
    std::vector<double> delta;  // D_k = f[x_0, ..., x_k]
};
