#include "engine/square_memo.h"

#include <cmath>
#include <cstring>

namespace engine {

// x * x equals pow(x, 2) whenever x^2 is not close to the midpoint between
// two doubles: x * x is correctly rounded and the runtime library's pow is
// within 0.54 ulp of the exact value, so where the exact square lies within
// 0.45 ulp of x * x, pow cannot pick the other neighbour. fma gives the exact
// error of the product. Below a power of two the neighbours are half as far
// apart, so there the product must lie closer still. The others (about one
// in ten) go to pow itself, with the exponent read through a volatile: given
// a literal 2.0, compilers put x * x in place of the call.
//
// Where the processor has a fused multiply-add the error of the product is
// one instruction; elsewhere the runtime library's fma computes it exactly.
__attribute__((target_clones("fma", "default"))) bool squareIsTheProduct(double x, double& p)
{
    p = x * x;
    if (!(p >= 0x1p-1000 && p <= 0x1p1000))
        return false;
    const double error = std::fma(x, x, -p);
    std::uint64_t bits;
    std::memcpy(&bits, &p, sizeof bits);
    const std::uint64_t powerOfTwoBits = bits & 0x7ff0000000000000ull;
    double powerOfTwo;  // the power of two at or below p
    std::memcpy(&powerOfTwo, &powerOfTwoBits, sizeof powerOfTwo);
    const double ulp = powerOfTwo * 0x1p-52;
    const bool atPowerOfTwo = (bits & 0x000fffffffffffffull) == 0;
    return std::fabs(error) <= (atPowerOfTwo ? 0.2 : 0.45) * ulp;
}

double libraryPowOfTwo(double x)
{
    volatile double two = 2.0;
    return std::pow(x, two);
}

SquareMemo::SquareMemo()
{
    for (Entry& e : entries)
        e = {kNone, 0.0};
}

double SquareMemo::remembered(double x)
{
    std::uint64_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    if (!enabled || x != x) {
        ++calls;
        return libraryPowOfTwo(x);
    }
    Entry& e = entries[(bits * 0x9E3779B97F4A7C15ull) >> (64 - kIndexBits)];
    if (e.bits != bits) {
        ++calls;
        e.bits = bits;
        e.value = libraryPowOfTwo(x);
    } else {
        ++saved;
    }
    return e.value;
}

}  // namespace engine
