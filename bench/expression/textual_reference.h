#pragma once

// A faithful model of the purely textual engine, kept only to measure what
// the real engine saves: every evaluation formats the arguments into a
// binding text with snprintf("%lg"), parses that text item by item into a
// string-keyed map, and reads every number token's text again with sscanf.
// It evaluates the postfix program the real engine compiled.

#include <map>
#include <string>
#include <vector>

#include "engine/expression.h"

class TextualExpression {
public:
    TextualExpression(const std::string& formula, const std::string& constants);
    void setVariables(const std::string& binding);
    double evaluate() const;
    double calc(const std::string& binding)
    {
        setVariables(binding);
        return evaluate();
    }

private:
    std::vector<Token> program;
    std::map<std::string, double> variables;
};

// "x = %lg y = %lg" with snprintf, then calc.
class TextualFunction2 {
public:
    TextualFunction2(const std::string& formula, const std::string& constants, const char* format)
        : expression(formula, constants), format(format) {}
    double operator()(double a, double b);

private:
    TextualExpression expression;
    const char* format;
};
