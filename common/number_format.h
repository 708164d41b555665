#pragma once

// Numbers travel between the windows, the formula engine and the logs as the
// text that "%lg" writes (general format, six significant digits, C locale).
// These helpers give exactly that text, and exactly the value that reading it
// back gives, without going through printf and strtod.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

// Writes v as "%lg" would into buf (at least kLgBufferSize bytes, no NUL is
// added) and returns the end of the text.
constexpr int kLgBufferSize = 32;
char* formatLg(char* buf, double v);
std::string formatLg(double v);

// The value of the text "%lg" writes for v, read back as a double: v rounded
// to six significant decimal digits. Infinities and NaNs come back unchanged.
double roundToSixDigitsByText(double v);

namespace detail {
// 10^k for k = 0 ... 22: every one of them is exact in a double.
extern const double kExactPowersOfTen[23];
}

inline double roundToSixDigits(double v)
{
    const double a = std::fabs(v);
    // Inside this range both the scaling to six integer digits and the way
    // back are single correctly rounded operations with an exact power of
    // ten, so the result equals the correctly rounded reading of the decimal
    // text. Outside it, or next to a rounding tie, the text decides.
    if (!(a >= 1e-16 && a < 1e27))
        return v == 0 ? v : roundToSixDigitsByText(v);

    std::uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int binaryExponent = static_cast<int>(bits >> 52) - 1023;
    // floor(binaryExponent * log10(2)): the decimal exponent or one below it.
    const int decimalExponent = (binaryExponent * 78913) >> 18;
    int p = decimalExponent - 5;  // a / 10^p should have six integer digits

    const double* pow10 = detail::kExactPowersOfTen;
    double s = p < 0 ? a * pow10[-p] : a / pow10[p];
    if (s >= 1000000.0) {
        ++p;
        s = p < 0 ? a * pow10[-p] : a / pow10[p];
    } else if (s < 100000.0) {
        --p;
        s = p < 0 ? a * pow10[-p] : a / pow10[p];
    }
    const double whole = std::floor(s);
    const double fraction = s - whole;
    // s carries a relative error of at most 2^-53, far below this margin.
    if (std::fabs(fraction - 0.5) < 1e-6)
        return roundToSixDigitsByText(v);
    const double digits = fraction > 0.5 ? whole + 1.0 : whole;
    const double r = p < 0 ? digits / pow10[-p] : digits * pow10[p];
    return v < 0 ? -r : r;
}
