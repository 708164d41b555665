#pragma once

// The text forms of the polynomials and the spline: terms written with four
// significant digits in general notation, a sign character in front of every
// term but a first positive one, the magnitude after it.

#include <cmath>
#include <cstddef>
#include <locale>
#include <sstream>
#include <string>

class TextForm {
public:
    TextForm()
    {
        out.imbue(std::locale::classic());
        out.precision(4);
    }

    // A coefficient; the sign is always written with alwaysSign, else
    // only for a negative value.
    void term(double coefficient, bool alwaysSign)
    {
        if (alwaysSign || coefficient < 0)
            out << (coefficient < 0 ? '-' : '+');
        out << std::fabs(coefficient);
    }
    // The factor "(x-1)" or "(x+0)" of the node x_j.
    void factor(double node)
    {
        out << "(x" << (node > 0 ? '-' : '+') << std::fabs(node) << ')';
    }
    void power(std::size_t i) { out << "x^" << i; }
    void raw(const char* s) { out << s; }

    std::string str() const { return out.str(); }

private:
    std::ostringstream out;
};
