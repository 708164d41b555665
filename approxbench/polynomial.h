#pragma once

// A polynomial in the power basis: a_0 ... a_m, the coefficients of
// 1, x, ..., x^m. No coefficients at all is the zero polynomial.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

class Polynomial {
public:
    Polynomial() = default;
    // m zero coefficients.
    explicit Polynomial(std::size_t m) : a(m, 0.0) {}
    Polynomial(std::initializer_list<double> coefficients) : a(coefficients) {}

    std::size_t size() const { return a.size(); }
    double operator[](std::size_t i) const { return a[i]; }
    double& operator[](std::size_t i) { return a[i]; }
    const std::vector<double>& coefficients() const { return a; }

private:
    std::vector<double> a;
};

Polynomial add(const Polynomial& p, const Polynomial& q);
Polynomial multiply(const Polynomial& p, const Polynomial& q);
Polynomial derivative(const Polynomial& p);
// Summed from a_0 upward with a running power of x.
double value(const Polynomial& p, double x);
// Highest power first, four significant digits, coefficients below 1e-8 in
// magnitude left out, every power written as "x^" and its exponent:
// "-2x^2+3", "1x^1+1"; "0" when nothing is left.
std::string text(const Polynomial& p);
