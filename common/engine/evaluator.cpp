#include "engine/evaluator.h"

#include <cmath>

namespace engine {

namespace {

// Labels as values (computed goto), which gcc and clang both offer, make
// the dispatch one indirect jump per instruction.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#ifdef __clang__
#pragma clang diagnostic ignored "-Wgnu-label-as-value"
#endif

#define ENGINE_RUN_NAME runWithFma
#define ENGINE_RUN_TARGET __attribute__((target("fma")))
#include "engine/evaluator_loop.inc"
#undef ENGINE_RUN_NAME
#undef ENGINE_RUN_TARGET

#define ENGINE_RUN_NAME runWithoutFma
#define ENGINE_RUN_TARGET
#include "engine/evaluator_loop.inc"
#undef ENGINE_RUN_NAME
#undef ENGINE_RUN_TARGET

#pragma GCC diagnostic pop

double choose(const Instruction* code, const double* vars, double* stack, std::uint64_t changed,
              EvaluationMemory& memory)
{
    __builtin_cpu_init();
    const Runner chosen = __builtin_cpu_supports("fma") ? runWithFma : runWithoutFma;
    runner.store(chosen, std::memory_order_relaxed);
    return chosen(code, vars, stack, changed, memory);
}

}  // namespace

// Constant-initialized: right even for a formula evaluated while other
// static objects are being constructed.
std::atomic<Runner> runner{choose};

}  // namespace engine
