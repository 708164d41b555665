#pragma once

// The last stage: a folded program run on a preallocated stack, with the
// values of the slots, the kept subexpressions and the square memo.

#include <cstdint>
#include <vector>

#include "engine/operations.h"
#include "engine/square_memo.h"
#include "engine/subexpression_cache.h"

namespace engine {

struct Machine {
    const double* values;  // by slot
    double* stack;         // of the depth the translation measured, plus two
    std::uint64_t changed; // the arguments bound anew since the last run
    SubexpressionCache& cache;
    SquareMemo& squares;
};

double run(const std::vector<Instruction>& program, Machine& machine);

}  // namespace engine
