#include "engine/optimizer.h"

#include <cstddef>

namespace engine {

std::vector<Instruction> optimize(const std::vector<Instruction>& code,
                                  const std::vector<std::uint64_t>& argumentBits,
                                  const std::vector<double>& values, SubexpressionCache* cache)
{
    std::vector<Instruction> folded;
    if (cache)
        cache->clear();
    struct Entry {
        std::size_t start;  // its first instruction in `folded`
        std::uint64_t arguments;
        bool constant;
    };
    std::vector<Entry> entries;
    // Operands whose arguments are fewer than those of the operation they
    // feed are kept between evaluations (sin(x) in sin(x)*cos(y) while only
    // y moves). Single loads are cheaper to repeat than to keep.
    auto keep = [&](const Entry& e, std::uint64_t parentArguments, std::size_t end) {
        if (!cache || e.constant || e.arguments == parentArguments || end - e.start < 2)
            return;
        const std::int32_t index =
            cache->add(e.arguments, static_cast<std::uint32_t>(end - e.start + 1));
        folded.insert(folded.begin() + static_cast<std::ptrdiff_t>(end), {Op::Keep, index, 0.0});
        folded.insert(folded.begin() + static_cast<std::ptrdiff_t>(e.start),
                      {Op::Cached, index, 0.0});
    };
    auto constantAt = [&](const Entry& e) { return folded[e.start].value; };
    for (const Instruction& ins : code) {
        switch (ins.op) {
        case Op::Constant:
            entries.push_back({folded.size(), 0, true});
            folded.push_back(ins);
            break;
        case Op::Load: {
            const std::uint64_t bit = argumentBits[static_cast<std::size_t>(ins.slot)];
            if (bit) {
                entries.push_back({folded.size(), bit, false});
                folded.push_back(ins);
            } else {
                entries.push_back({folded.size(), 0, true});
                folded.push_back({Op::Constant, -1, values[static_cast<std::size_t>(ins.slot)]});
            }
            break;
        }
        case Op::Identity:
            break;
        case Op::Add:
        case Op::Subtract:
        case Op::Multiply:
        case Op::Divide:
        case Op::Power: {
            const Entry b = entries.back();
            entries.pop_back();
            Entry& a = entries.back();
            const std::uint64_t arguments = a.arguments | b.arguments;
            if (a.constant && b.constant) {
                const double v = applyBinary(ins.op, constantAt(a), constantAt(b));
                folded.resize(a.start);
                folded.push_back({Op::Constant, -1, v});
                break;
            }
            if (b.constant) {
                const double c = constantAt(b);
                folded.pop_back();
                keep(a, arguments, folded.size());
                const Op op = ins.op == Op::Add        ? Op::AddConstant
                              : ins.op == Op::Subtract ? Op::SubtractConstant
                              : ins.op == Op::Multiply ? Op::MultiplyConstant
                              : ins.op == Op::Divide   ? Op::DivideConstant
                              : c == 2.0               ? Op::Square
                                                       : Op::PowerConstant;
                folded.push_back({op, -1, c});
            } else if (a.constant && ins.op != Op::Power) {
                // The constant sits below the other operand: take it out and
                // apply it afterwards. Addition and multiplication commute
                // exactly in IEEE arithmetic.
                const double c = constantAt(a);
                folded.erase(folded.begin() + static_cast<std::ptrdiff_t>(a.start));
                const Op op = ins.op == Op::Add        ? Op::AddConstant
                              : ins.op == Op::Subtract ? Op::ConstantSubtract
                              : ins.op == Op::Multiply ? Op::MultiplyConstant
                                                       : Op::ConstantDivide;
                folded.push_back({op, -1, c});
            } else {
                // b lies behind a in the code: wrap it first.
                keep(b, arguments, folded.size());
                keep(a, arguments, b.start);
                folded.push_back(ins);
            }
            a.arguments = arguments;
            a.constant = false;
            break;
        }
        default: {  // one operand
            Entry& a = entries.back();
            if (a.constant)
                folded.back().value = applyUnary(ins.op, folded.back().value);
            else
                folded.push_back(ins);
            break;
        }
        }
    }
    return folded;
}

}  // namespace engine
