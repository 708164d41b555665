#pragma once

// The instruction set of a compiled formula, and the arithmetic of each
// operation: the folding computes constants with exactly the operations the
// evaluator would run, so that folded and unfolded results agree bit for bit.

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

constexpr double kPi = 3.141592653589793;

// Every operation, in the order of their codes; the evaluator's dispatch
// table is built from the same list.
//   Constant, Load        push a literal, push a slot's value
//   Negate, Identity      unary "-" and "+"
//   BadUnary              unary "*", "/", "^": fails when reached
//   Add ... Power         the binary operators
//   AddConstant ...       the same with a folded constant c as one operand:
//                         x + c, x - c, c - x, x * c, x / c, c / x, x ^ c,
//                         and x ^ 2 (Square)
//   AddLoad ...           the same with a slot's value v as the second
//                         operand, where the code loads it right before the
//                         operation: x + v, x - v, x * v, x / v, x ^ v, and
//                         v ^ 2 pushed (SquareLoad)
//   Cached, Keep          a subexpression whose arguments did not change is
//                         not computed again: Cached pushes the kept value
//                         and jumps over the code up to and including its
//                         Keep, or falls through into it; Keep stores the
//                         value computed
//   Return                the end of a folded program
//   Sin ... Cosh          the elementary functions, in the order of
//                         kFunctionNames, last
#define TARVOLEN_ENGINE_OPERATIONS(X)                                                              \
    X(Constant) X(Load) X(Negate) X(Identity) X(BadUnary)                                          \
    X(Add) X(Subtract) X(Multiply) X(Divide) X(Power)                                              \
    X(AddConstant) X(SubtractConstant) X(ConstantSubtract) X(MultiplyConstant) X(DivideConstant)   \
    X(ConstantDivide) X(PowerConstant) X(Square)                                                   \
    X(AddLoad) X(SubtractLoad) X(MultiplyLoad) X(DivideLoad) X(PowerLoad) X(SquareLoad)            \
    X(Cached) X(Keep) X(Return)                                                                    \
    X(Sin) X(Cos) X(Tg) X(Ctg) X(Arcsin) X(Arccos) X(Arctg) X(Arcctg)                              \
    X(Exp) X(Ln) X(Log10) X(Log2) X(Abs) X(Sqrt) X(Sinh) X(Cosh)

enum class Op : std::uint8_t {
#define TARVOLEN_ENGINE_OPERATION_NAME(name) name,
    TARVOLEN_ENGINE_OPERATIONS(TARVOLEN_ENGINE_OPERATION_NAME)
#undef TARVOLEN_ENGINE_OPERATION_NAME
};

struct Instruction {
    Op op;
    std::int32_t slot;  // of a Load; of a kept value for Cached and Keep; of a
                        // function's memory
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
