#pragma once

// The natural cubic spline through n + 1 nodes (n >= 2): on the interval
// from x_i to x_{i+1}, S_i(x) = a_i + b_i t + c_i t^2 + d_i t^3 with
// t = x - x_i, continuous first and second derivatives at the inner nodes
// and c_0 = c_n = 0. The inner c come from the tridiagonal system solved by
// solveTridiagonalMatrix; the construction writes its trace, with the
// solver's own trace in the middle, to standard error.

#include <string>
#include <vector>

#include "point.h"

class CubicSpline {
public:
    // Failures of the tridiagonal solver propagate.
    explicit CubicSpline(const Points& nodes);

    // The first interval that holds x within 1e-7 gives the value, so an
    // inner node takes the value of the interval on its left. Outside all of
    // them: SplineUndefinedException with x.
    double value(double x) const;
    // "S[1]=-0.5x^3+1.5x^1; S[2]=0.5x^3-3x^2+4.5x^1-1"
    std::string text() const;

private:
    Points points;
    std::vector<double> a, b, d;  // one per interval
    std::vector<double> c;        // c_0 ... c_n
};
