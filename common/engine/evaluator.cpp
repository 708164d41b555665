#include "engine/evaluator.h"

#include <cmath>

namespace engine {

double run(const std::vector<Instruction>& code, Machine& m)
{
    // The top of the stack lives in a register; sp points at the value
    // below it. stack[0] only ever receives the undefined "top" of the
    // empty stack.
    double* sp = m.stack;
    const double* vars = m.values;
    const Instruction* program = code.data();
    const std::size_t size = code.size();
    double top = 0;
    for (std::size_t ip = 0; ip < size; ++ip) {
        const Instruction& ins = program[ip];
        switch (ins.op) {
        case Op::Constant: *++sp = top; top = ins.value; break;
        case Op::Load: *++sp = top; top = vars[ins.slot]; break;
        case Op::Add: top = *sp-- + top; break;
        case Op::Subtract: top = *sp-- - top; break;
        case Op::Multiply: top = *sp-- * top; break;
        case Op::Divide: top = *sp-- / top; break;
        case Op::Power: top = top == 2.0 ? m.squares(*sp--) : std::pow(*sp--, top); break;
        case Op::AddConstant: top = top + ins.value; break;
        case Op::SubtractConstant: top = top - ins.value; break;
        case Op::ConstantSubtract: top = ins.value - top; break;
        case Op::MultiplyConstant: top = top * ins.value; break;
        case Op::DivideConstant: top = top / ins.value; break;
        case Op::ConstantDivide: top = ins.value / top; break;
        case Op::PowerConstant: top = std::pow(top, ins.value); break;
        case Op::Square: top = m.squares(top); break;
        case Op::Cached: {
            double kept;
            if (const std::uint32_t skip = m.cache.look(ins.slot, m.changed, kept)) {
                *++sp = top;
                top = kept;
                ip += skip;
            }
            break;
        }
        case Op::Keep: m.cache.keep(ins.slot, top); break;
        case Op::Identity: break;
        case Op::Negate: top = -top; break;
        case Op::Sin: top = std::sin(top); break;
        case Op::Cos: top = std::cos(top); break;
        case Op::Exp: top = std::exp(top); break;
        default: top = applyUnary(ins.op, top); break;
        }
    }
    return top;
}

}  // namespace engine
