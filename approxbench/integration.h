#pragma once

// Composite quadrature of a formula f(x) over [x1, x2] with the step h > 0,
// and the Runge-Romberg estimate from two steps. Every rule writes its trace
// (the parts and the total) to standard error; a failing evaluation of f
// ends the rule and leaves the lines written so far.
//
// The interval is cut into K = trunc((x2 - x1) / g + 0.999999) parts, g the
// step signed toward x2, so a last part shorter than a millionth of h is left
// out; with x1 > x2 the result is the oriented integral from x1 to x2.

#include <ostream>

#include "engine/function_of.h"

enum class QuadratureRule { Rectangles, Trapezoids, Simpson };

// The rule with its trace written to the given stream (the order study
// gives one that keeps nothing); the three below write it to standard error.
double integrate(QuadratureRule rule, FunctionOfX& f, double x1, double x2, double h,
                 std::ostream& trace);

double integrateRectangles(FunctionOfX& f, double x1, double x2, double h);
double integrateTrapezoids(FunctionOfX& f, double x1, double x2, double h);
double integrateSimpson(FunctionOfX& f, double x1, double x2, double h);

// (F1 - F2) / ((h1 / h2)^p - 1), signed; NaN for equal steps, which give no
// estimate. p = 2 for rectangles and trapezoids, 4 for Simpson.
double rungeRomberg(double f1, double f2, double h1, double h2, int p);
