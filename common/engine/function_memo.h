#pragma once

// A memory of the elementary functions' results, one table per function
// instruction, keyed on the bits of the argument: the solvers evaluate
// sin(x), cos(y), exp(x) of the same few abscissas sweep after sweep, and a
// lookup costs a fraction of the function. Bits, not values, so that -0.0
// and 0.0 never share an entry; a NaN argument or result is never stored.
// A table starts small; where its arguments seldom repeat in it, it grows
// once (a grid of 30 x 30 nodes meets 841 products x*y over and over), and
// where they seldom repeat even then (an integration that never meets an
// abscissa twice) it switches itself off, as it would only cost time there.

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/keyed_by_bits.h"
#include "engine/operations.h"

namespace engine {

class FunctionMemo {
public:
    // The functions worth remembering: those that cost more than a lookup.
    static bool remembers(Op op) { return isFunction(op) && op != Op::Abs && op != Op::Sqrt; }

    void clear() { tables.clear(); }
    // A table for one more function instruction; its index.
    std::int32_t add();

    // op applied to x, from the table `index` where it was met before.
    double apply(Op op, std::int32_t index, double x)
    {
        Table& t = tables[static_cast<std::size_t>(index)];
        if (!t.on || x != x)
            return compute(op, x);
        const std::uint64_t bits = bitsOf(x);
        KeyedValue& e = t.entries[entryOf(bits, t.indexBits)];
        if (e.bits == bits) {
            ++t.hits;
            ++saved;
            return e.value;
        }
        return miss(op, t, e, bits, x);
    }

    // Calls saved elsewhere, by a line of results met again.
    void countSaved(std::uint64_t n) { saved += n; }

    // The function calls made through the memo's instructions, and those it saved.
    std::uint64_t functionCalls() const { return calls; }
    std::uint64_t functionCallsSaved() const { return saved; }

    // A table is tried over kTrial misses: a small one (kSmallBits index
    // bits) with fewer than three hits a miss meanwhile grows to kLargeBits;
    // a large one with fewer than kTrial / 8 hits is switched off for good.
    static constexpr std::uint32_t kTrial = 1024;
    static constexpr int kSmallBits = 8;
    static constexpr int kLargeBits = 11;

private:
    struct Table {
        std::vector<KeyedValue> entries;  // no entry is ever made for a NaN
        int indexBits = kSmallBits;
        std::uint32_t misses = 0;
        std::uint64_t hits = 0;
        bool on = true;
    };

    double compute(Op op, double x)
    {
        ++calls;
        return applyUnary(op, x);
    }
    double miss(Op op, Table& t, KeyedValue& e, std::uint64_t bits, double x);

    std::vector<Table> tables;
    std::uint64_t calls = 0;
    std::uint64_t saved = 0;
};

}  // namespace engine
