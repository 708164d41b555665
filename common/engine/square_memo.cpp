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
    for (KeyedValue& e : entries)
        e = {kNoKey, 0.0};
}

double SquareMemo::remembered(double x)
{
    const std::uint64_t bits = bitsOf(x);
    if (!enabled || x != x) {
        ++calls;
        return libraryPowOfTwo(x);
    }
    KeyedValue& e = entries[entryOf(bits, kIndexBits)];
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
