#pragma once

// The folded program run over a line of nodes at once: the points differ in
// one argument only (x along a row of a layer, with y and t standing), so
// every instruction runs once for the whole line, on one value where its
// operands do not depend on that argument and on all of them where they do.
// Each point gets exactly the operations, in exactly the order, that the
// loop would run for it alone; only the dispatch and the operands that stand
// are shared.
//
// A line of abscissas comes back layer after layer, and so do the results of
// the elementary functions over it: each function instruction remembers the
// last few lines it was given, keyed on the bits of all their arguments, and
// gives a line met again in one copy.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/evaluator.h"
#include "engine/operations.h"

namespace engine {

// The most points one run takes; a longer line is run in pieces.
constexpr std::size_t kRowWidth = 64;

class RowMemory {
public:
    // A copy starts empty: it is a memory of time only.
    RowMemory() = default;
    RowMemory(const RowMemory&) {}
    RowMemory& operator=(const RowMemory&)
    {
        tables.clear();
        return *this;
    }
    RowMemory(RowMemory&&) = default;
    RowMemory& operator=(RowMemory&&) = default;

    // Forgets every line, as the function instructions are numbered anew
    // whenever the program is folded again.
    void clear() { tables.clear(); }

    // The line of op(x[m]), m < count, of function instruction `index`, if
    // it was met; nullptr otherwise.
    const double* find(std::int32_t index, Op op, const double* x, std::size_t count);
    // Where to put the results of a line not met: remembered as op over the
    // arguments x once written (count values), unless forget() follows.
    double* place(std::int32_t index, Op op, const double* x, std::size_t count);
    // The line just placed holds a value that is not a number: not kept.
    void forget(std::int32_t index);

    static constexpr std::size_t kLines = 4;

private:
    struct Line {
        Op op = Op::Identity;
        std::size_t count = 0;  // 0: empty
        double arguments[kRowWidth];
        double results[kRowWidth];
    };
    struct Table {
        Line lines[kLines];
        std::size_t next = 0;  // the line to replace
        std::size_t last = 0;  // the line placed last
    };
    Table& table(std::int32_t index);

    // Tables by address, so that a line handed out stays where it is while
    // another table is added.
    std::vector<std::unique_ptr<Table>> tables;
};

// What one run needs: a buffer per stack level.
class RowEvaluator {
public:
    // For programs whose stack is at most `depth` deep.
    void reserve(std::size_t depth);

    // Runs `code` (a folded program ending in Return) for count ≤ kRowWidth
    // points where slot `varying` (whose argument bit is varyingBit) takes
    // row[m] and every other slot its value in `values`; out[m] receives the
    // result of point m. `changed` are the arguments bound anew since the
    // last evaluation: a kept subexpression of none of them and not of the
    // varying argument is taken as it is, and every Keep stores the value of
    // the last point. Returns whether every result is finite.
    bool run(const Instruction* code, const double* values, std::int32_t varying,
             std::uint64_t varyingBit, const double* row, std::size_t count,
             std::uint64_t changed, EvaluationMemory& memory, RowMemory& rows, double* out);

private:
    // A value on the stack: the same at every point (line == nullptr), or
    // one a point.
    struct Operand {
        const double* line;
        double value;
    };
    std::vector<Operand> operands;
    std::vector<double> buffers;  // kRowWidth values per stack level
};

}  // namespace engine
