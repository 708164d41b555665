#pragma once

// The values of subexpressions kept from one evaluation to the next. An
// operand that depends on fewer arguments than the operation it feeds
// (sin(x) in sin(x)*cos(y) while only y moves) is wrapped in Cached ... Keep:
// Cached jumps over the code of the operand while none of its arguments was
// bound anew, Keep stores what the code computed. A value recomputed at every
// evaluation (the operand of the fastest argument) only costs time: after
// kMissesBeforeDrop misses in a row its wrapper is taken out of the program.

#include <cstdint>
#include <vector>

#include "engine/operations.h"

namespace engine {

class SubexpressionCache {
public:
    static constexpr std::uint32_t kMissesBeforeDrop = 64;

    void clear()
    {
        entries.clear();
        dropWanted = false;
    }
    // A new kept value for an operand of the given arguments whose code,
    // with its Cached and Keep, spans `skip` + 1 instructions; its index.
    std::int32_t add(std::uint64_t arguments, std::uint32_t skip);

    // At a Cached: the instructions to jump over, with the kept value in
    // `value`, or 0 where the operand must be computed again.
    std::uint32_t look(std::int32_t index, std::uint64_t changed, double& value)
    {
        Entry& e = entries[static_cast<std::size_t>(index)];
        if ((e.arguments & changed) == 0) {
            value = e.value;
            e.misses = 0;
            skipped += e.skip - 1;
            return e.skip;
        }
        if (++e.misses == kMissesBeforeDrop)
            dropWanted = true;
        return 0;
    }
    // The same for a run over a line of points, where `moving` adds the
    // argument that differs between them: whether the kept value stands,
    // with the instructions to jump over. It counts nothing, as a line has
    // no "last call" for a miss to follow.
    bool stands(std::int32_t index, std::uint64_t moving, double& value, std::uint32_t& skip) const
    {
        const Entry& e = entries[static_cast<std::size_t>(index)];
        if ((e.arguments & moving) != 0)
            return false;
        value = e.value;
        skip = e.skip;
        return true;
    }
    // At a Keep.
    void keep(std::int32_t index, double value) { entries[static_cast<std::size_t>(index)].value = value; }

    bool wantsDrop() const { return dropWanted; }
    // Takes the wrappers of the values missed kMissesBeforeDrop times in a
    // row out of the program; measureJumps must follow.
    void dropUseless(std::vector<Instruction>& code);
    // Measures every jump from a Cached to its Keep anew, after a change of
    // the code between them.
    void measureJumps(const std::vector<Instruction>& code);

    // The instructions the kept values spared, over the expression's life.
    std::uint64_t instructionsSkipped() const { return skipped; }
    std::size_t size() const { return entries.size(); }

private:
    struct Entry {
        std::uint64_t arguments;  // the bits of the arguments it depends on
        std::uint32_t skip;       // instructions from its Cached to its Keep
        std::uint32_t misses;     // consecutive recomputations
        double value;
    };
    std::vector<Entry> entries;
    bool dropWanted = false;
    std::uint64_t skipped = 0;
};

}  // namespace engine
