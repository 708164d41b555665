#pragma once

// Numbers travel between the windows, the formula engine and the logs as the
// text that "%lg" writes (general format, six significant digits, C locale).
// These helpers give exactly that text, and exactly the value that reading it
// back gives, without going through printf and strtod.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/keyed_by_bits.h"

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
// By binary exponent e + kExponentBias (for 2^e ≤ a < 2^(e+1)): the decimal
// exponent of the smallest such a, and the power of ten at which the next
// decimal exponent begins (approximate below 1).
constexpr int kExponentBias = 64;
struct DecadeTables {
    int exponent[192];
    double next[192];
};
constexpr DecadeTables makeDecadeTables()
{
    DecadeTables t{};
    for (int k = 0; k < 192; ++k) {
        const int e = k - kExponentBias;
        t.exponent[k] = (e * 78913) >> 18;  // floor(e * log10(2)) for |e| < 1000
        double p = 1.0;
        for (int d = 0; d < t.exponent[k] + 1; ++d)
            p *= 10.0;
        for (int d = 0; d > t.exponent[k] + 1; --d)
            p /= 10.0;
        t.next[k] = p;
    }
    return t;
}
inline constexpr DecadeTables kDecades = makeDecadeTables();
}  // namespace detail

namespace detail {
// a as digits · 10^p with digits the integer nearest to a / 10^p, which has
// six digits (10^6 where a rounds up into the next decade). False where the
// text must decide: outside the range where scaling by an exact power of ten
// is a single correctly rounded operation, or next to a rounding tie.
inline bool scaleToSixDigits(double a, double& digits, int& p)
{
    if (!(a >= 1e-16 && a < 1e27))
        return false;
    std::uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int e = static_cast<int>(bits >> 52) - 1023 + kExponentBias;
    const int decimalExponent = kDecades.exponent[e] + (a >= kDecades.next[e]);
    p = decimalExponent - 5;  // a / 10^p should have six integer digits

    const double* pow10 = kExactPowersOfTen;
    double s = p < 0 ? a * pow10[-p] : a / pow10[p];
    // The decade tables hold inexact powers of ten below 1: right at a
    // decade the scaled value may still leave [10^5, 10^6).
    if (s >= 1000000.0) {
        ++p;
        s = p < 0 ? a * pow10[-p] : a / pow10[p];
    } else if (s < 100000.0) {
        --p;
        s = p < 0 ? a * pow10[-p] : a / pow10[p];
    }
    // Adding and removing 2^52 rounds s (below 2^52) to the nearest integer.
    digits = (s + 0x1p52) - 0x1p52;
    // s carries a relative error of at most 2^-53, far below this margin.
    return !(std::fabs(std::fabs(s - digits) - 0.5) < 1e-6);
}
}  // namespace detail

inline double roundToSixDigits(double v)
{
    // Inside the range of scaleToSixDigits both the scaling to six integer
    // digits and the way back are single correctly rounded operations with
    // an exact power of ten, so the result equals the correctly rounded
    // reading of the decimal text.
    double digits;
    int p;
    if (!detail::scaleToSixDigits(std::fabs(v), digits, p))
        return v == 0 ? v : roundToSixDigitsByText(v);
    const double* pow10 = detail::kExactPowersOfTen;
    const double r = p < 0 ? digits / pow10[-p] : digits * pow10[p];
    return std::copysign(r, v);
}

// The same rounding with a memory of the values met lately: the solvers give
// an adapter the same few abscissas over and over (x along every layer, y
// along every sweep), and a lookup costs less than the rounding.
class SixDigitRounder {
public:
    SixDigitRounder()
    {
        // An empty entry answers a NaN of its own bits with that NaN, as the
        // rounding would.
        double none;
        std::memcpy(&none, &engine::kNoKey, sizeof none);
        for (engine::KeyedValue& e : entries)
            e = {engine::kNoKey, none};
    }
    double operator()(double v)
    {
        const std::uint64_t bits = engine::bitsOf(v);
        engine::KeyedValue& e = entries[engine::entryOf(bits, kIndexBits)];
        if (e.bits != bits) {
            e.bits = bits;
            e.value = roundToSixDigits(v);
        }
        return e.value;
    }

private:
    static constexpr int kIndexBits = 8;
    engine::KeyedValue entries[1 << kIndexBits];
};
