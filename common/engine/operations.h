#pragma once

// The instruction set of a compiled formula, and the arithmetic of each
// operation: the folding computes constants with exactly the operations the
// evaluator would run, so that folded and unfolded results agree bit for bit.

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

constexpr double kPi = 3.141592653589793;

enum class Op : std::uint8_t {
    Constant,
    Load,
    Negate,
    Identity,  // unary "+"
    BadUnary,  // unary "*", "/", "^": fails when reached
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    // The same operations with a folded constant c as one operand.
    AddConstant,       // x + c
    SubtractConstant,  // x - c
    ConstantSubtract,  // c - x
    MultiplyConstant,  // x * c
    DivideConstant,    // x / c
    ConstantDivide,    // c / x
    PowerConstant,     // x ^ c
    Square,            // x ^ 2
    // A subexpression whose arguments did not change is not computed
    // again: Cached pushes the kept value and jumps over the code up to
    // and including its Keep, or falls through into it; Keep stores the
    // value computed.
    Cached,
    Keep,
    // The elementary functions, in the order of kFunctionNames.
    Sin,
    Cos,
    Tg,
    Ctg,
    Arcsin,
    Arccos,
    Arctg,
    Arcctg,
    Exp,
    Ln,
    Log10,
    Log2,
    Abs,
    Sqrt,
    Sinh,
    Cosh,
};

struct Instruction {
    Op op;
    std::int32_t slot;  // of a Load; of a kept value for Cached and Keep
    double value;       // of a Constant and of the operations with a constant
};

constexpr std::size_t kFunctionCount = 16;
extern const char* const kFunctionNames[kFunctionCount];
inline Op functionOp(std::size_t k) { return static_cast<Op>(static_cast<std::size_t>(Op::Sin) + k); }
inline bool isFunction(Op op) { return op >= Op::Sin; }

// Add, Subtract, Multiply, Divide and Power of two operands.
double applyBinary(Op op, double a, double b);
// Negate, Identity and the elementary functions of one operand.
double applyUnary(Op op, double x);

}  // namespace engine
