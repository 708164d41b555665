#include "textual_reference.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <sstream>

TextualExpression::TextualExpression(const std::string& formula, const std::string& constants)
    : program(Expression(formula).program())
{
    variables["pi"] = 3.141592653589793;
    setVariables(constants);
}

void TextualExpression::setVariables(const std::string& binding)
{
    std::istringstream in(binding);
    std::string name, equals;
    double value;
    while (in >> name) {
        if (!(in >> equals) || equals != "=" || !(in >> value))
            throw ExpressionWrongFormat();
        variables[name] = value;
    }
}

double TextualExpression::evaluate() const
{
    std::vector<double> stack;
    for (const Token& t : program) {
        switch (t.type) {
        case number: {
            double v = 0;
            std::sscanf(t.text.c_str(), "%50lg", &v);
            stack.push_back(v);
            break;
        }
        case variable: {
            auto it = variables.find(t.text);
            if (it == variables.end())
                throw ExpressionUnknownVariable(t.text);
            stack.push_back(it->second);
            break;
        }
        case function: {
            const double x = stack.back();
            double r;
            if (t.text == "sin") r = std::sin(x);
            else if (t.text == "cos") r = std::cos(x);
            else if (t.text == "tg") r = std::tan(x);
            else if (t.text == "ctg") r = 1.0 / std::tan(x);
            else if (t.text == "arcsin") r = std::asin(x);
            else if (t.text == "arccos") r = std::acos(x);
            else if (t.text == "arctg") r = std::atan(x);
            else if (t.text == "arcctg") r = 1.5707963267948966 - std::atan(x);
            else if (t.text == "exp") r = std::exp(x);
            else if (t.text == "log10") r = std::log10(x);
            else if (t.text == "log2") r = std::log(x) / 0.6931471805599453;
            else if (t.text == "abs") r = std::fabs(x);
            else if (t.text == "sqrt") r = std::sqrt(x);
            else if (t.text == "sinh") r = std::sinh(x);
            else if (t.text == "cosh") r = std::cosh(x);
            else r = std::log(x);  // "ln"
            stack.back() = r;
            break;
        }
        case unary_operator:
            if (t.text == "-")
                stack.back() = -stack.back();
            break;
        default: {
            const double b = stack.back();
            stack.pop_back();
            double& a = stack.back();
            switch (t.text[0]) {
            case '+': a = a + b; break;
            case '-': a = a - b; break;
            case '*': a = a * b; break;
            case '/': a = a / b; break;
            default: a = std::pow(a, b); break;
            }
        }
        }
    }
    const double r = stack.back();
    if (std::isnan(r) || std::fabs(r) > DBL_MAX)
        throw ExpressionBadResult();
    return r;
}

double TextualFunction2::operator()(double a, double b)
{
    if (!(std::fabs(a) <= DBL_MAX) || !(std::fabs(b) <= DBL_MAX))
        throw ExpressionBadResult();
    char text[128];
    std::snprintf(text, sizeof text, format, a, b);
    return expression.calc(text);
}
