#include "engine/row_evaluator.h"

#include <cmath>
#include <cstring>

#include "engine/function_memo.h"
#include "engine/square_memo.h"
#include "engine/subexpression_cache.h"

namespace engine {

RowMemory::Table& RowMemory::table(std::int32_t index)
{
    const std::size_t k = static_cast<std::size_t>(index);
    while (k >= tables.size())
        tables.push_back(std::make_unique<Table>());
    return *tables[k];
}

const double* RowMemory::find(std::int32_t index, Op op, const double* x, std::size_t count)
{
    Table& t = table(index);
    // The line met last first: a solver mostly gives the same line again.
    for (std::size_t n = 0; n < kLines; ++n) {
        const Line& line = t.lines[(t.last + n) % kLines];
        if (line.count == count && line.op == op &&
            std::memcmp(line.arguments, x, count * sizeof(double)) == 0)
            return line.results;
    }
    return nullptr;
}

double* RowMemory::place(std::int32_t index, Op op, const double* x, std::size_t count)
{
    Table& t = table(index);
    Line& line = t.lines[t.next];
    t.last = t.next;
    t.next = (t.next + 1) % kLines;
    line.op = op;
    line.count = count;
    std::memcpy(line.arguments, x, count * sizeof(double));
    return line.results;
}

void RowMemory::forget(std::int32_t index)
{
    Table& t = table(index);
    t.lines[t.last].count = 0;
}

void RowEvaluator::reserve(std::size_t depth)
{
    if (operands.size() < depth) {
        operands.resize(depth);
        buffers.assign(depth * kRowWidth, 0.0);
    }
}

namespace {

// The square of each point, as the square memo gives it one by one; once
// more for processors with a fused multiply-add, where the memo's test of
// the product is one instruction.
template <typename Squares>
inline void squaresOf(Squares& squares, const double* x, std::size_t count, double* out)
{
    for (std::size_t m = 0; m < count; ++m)
        out[m] = squares(x[m]);
}
__attribute__((target("fma"))) void squaresWithFma(SquareMemo& s, const double* x,
                                                   std::size_t count, double* out)
{
    squaresOf(s, x, count, out);
}
void squaresWithoutFma(SquareMemo& s, const double* x, std::size_t count, double* out)
{
    squaresOf(s, x, count, out);
}
bool processorHasFma()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("fma") != 0;
    }();
    return has;
}

void squareLine(SquareMemo& s, const double* x, std::size_t count, double* out)
{
    if (processorHasFma())
        squaresWithFma(s, x, count, out);
    else
        squaresWithoutFma(s, x, count, out);
}

// An elementary function of every point, without a memory.
void functionLine(Op op, const double* x, std::size_t count, double* out)
{
    switch (op) {
    case Op::Abs:
        for (std::size_t m = 0; m < count; ++m)
            out[m] = std::fabs(x[m]);
        return;
    case Op::Sqrt:
        for (std::size_t m = 0; m < count; ++m)
            out[m] = std::sqrt(x[m]);
        return;
    case Op::Negate:
        for (std::size_t m = 0; m < count; ++m)
            out[m] = -x[m];
        return;
    default:
        for (std::size_t m = 0; m < count; ++m)
            out[m] = applyUnary(op, x[m]);
    }
}

// a op b at every point, where either may stand.
template <typename F, typename Operand>
inline void binaryLine(F f, Operand a, Operand b, std::size_t count, double* out)
{
    if (a.line && b.line) {
        for (std::size_t m = 0; m < count; ++m)
            out[m] = f(a.line[m], b.line[m]);
    } else if (a.line) {
        const double v = b.value;
        for (std::size_t m = 0; m < count; ++m)
            out[m] = f(a.line[m], v);
    } else {
        const double v = a.value;
        for (std::size_t m = 0; m < count; ++m)
            out[m] = f(v, b.line[m]);
    }
}

}  // namespace

bool RowEvaluator::run(const Instruction* code, const double* values, std::int32_t varying,
                       std::uint64_t varyingBit, const double* row, std::size_t count,
                       std::uint64_t changed, EvaluationMemory& memory, RowMemory& rows,
                       double* out)
{
    Operand* stack = operands.data();
    std::size_t depth = 0;  // operands on the stack
    auto bufferOf = [&](std::size_t level) { return buffers.data() + level * kRowWidth; };
    auto push = [&](Operand o) { stack[depth++] = o; };
    auto load = [&](std::int32_t slot) {
        return slot == varying ? Operand{row, 0.0}
                               : Operand{nullptr, values[static_cast<std::size_t>(slot)]};
    };
    auto binary = [&](auto f, Operand b) {
        Operand& a = stack[depth - 1];
        if (!a.line && !b.line) {
            a.value = f(a.value, b.value);
            return;
        }
        double* o = bufferOf(depth - 1);
        binaryLine(f, a, b, count, o);
        a.line = o;
    };
    auto pop = [&] { return stack[--depth]; };
    auto uniform = [](double v) { return Operand{nullptr, v}; };
    // The top (the base) raised to e as the loop raises it: the square memo
    // for an exponent of 2.
    auto power = [&](Operand e) {
        Operand& a = stack[depth - 1];
        const Operand b = a;
        if (!b.line && !e.line) {
            a.value = e.value == 2.0 ? memory.squares(b.value) : std::pow(b.value, e.value);
            return;
        }
        double* o = bufferOf(depth - 1);
        for (std::size_t m = 0; m < count; ++m) {
            const double x = b.line ? b.line[m] : b.value;
            const double y = e.line ? e.line[m] : e.value;
            o[m] = y == 2.0 ? memory.squares(x) : std::pow(x, y);
        }
        a.line = o;
    };
    auto square = [&](Operand& a) {
        if (!a.line) {
            a.value = memory.squares(a.value);
            return;
        }
        double* o = bufferOf(depth - 1);
        squareLine(memory.squares, a.line, count, o);
        a.line = o;
    };
    const auto add = [](double x, double y) { return x + y; };
    const auto subtract = [](double x, double y) { return x - y; };
    const auto multiply = [](double x, double y) { return x * y; };
    const auto divide = [](double x, double y) { return x / y; };

    for (const Instruction* pc = code;; ++pc) {
        switch (pc->op) {
        case Op::Constant: push(uniform(pc->value)); break;
        case Op::Load: push(load(pc->slot)); break;
        case Op::Identity:
        case Op::BadUnary: break;  // never in a program that runs
        case Op::Add: { const Operand b = pop(); binary(add, b); break; }
        case Op::Subtract: { const Operand b = pop(); binary(subtract, b); break; }
        case Op::Multiply: { const Operand b = pop(); binary(multiply, b); break; }
        case Op::Divide: { const Operand b = pop(); binary(divide, b); break; }
        case Op::Power: power(pop()); break;
        case Op::AddConstant: binary(add, uniform(pc->value)); break;
        case Op::SubtractConstant: binary(subtract, uniform(pc->value)); break;
        case Op::ConstantSubtract: binary([](double x, double c) { return c - x; }, uniform(pc->value)); break;
        case Op::MultiplyConstant: binary(multiply, uniform(pc->value)); break;
        case Op::DivideConstant: binary(divide, uniform(pc->value)); break;
        case Op::ConstantDivide: binary([](double x, double c) { return c / x; }, uniform(pc->value)); break;
        case Op::PowerConstant:
            binary([](double x, double c) { return std::pow(x, c); }, uniform(pc->value));
            break;
        case Op::Square: square(stack[depth - 1]); break;
        case Op::AddLoad: binary(add, load(pc->slot)); break;
        case Op::SubtractLoad: binary(subtract, load(pc->slot)); break;
        case Op::MultiplyLoad: binary(multiply, load(pc->slot)); break;
        case Op::DivideLoad: binary(divide, load(pc->slot)); break;
        case Op::PowerLoad: power(load(pc->slot)); break;
        case Op::SquareLoad:
            push(load(pc->slot));
            square(stack[depth - 1]);
            break;
        case Op::Cached: {
            double kept;
            std::uint32_t skip;
            if (memory.cache.stands(pc->slot, changed | varyingBit, kept, skip)) {
                push(uniform(kept));
                pc += skip;
            }
            break;
        }
        case Op::Keep: {
            const Operand& top = stack[depth - 1];
            memory.cache.keep(pc->slot, top.line ? top.line[count - 1] : top.value);
            break;
        }
        case Op::Return: {
            const Operand r = stack[depth - 1];
            bool finite = true;
            for (std::size_t m = 0; m < count; ++m) {
                const double v = r.line ? r.line[m] : r.value;
                out[m] = v;
                finite = finite && std::fabs(v) <= 1.7976931348623157e308;
            }
            return finite;
        }
        case Op::Negate:
        default: {  // Negate and the elementary functions
            Operand& a = stack[depth - 1];
            const Op op = pc->op;
            const std::int32_t memo = pc->slot;
            const bool remembered = op != Op::Negate && memo >= 0;
            if (!a.line) {
                a.value = remembered ? memory.functions.apply(op, memo, a.value) : applyUnary(op, a.value);
                break;
            }
            if (!remembered) {
                double* o = bufferOf(depth - 1);
                functionLine(op, a.line, count, o);
                a.line = o;
                break;
            }
            if (const double* known = rows.find(memo, op, a.line, count)) {
                memory.functions.countSaved(count);
                a.line = known;
                break;
            }
            double* o = rows.place(memo, op, a.line, count);
            bool numbers = true;
            for (std::size_t m = 0; m < count; ++m) {
                o[m] = memory.functions.apply(op, memo, a.line[m]);
                numbers = numbers && o[m] == o[m];
            }
            if (!numbers)
                rows.forget(memo);
            a.line = o;
            break;
        }
        }
    }
}

}  // namespace engine
