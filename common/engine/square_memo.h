#pragma once

// "^2" as the runtime library's pow(x, 2), bit for bit, at the price of a
// product where that is provably the same, and with a memory of the pow
// results by the bits of x where it is not: the grids give the same
// abscissas again and again, and pow is slow.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/keyed_by_bits.h"

namespace engine {

// x * x where it equals pow(x, 2) (p receives it); false where it may not.
//
// x * x equals pow(x, 2) whenever x^2 is not close to the midpoint between
// two doubles: x * x is correctly rounded and the runtime library's pow is
// within 0.54 ulp of the exact value, so where the exact square lies within
// 0.444 ulp of x * x, pow cannot pick the other neighbour. fma gives the exact
// error of the product. Below a power of two the neighbours are half as far
// apart, so there the product must lie closer still. The others (about one
// in ten) go to pow itself.
//
// Inline, so that the evaluator, compiled once more for processors with a
// fused multiply-add, gets the error of the product in one instruction;
// elsewhere the runtime library's fma computes it exactly.
inline bool squareIsTheProduct(double x, double& p)
{
    p = x * x;
    std::uint64_t bits;
    std::memcpy(&bits, &p, sizeof bits);
    // Outside [2^-1000, 2^1000] (and for a NaN) the error of the product
    // may not be exact: pow decides.
    constexpr std::uint64_t low = std::uint64_t{1023 - 1000} << 52;
    constexpr std::uint64_t high = std::uint64_t{1023 + 1000} << 52;
    if (bits - low > high - low)
        return false;
    // p + 1.125 error, rounded once, stays p exactly when |error| is within
    // 0.444 ulp of p, or within 0.222 ulp below a power of two, where the
    // neighbour below is half as far (0.556 of its ulp from the exact square).
    const double error = std::fma(x, x, -p);
    return std::fma(error, 1.125, p) == p;
}

// pow(x, 2) from the runtime library itself, with the exponent read through
// a volatile: given a literal 2.0, compilers put x * x in place of the call.
double libraryPowOfTwo(double x);

class SquareMemo {
public:
    SquareMemo();
    double operator()(double x)
    {
        double p;
        if (squareIsTheProduct(x, p))
            return p;
        return remembered(x);
    }

    // Off, every square that is not the product calls pow.
    void setEnabled(bool on) { enabled = on; }
    // The pow calls made and those the memory saved.
    std::uint64_t powCalls() const { return calls; }
    std::uint64_t powCallsSaved() const { return saved; }

private:
    double remembered(double x);

    static constexpr int kIndexBits = 8;
    KeyedValue entries[1 << kIndexBits];  // no entry is ever made for a NaN
    bool enabled = true;
    std::uint64_t calls = 0;
    std::uint64_t saved = 0;
};

}  // namespace engine
