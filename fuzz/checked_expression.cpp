#include "checked_expression.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

std::string exactText(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

std::optional<CheckedExpression> CheckedExpression::compile(const std::string& formula)
{
    std::optional<Expression> compiled;
    const Outcome o = outcomeOf([&] {
        compiled.emplace(formula);
        return 0.0;
    });
    if (o.kind == Outcome::Value)
        return CheckedExpression(std::move(*compiled), formula);
    if (o.kind != Outcome::WrongFormat)
        fault("compiling " + quoted(formula) + " fails with " + describe(o));
    return std::nullopt;
}

CheckedExpression::CheckedExpression(Expression e, const std::string& formula)
    : expression(std::move(e)), knownNames(variableNames(expression.program())),
      what("formula " + quoted(formula))
{
    if (std::find(knownNames.begin(), knownNames.end(), "pi") == knownNames.end())
        knownNames.push_back("pi");
    checkValues("compiling");
}

bool CheckedExpression::bind(const std::string& text)
{
    VariableMap after = expected;
    const bool wellFormed = bindByText(text, after);
    const Outcome o = outcomeOf([&] {
        expression.setVariables(text);
        return 0.0;
    });
    if (o.kind != (wellFormed ? Outcome::Value : Outcome::WrongFormat))
        fault(what + ": binding " + quoted(text) + " gives " + describe(o));
    expected = std::move(after);
    checkValues("binding " + quoted(text));
    return wellFormed;
}

Outcome CheckedExpression::evaluate()
{
    const Outcome o = outcomeOf([&] { return expression.evaluate(); });
    expectSame(o, evaluateByTokens(expression.program(), expected), what);
    return o;
}

void CheckedExpression::checkValues(const std::string& after)
{
    for (const auto& [name, v] : expected)
        if (!expression.hasValue(name) || !sameBits(expression.value(name), v))
            fault(what + ": after " + after + ", " + quoted(name) + " is " +
                  exactText(expression.value(name)) + " instead of " + exactText(v));
    for (const std::string& name : knownNames)
        if (!expected.count(name) && expression.hasValue(name))
            fault(what + ": after " + after + ", " + quoted(name) + " has a value");
}
