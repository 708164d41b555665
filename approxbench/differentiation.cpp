#include "differentiation.h"

#include "interpolation.h"

Derivatives derivatives(const Points& nodes)
{
    Derivatives d;
    d.n = NewtonPolynomial(nodes).toPolynomial();
    d.first = derivative(d.n);
    d.second = derivative(d.first);
    return d;
}
