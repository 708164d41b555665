#pragma once

// The last stage: a folded program run on a preallocated stack, with the
// values of the slots and the memories kept between evaluations.

#include <atomic>
#include <cstdint>

#include "engine/function_memo.h"
#include "engine/operations.h"
#include "engine/square_memo.h"
#include "engine/subexpression_cache.h"

namespace engine {

struct EvaluationMemory {
    SubexpressionCache cache;
    SquareMemo squares;
    FunctionMemo functions;
};

// code ends in Return; values by slot; stack as deep as the translation
// measured, plus two; changed: the bits of the arguments bound anew since
// the last run.
using Runner = double (*)(const Instruction* code, const double* values, double* stack,
                          std::uint64_t changed, EvaluationMemory& memory);
// The evaluator compiled for this processor; until the first call, the one
// that chooses it.
extern std::atomic<Runner> runner;

inline double run(const Instruction* code, const double* values, double* stack,
                  std::uint64_t changed, EvaluationMemory& memory)
{
    return runner.load(std::memory_order_relaxed)(code, values, stack, changed, memory);
}

}  // namespace engine
