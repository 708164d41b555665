#include "engine/optimizer.h"

#include <cstddef>

namespace engine {

namespace {

bool isCheap(Op op)
{
    return !isFunction(op) && op != Op::Power && op != Op::PowerConstant && op != Op::PowerLoad;
}

// A Load right before the operation that takes it as its second operand
// becomes one instruction: one dispatch less, and no trip of the value
// through the stack. Within the code of a kept value or outside, both
// instructions lie on the same side of every Cached and Keep.
void fuseLoads(std::vector<Instruction>& code)
{
    std::vector<Instruction> fused;
    fused.reserve(code.size());
    for (std::size_t k = 0; k < code.size(); ++k) {
        const Instruction& ins = code[k];
        if (ins.op == Op::Load && k + 1 < code.size()) {
            Op op = Op::Load;
            switch (code[k + 1].op) {
            case Op::Add: op = Op::AddLoad; break;
            case Op::Subtract: op = Op::SubtractLoad; break;
            case Op::Multiply: op = Op::MultiplyLoad; break;
            case Op::Divide: op = Op::DivideLoad; break;
            case Op::Power: op = Op::PowerLoad; break;
            case Op::Square: op = Op::SquareLoad; break;
            default: break;
            }
            if (op != Op::Load) {
                fused.push_back({op, ins.slot, 0.0});
                ++k;
                continue;
            }
        }
        fused.push_back(ins);
    }
    code.swap(fused);
    // A kept value computed by one cheap instruction (v ^ 2 after the
    // fusion) costs more to look up than to compute.
    std::vector<Instruction> unwrapped;
    unwrapped.reserve(code.size());
    for (std::size_t k = 0; k < code.size(); ++k) {
        if (code[k].op == Op::Cached && k + 2 < code.size() && code[k + 2].op == Op::Keep &&
            code[k + 2].slot == code[k].slot && isCheap(code[k + 1].op)) {
            unwrapped.push_back(code[k + 1]);
            k += 2;
            continue;
        }
        unwrapped.push_back(code[k]);
    }
    code.swap(unwrapped);
}

}  // namespace

std::vector<Instruction> optimize(const std::vector<Instruction>& code,
                                  const std::vector<std::uint64_t>& argumentBits,
                                  const std::vector<double>& values, SubexpressionCache* cache,
                                  FunctionMemo* functions)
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
    if (functions) {
        functions->clear();
        for (Instruction& ins : folded)
            if (FunctionMemo::remembers(ins.op))
                ins.slot = functions->add();
    }
    fuseLoads(folded);
    if (cache)
        cache->measureJumps(folded);
    folded.push_back({Op::Return, -1, 0.0});
    return folded;
}

void dropUselessKeeps(std::vector<Instruction>& code, SubexpressionCache& cache)
{
    cache.dropUseless(code);
    fuseLoads(code);
    cache.measureJumps(code);
}

}  // namespace engine
