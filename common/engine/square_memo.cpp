#include "engine/square_memo.h"

#include <cmath>
#include <cstring>

namespace engine {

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
