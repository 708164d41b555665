// The formula engine compiles arbitrary bytes: it either fails with
// ExpressionWrongFormat or yields a sound postfix program (operators,
// identifiers, function names and numbers in their canonical six-digit
// text only), whose evaluation agrees with the token-by-token reference,
// in the original and in a copy, the first time and the second.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/expression.h"
#include "engine/number_format.h"
#include "outcome.h"
#include "reference.h"

namespace {

void checkProgram(const std::string& formula, const std::vector<Token>& program)
{
    for (const Token& t : program) {
        bool sound = false;
        switch (t.type) {
        case number:
            sound = formatLg(std::strtod(t.text.c_str(), nullptr)) == t.text;
            break;
        case variable: sound = isIdentifier(t.text); break;
        case function: sound = Expression::functionNames().count(t.text) > 0; break;
        case unary_operator:
        case binary_operator: sound = Expression::operatorCharacters().count(t.text) > 0; break;
        default: break;
        }
        if (!sound)
            fault("formula " + quoted(formula) + " compiles into the unsound token " +
                  quoted(t.text) + " of kind " + std::to_string(t.type));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string formula(reinterpret_cast<const char*>(data), size);
    std::optional<Expression> compiled;
    const Outcome construction = outcomeOf([&] {
        compiled.emplace(formula);
        return 0.0;
    });
    if (construction.kind != Outcome::Value) {
        if (construction.kind != Outcome::WrongFormat)
            fault("compiling " + quoted(formula) + " fails with " + describe(construction));
        return 0;
    }
    Expression& e = *compiled;
    checkProgram(formula, e.program());

    const Outcome reference = evaluateByTokens(e.program(), {{"pi", kPi}});
    const std::string context = "formula " + quoted(formula);
    expectSame(outcomeOf([&] { return e.evaluate(); }), reference, context);
    expectSame(outcomeOf([&] { return e.evaluate(); }), reference, context + ", again");
    Expression copy = e;
    compiled.reset();
    expectSame(outcomeOf([&] { return copy.evaluate(); }), reference, context + ", a copy");
    return 0;
}
