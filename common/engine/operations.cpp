#include "engine/operations.h"

#include <cmath>

namespace engine {

const char* const kFunctionNames[kFunctionCount] = {
    "sin", "cos", "tg", "ctg", "arcsin", "arccos", "arctg", "arcctg",
    "exp", "ln",  "log10", "log2", "abs", "sqrt", "sinh", "cosh"};

double applyBinary(Op op, double a, double b)
{
    switch (op) {
    case Op::Add: return a + b;
    case Op::Subtract: return a - b;
    case Op::Multiply: return a * b;
    case Op::Divide: return a / b;
    default: return std::pow(a, b);
    }
}

double applyUnary(Op op, double x)
{
    switch (op) {
    case Op::Negate: return -x;
    case Op::Sin: return std::sin(x);
    case Op::Cos: return std::cos(x);
    case Op::Tg: return std::tan(x);
    case Op::Ctg: return 1.0 / std::tan(x);
    case Op::Arcsin: return std::asin(x);
    case Op::Arccos: return std::acos(x);
    case Op::Arctg: return std::atan(x);
    case Op::Arcctg: return 1.5707963267948966 - std::atan(x);
    case Op::Exp: return std::exp(x);
    case Op::Ln: return std::log(x);
    case Op::Log10: return std::log10(x);
    case Op::Log2: return std::log(x) / 0.6931471805599453;
    case Op::Abs: return std::fabs(x);
    case Op::Sqrt: return std::sqrt(x);
    case Op::Sinh: return std::sinh(x);
    case Op::Cosh: return std::cosh(x);
    default: return x;
    }
}

}  // namespace engine
