#pragma once

// The formula engine: a user's formula is compiled once into a postfix
// program and then evaluated as often as a numerical method needs it.
//
// Observable behaviour is that of a purely textual engine: number literals take
// part rounded to six significant digits (they are kept as their "%lg" text),
// variables are bound through binding texts such as "x = 0.5 t = 1", and every
// error is one of ExpressionWrongFormat, ExpressionUnknownVariable and
// ExpressionBadResult. Underneath, literals are read once at compile time,
// variables live in slots, subexpressions that depend only on constants are
// folded until a constant changes, and evaluation runs on a preallocated
// stack, so the hot path touches no text and allocates nothing.
//
// The stages live a file each: tokenizer, syntax_check, postfix, bytecode,
// optimizer, evaluator; the memories the evaluator keeps in
// subexpression_cache, square_memo and function_memo. This class is their front: it
// compiles once, binds by slot and evaluates many times.

#include "engine/evaluator.h"
#include "engine/function_memo.h"
#include "engine/operations.h"
#include "engine/row_evaluator.h"
#include "engine/square_memo.h"
#include "engine/subexpression_cache.h"
#include "engine/token.h"
#include "errors/expression_errors.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

class Expression {
public:
    explicit Expression(const std::string& formula);
    // Compiles, then binds the constants text once (the equation's
    // coefficients), so they stay bound for every later evaluation.
    Expression(const std::string& formula, const std::string& constants);

    // Reads a binding text such as "x = 2 y = 3" into the variable map.
    void setVariables(const std::string& binding);
    // evaluate(), with its fast path inline, is defined below.
    double calc(const std::string& binding);

    // The postfix program, as tokens.
    const std::vector<Token>& program() const { return tokens; }
    // The value a name has in the variable map, if it has one.
    bool hasValue(const std::string& name) const;
    double value(const std::string& name) const;

    static const std::set<std::string>& functionNames();
    static const std::set<std::string>& operatorCharacters();

    // Argument adapters bind their arguments straight into slots instead of
    // formatting a binding text. slotOf gives -1 for a name the formula does
    // not use (binding it could not change any result).
    int slotOf(const std::string& name) const;
    // Declares a slot as changing with every call, so that constant folding
    // keeps it out.
    void markArgument(int slot);
    void bindSlot(int slot, double v)
    {
        const std::size_t k = static_cast<std::size_t>(slot);
        const std::uint64_t bit = argumentBits[k];
        if (bit == 0 || !slotTable[k].bound) {
            slotTable[k].bound = true;
            prepared = running = false;  // a constant changed, or a first value: fold again
        }
        changed |= bit;
        values[k] = v;
    }
    // The same for an argument slot that already has a value: a new value.
    void rebindArgument(int slot, double v)
    {
        const std::size_t k = static_cast<std::size_t>(slot);
        changed |= argumentBits[k];
        values[k] = v;
    }

    double evaluate()
    {
        if (running) {  // prepared and ready
            if (changed == 0)
                return lastResult();  // nothing moved since the last evaluation
            return finish(runProgram());
        }
        return evaluateSlowly();
    }

    // evaluate() at `count` points at once where argument slot `slot` takes
    // the values row[0], row[1], ... (already rounded) and every other slot
    // keeps its value: out[m] is what evaluate() gives after
    // rebindArgument(slot, row[m]), and afterwards the expression stands as
    // after the last point. false where it cannot be run so (not yet
    // prepared, or not ready; more than engine::kRowWidth points) or where a
    // point's result is not finite: the caller then evaluates the points one
    // by one, which fails where it must.
    bool evaluateAlong(int slot, const double* row, std::size_t count, double* out);

    // The memories between evaluations change no result, only the time:
    // they can be switched off (to compare) and report what they saved.
    struct Memories {
        bool subexpressions = true;
        bool squares = true;
        bool functions = true;
        bool fastPaths = true;  // the commonest small programs by routines of their own
    };
    void useMemories(const Memories& m);
    struct Savings {
        std::uint64_t instructionsSkipped;  // by kept subexpressions
        std::uint64_t powCalls;             // made for "^2"
        std::uint64_t powCallsSaved;        // by the square memo
        std::uint64_t functionCalls;        // of the elementary functions
        std::uint64_t functionCallsSaved;   // by the function memo
    };
    Savings savings() const;
    // Whether the program, as last prepared, runs by a routine of its own
    // (one of the commonest small shapes) rather than the general loop.
    bool runsOwnRoutine() const { return ownRoutine; }

private:
    struct Slot {
        std::string name;
        bool bound = false;
        bool argument = false;
    };

    void compile(const std::string& formula);
    void store(const std::string& name, double v);
    void prepare();
    double evaluateSlowly();
    double evaluateChecked();
    double runProgram()
    {
        return routine(folded.data(), values.data(), stack.data(), changed, memory);
    }
    double finish(double r)
    {
        changed = 0;
        if (memory.cache.wantsDrop())
            dropUselessKeeps();
        result = r;
        if (!(std::fabs(r) <= kLargest))  // NaN or infinite
            throwBadResult();
        return r;
    }
    void dropUselessKeeps();
    double lastResult() const
    {
        if (!(std::fabs(result) <= kLargest))
            throwBadResult();
        return result;
    }
    // The error carries the arguments, in the order they were declared,
    // with the values they were bound to.
    [[noreturn]] void throwBadResult() const;

    static constexpr double kLargest = 1.7976931348623157e308;

    std::map<std::string, double> variables;  // names the formula does not use
    std::vector<Token> tokens;                // the postfix program
    std::vector<Slot> slotTable;              // the variables the formula uses
    std::vector<double> values;               // their values, by slot
    std::vector<std::uint64_t> argumentBits;  // by slot: its bit if an argument, else 0
    std::vector<engine::Instruction> code;    // the program, translated
    std::vector<engine::Instruction> folded;  // the same with constants folded
    std::vector<double> stack;
    engine::EvaluationMemory memory;
    engine::RowMemory rows;
    engine::RowEvaluator lines;
    engine::Runner routine = nullptr;  // the folded program's own, or the general loop
    bool ownRoutine = false;
    Memories memories;
    std::uint64_t changed = 0;      // arguments bound anew since the last evaluation
    std::size_t failAt = SIZE_MAX;  // first instruction that cannot run
    bool prepared = false;
    bool ready = false;    // every slot bound and the program sound
    bool running = false;  // prepared and ready
    double result = 0;
};
