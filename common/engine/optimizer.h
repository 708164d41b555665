#pragma once

// The fifth stage, run again whenever a constant changes: every
// subexpression that depends only on literals and on slots that are not
// arguments is folded into a constant, operations with a constant operand
// become one instruction, and the operands worth keeping between
// evaluations are wrapped for the subexpression cache. The folded values
// are computed by the same operations in the same order as the evaluator
// would, so the results stay bit for bit.

#include <cstdint>
#include <vector>

#include "engine/operations.h"
#include "engine/subexpression_cache.h"

namespace engine {

// argumentBits and values by slot; cache, if given, is cleared and
// receives the kept values (none without it).
std::vector<Instruction> optimize(const std::vector<Instruction>& code,
                                  const std::vector<std::uint64_t>& argumentBits,
                                  const std::vector<double>& values, SubexpressionCache* cache);

}  // namespace engine
