#pragma once

// A compiled formula watched by the reference: beside the engine's own
// variable map it keeps the map the reference reader says the binding texts
// stored, and every binding and evaluation must agree with it.

#include <optional>
#include <string>
#include <vector>

#include "engine/expression.h"
#include "outcome.h"
#include "reference.h"

class CheckedExpression {
public:
    // Compiles; nothing if the formula is malformed (ExpressionWrongFormat
    // is the only error allowed here).
    static std::optional<CheckedExpression> compile(const std::string& formula);

    // setVariables: the same outcome as the reference reader, and afterwards
    // the same value for every name, bit for bit. Returns whether the text
    // was well formed.
    bool bind(const std::string& text);
    // evaluate: the same outcome as the token-by-token reference.
    Outcome evaluate();

    Expression& engine() { return expression; }
    // The names of the formula's variables, and "pi".
    const std::vector<std::string>& names() const { return knownNames; }
    const std::string& context() const { return what; }

private:
    CheckedExpression(Expression e, const std::string& formula);
    void checkValues(const std::string& after);

    Expression expression;
    VariableMap expected{{"pi", kPi}};
    std::vector<std::string> knownNames;
    std::string what;
};

// "%.17g": the text that reads back as exactly v.
std::string exactText(double v);
bool sameBits(double a, double b);
