#pragma once

// Numerical differentiation of a tabulated function: the derivatives of the
// Newton interpolation polynomial through the nodes.

#include "point.h"
#include "polynomial.h"

struct Derivatives {
    Polynomial n;       // N, the interpolation polynomial
    Polynomial first;   // N'
    Polynomial second;  // N''
};

// Builds a NewtonPolynomial, which writes its trace.
Derivatives derivatives(const Points& nodes);
