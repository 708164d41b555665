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
#include "engine/function_memo.h"
#include "engine/subexpression_cache.h"

namespace engine {

// The folded program ends in Return. argumentBits and values by slot. cache and functions, where given, are
// cleared and receive the kept values and a table for every function
// instruction worth remembering (none without them).
std::vector<Instruction> optimize(const std::vector<Instruction>& code,
                                  const std::vector<std::uint64_t>& argumentBits,
                                  const std::vector<double>& values, SubexpressionCache* cache,
                                  FunctionMemo* functions);

// The wrappers of kept values that missed too often taken out of a folded
// program (see SubexpressionCache), the code made compact again.
void dropUselessKeeps(std::vector<Instruction>& code, SubexpressionCache& cache);

}  // namespace engine
