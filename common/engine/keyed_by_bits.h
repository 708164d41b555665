#pragma once

// What the memories of the engine share (the six-digit rounding of the
// arguments, the squares, the function results): direct-mapped tables keyed
// on the bits of a double, so that -0.0 and 0.0, or two NaNs, are never
// taken for each other.

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace engine {

inline std::uint64_t bitsOf(double v)
{
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// The bits of a NaN: no memory keys on a NaN, so they mark an empty entry.
constexpr std::uint64_t kNoKey = 0x7ff8dead00000000ull;

struct KeyedValue {
    std::uint64_t bits;
    double value;
};

// The entry of `bits` in a table of 2^indexBits entries: the high bits of a
// Fibonacci hash, which spreads neighbouring abscissas apart.
inline std::size_t entryOf(std::uint64_t bits, int indexBits)
{
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> (64 - indexBits));
}

}  // namespace engine
