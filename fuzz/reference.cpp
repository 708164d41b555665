#include "reference.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isStreamSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

Outcome value(double v) { return {Outcome::Value, v, {}}; }
Outcome wrongFormat() { return {Outcome::WrongFormat, 0, {}}; }

bool applyFunction(const std::string& name, double x, double& y)
{
    if (name == "sin") y = std::sin(x);
    else if (name == "cos") y = std::cos(x);
    else if (name == "tg") y = std::tan(x);
    else if (name == "ctg") y = 1.0 / std::tan(x);
    else if (name == "arcsin") y = std::asin(x);
    else if (name == "arccos") y = std::acos(x);
    else if (name == "arctg") y = std::atan(x);
    else if (name == "arcctg") y = 1.5707963267948966 - std::atan(x);
    else if (name == "exp") y = std::exp(x);
    else if (name == "ln") y = std::log(x);
    else if (name == "log10") y = std::log10(x);
    else if (name == "log2") y = std::log(x) / 0.6931471805599453;
    else if (name == "abs") y = std::fabs(x);
    else if (name == "sqrt") y = std::sqrt(x);
    else if (name == "sinh") y = std::sinh(x);
    else if (name == "cosh") y = std::cosh(x);
    else return false;
    return true;
}

}  // namespace

Outcome evaluateByTokens(const std::vector<Token>& program, const VariableMap& variables)
{
    std::vector<double> stack;
    for (const Token& t : program) {
        switch (t.type) {
        case number: {
            double v = 0;
            if (std::sscanf(t.text.c_str(), "%50lg", &v) != 1)
                fault("a number token that does not read back: " + quoted(t.text));
            stack.push_back(v);
            break;
        }
        case variable: {
            auto it = variables.find(t.text);
            if (it == variables.end())
                return {Outcome::UnknownVariable, 0, t.text};
            stack.push_back(it->second);
            break;
        }
        case function: {
            if (stack.empty())
                return wrongFormat();
            double y = 0;
            if (!applyFunction(t.text, stack.back(), y))
                return wrongFormat();
            stack.back() = y;
            break;
        }
        case unary_operator:
            if (stack.empty())
                return wrongFormat();
            if (t.text == "-")
                stack.back() = -stack.back();
            else if (t.text != "+")
                return wrongFormat();
            break;
        case binary_operator: {
            if (stack.size() < 2)
                return wrongFormat();
            const double b = stack.back();
            stack.pop_back();
            const double a = stack.back();
            double r;
            if (t.text == "+") r = a + b;
            else if (t.text == "-") r = a - b;
            else if (t.text == "*") r = a * b;
            else if (t.text == "/") r = a / b;
            else if (t.text == "^") r = std::pow(a, b);
            else return wrongFormat();
            stack.back() = r;
            break;
        }
        default:
            return wrongFormat();
        }
    }
    if (stack.size() != 1)
        return wrongFormat();
    const double r = stack.back();
    if (std::isnan(r) || std::fabs(r) > 1.7976931348623157e308)
        return {Outcome::BadResult, 0, {}};
    return value(r);
}

bool isIdentifier(const std::string& word)
{
    if (word.empty() || !isLetter(word[0]))
        return false;
    for (char c : word)
        if (!isLetter(c) && !isDigit(c))
            return false;
    return true;
}

bool bindByText(const std::string& binding, VariableMap& variables)
{
    const std::size_t n = binding.size();
    std::size_t i = 0;
    auto skipSpace = [&] {
        while (i < n && isStreamSpace(binding[i]))
            ++i;
    };
    auto item = [&] {
        skipSpace();
        const std::size_t from = i;
        while (i < n && !isStreamSpace(binding[i]))
            ++i;
        return binding.substr(from, i - from);
    };
    for (;;) {
        const std::string name = item();
        if (name.empty())
            return true;
        const std::string middle = item();
        skipSpace();
        // The number: a sign, digits with at most one point, and an exponent
        // with its own sign and digits; it must have digits before the
        // exponent and after the exponent marker.
        const std::size_t start = i;
        if (i < n && (binding[i] == '+' || binding[i] == '-'))
            ++i;
        bool digits = false, point = false;
        while (i < n && (isDigit(binding[i]) || (binding[i] == '.' && !point))) {
            digits = digits || binding[i] != '.';
            point = point || binding[i] == '.';
            ++i;
        }
        bool complete = digits;
        if (digits && i < n && (binding[i] == 'e' || binding[i] == 'E')) {
            ++i;
            if (i < n && (binding[i] == '+' || binding[i] == '-'))
                ++i;
            complete = false;
            while (i < n && isDigit(binding[i])) {
                complete = true;
                ++i;
            }
        }
        double v = 0;
        if (complete) {
            const std::string text = binding.substr(start, i - start);
            v = std::strtod(text.c_str(), nullptr);
            complete = !std::isinf(v);
        }
        if (!isIdentifier(name) || middle != "=" || !complete)
            return false;
        variables[name] = v;
    }
}

std::string lgBinding(const std::vector<std::string>& names, const std::vector<double>& values)
{
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k) {
        char number[64];
        std::snprintf(number, sizeof number, "%lg", values[k]);
        if (k > 0)
            text += ' ';
        text += names[k] + " = " + number;
    }
    return text;
}

std::vector<std::string> variableNames(const std::vector<Token>& program)
{
    std::vector<std::string> names;
    for (const Token& t : program)
        if (t.type == variable && std::find(names.begin(), names.end(), t.text) == names.end())
            names.push_back(t.text);
    return names;
}
