#pragma once

// What a call into the formula engine ended in, for the fuzz targets: a value
// or one of the engine's three errors. Anything else escaping the engine is a
// fault of its own, and so is any disagreement with the reference: the
// target prints what it saw and aborts, which libFuzzer records as a crash.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/expression.h"

struct Outcome {
    enum Kind { Value, WrongFormat, UnknownVariable, BadResult };
    Kind kind = Value;
    double value = 0;
    std::string name;  // of the unknown variable
};

// Same kind, same name, and for values the same bits (a negative zero is
// not a zero: it shows as "-0" in a log).
bool sameOutcome(const Outcome& a, const Outcome& b);
std::string describe(const Outcome& o);

[[noreturn]] void fault(const std::string& what);
// Aborts unless a and b agree; context says what was compared.
void expectSame(const Outcome& engine, const Outcome& reference, const std::string& context);

// The bytes as a C string literal, for the fault messages.
std::string quoted(const std::string& bytes);

template <class F>
Outcome outcomeOf(F&& call)
{
    try {
        return {Outcome::Value, call(), {}};
    } catch (const ExpressionWrongFormat&) {
        return {Outcome::WrongFormat, 0, {}};
    } catch (const ExpressionBadResult&) {
        return {Outcome::BadResult, 0, {}};
    } catch (const ExpressionUnknownVariable& e) {
#ifdef TARVOLEN_OLDER_GENERATION
        return {Outcome::UnknownVariable, 0, e.name};
#else
        static const std::string prefix = "Неизвестная переменная: ";
        const std::string text = e.message();
        if (text.compare(0, prefix.size(), prefix) != 0)
            fault("unknown variable error without its prefix: " + quoted(text));
        return {Outcome::UnknownVariable, 0, text.substr(prefix.size())};
#endif
    } catch (...) {
        fault("the engine threw something that is not one of its three errors");
    }
}
