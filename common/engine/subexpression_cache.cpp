#include "engine/subexpression_cache.h"

namespace engine {

std::int32_t SubexpressionCache::add(std::uint64_t arguments, std::uint32_t skip)
{
    entries.push_back({arguments, skip, 0, 0.0});
    return static_cast<std::int32_t>(entries.size() - 1);
}

void SubexpressionCache::dropUseless(std::vector<Instruction>& code)
{
    dropWanted = false;
    std::vector<Instruction> kept;
    kept.reserve(code.size());
    for (const Instruction& ins : code) {
        const bool wrapper = ins.op == Op::Cached || ins.op == Op::Keep;
        if (wrapper && entries[static_cast<std::size_t>(ins.slot)].misses >= kMissesBeforeDrop)
            continue;
        kept.push_back(ins);
    }
    code.swap(kept);
}

void SubexpressionCache::measureJumps(const std::vector<Instruction>& code)
{
    std::vector<std::size_t> opened(entries.size(), 0);
    for (std::size_t p = 0; p < code.size(); ++p) {
        const std::size_t index = static_cast<std::size_t>(code[p].slot);
        if (code[p].op == Op::Cached)
            opened[index] = p;
        else if (code[p].op == Op::Keep)
            entries[index].skip = static_cast<std::uint32_t>(p - opened[index]);
    }
}

}  // namespace engine
