#include "engine/function_memo.h"

namespace engine {

std::int32_t FunctionMemo::add()
{
    Table t;
    t.entries.assign(std::size_t{1} << kSmallBits, KeyedValue{kNoKey, 0.0});
    tables.push_back(std::move(t));
    return static_cast<std::int32_t>(tables.size() - 1);
}

double FunctionMemo::miss(Op op, Table& t, KeyedValue& e, std::uint64_t bits, double x)
{
    const double r = compute(op, x);
    if (r == r) {
        e.bits = bits;
        e.value = r;
    }
    if (++t.misses == kTrial) {
        // A table that pays is tried again over the next misses, in case
        // its arguments stop repeating.
        if (t.indexBits == kSmallBits && t.hits < 3 * kTrial) {
            // Fewer than three hits a miss: the arguments may repeat over a
            // longer cycle than the small table holds.
            t.entries.assign(std::size_t{1} << kLargeBits, KeyedValue{kNoKey, 0.0});
            t.indexBits = kLargeBits;
        } else if (t.hits < kTrial / 8) {
            t.on = false;
            std::vector<KeyedValue>().swap(t.entries);
        }
        t.misses = 0;
        t.hits = 0;
    }
    return r;
}

}  // namespace engine
