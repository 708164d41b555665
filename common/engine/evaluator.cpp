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

enum class Term { Plain, Square };

template <Op O>
inline double combine(double a, double b)
{
    if constexpr (O == Op::Add)
        return a + b;
    else if constexpr (O == Op::Subtract)
        return a - b;
    else if constexpr (O == Op::Multiply)
        return a * b;
    else
        return a / b;
}

struct FastRoutines {
    Runner oneTerm[2];  // by Term
    Runner oneFunction;
    Runner twoTerms[2][2][4];  // by the Terms and by Add, Subtract, Multiply, Divide
};

namespace withFma {
#define ENGINE_FAST_NAME routines
#define ENGINE_RUN_TARGET __attribute__((target("fma")))
#include "engine/fast_programs.inc"
#undef ENGINE_RUN_TARGET
#undef ENGINE_FAST_NAME
}  // namespace withFma

namespace withoutFma {
#define ENGINE_FAST_NAME routines
#define ENGINE_RUN_TARGET
#include "engine/fast_programs.inc"
#undef ENGINE_RUN_TARGET
#undef ENGINE_FAST_NAME
}  // namespace withoutFma

bool hasFma()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("fma") != 0;
    }();
    return has;
}

// The position of a binary operation among Add, Subtract, Multiply, Divide,
// or -1.
int binaryIndex(Op op)
{
    switch (op) {
    case Op::Add: return 0;
    case Op::Subtract: return 1;
    case Op::Multiply: return 2;
    case Op::Divide: return 3;
    default: return -1;
    }
}

// The same for an operation with a load fused in.
int fusedIndex(Op op)
{
    switch (op) {
    case Op::AddLoad: return 0;
    case Op::SubtractLoad: return 1;
    case Op::MultiplyLoad: return 2;
    case Op::DivideLoad: return 3;
    default: return -1;
    }
}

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

Runner generalRunner() { return hasFma() ? runWithFma : runWithoutFma; }

Runner fastRunner(const std::vector<Instruction>& folded,
                  const std::vector<std::uint64_t>& argumentBits, FastProgram& fast)
{
    const FastRoutines& routines = hasFma() ? withFma::routines : withoutFma::routines;
    const std::size_t n = folded.size() - 1;  // without Return
    const Instruction* c = folded.data();
    auto term = [](Op op) { return op == Op::SquareLoad ? 1 : op == Op::Load ? 0 : -1; };
    auto argument = [&](std::int32_t slot) { return argumentBits[static_cast<std::size_t>(slot)]; };
    fast = FastProgram{};
    if (n == 0 || term(c[0].op) < 0)
        return nullptr;
    fast.a = c[0].slot;
    fast.bitA = argument(c[0].slot);
    const int a = term(c[0].op);
    if (n == 1)
        return routines.oneTerm[a];
    if (n == 2 && a == 0 && isFunction(c[1].op)) {
        fast.function = c[1].op;
        fast.memo = c[1].slot;
        return routines.oneFunction;
    }
    int b = -1, op = -1;
    if (n == 2) {
        b = 0;
        op = fusedIndex(c[1].op);
    } else if (n == 3 && c[1].op == Op::SquareLoad) {
        b = 1;
        op = binaryIndex(c[2].op);
    }
    if (op < 0)
        return nullptr;
    fast.b = c[1].slot;
    fast.bitB = argument(c[1].slot);
    return routines.twoTerms[a][b][op];
}

}  // namespace engine
