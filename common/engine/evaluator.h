#pragma once

// The last stage: a folded program run on a preallocated stack, with the
// values of the slots and the memories kept between evaluations.

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/function_memo.h"
#include "engine/operations.h"
#include "engine/square_memo.h"
#include "engine/subexpression_cache.h"

namespace engine {

// A folded program of one of the commonest small shapes, run by a routine
// of its own instead of the loop: a term, a function of an argument, or
// two terms joined by +, -, * or /, where a term is an argument or its
// square. Slots a and b, their argument bits, and the terms' values kept
// while their arguments do not change.
struct FastProgram {
    std::int32_t a = 0, b = 0;
    std::uint64_t bitA = 0, bitB = 0;
    double termA = 0, termB = 0;
    Op function = Op::Identity;
    std::int32_t memo = -1;  // the function's table in the function memo
};

struct EvaluationMemory {
    SubexpressionCache cache;
    SquareMemo squares;
    FunctionMemo functions;
    FastProgram fast;
};

// code ends in Return; values by slot; stack as deep as the translation
// measured, plus two; changed: the bits of the arguments bound anew since
// the last run.
using Runner = double (*)(const Instruction* code, const double* values, double* stack,
                          std::uint64_t changed, EvaluationMemory& memory);
// The evaluator compiled for this processor; until the first call, the one
// that chooses it.
extern std::atomic<Runner> runner;

// The general loop compiled for this processor.
Runner generalRunner();
// The routine for a folded program (ending in Return) of one of the shapes
// of FastProgram, which `fast` then describes; nullptr for any other.
Runner fastRunner(const std::vector<Instruction>& folded,
                  const std::vector<std::uint64_t>& argumentBits, FastProgram& fast);

inline double run(const Instruction* code, const double* values, double* stack,
                  std::uint64_t changed, EvaluationMemory& memory)
{
    return runner.load(std::memory_order_relaxed)(code, values, stack, changed, memory);
}

}  // namespace engine
