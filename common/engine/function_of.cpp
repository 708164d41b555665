#include "engine/function_of.h"

std::string bindingText(std::initializer_list<std::pair<const char*, double>> pairs)
{
    std::string text;
    for (const auto& [name, value] : pairs) {
        if (!text.empty())
            text += ' ';
        text += name;
        text += " = ";
        text += formatLg(value);
    }
    return text;
}

FunctionOfVector::FunctionOfVector(const std::string& formula, std::size_t size)
    : expression(formula)
{
    for (std::size_t i = 0; i < size; ++i) {
        const int s = expression.slotOf("x" + std::to_string(i + 1));
        if (s >= 0)
            expression.markArgument(s);
        slot.push_back(s);
    }
}

double FunctionOfVector::operator()(const std::vector<double>& x)
{
    for (double v : x)
        if (!isFiniteArgument(v))
            throw ExpressionBadResult();
    while (slot.size() < x.size()) {
        const int s = expression.slotOf("x" + std::to_string(slot.size() + 1));
        if (s >= 0)
            expression.markArgument(s);
        slot.push_back(s);
    }
    for (std::size_t i = 0; i < x.size(); ++i)
        if (slot[i] >= 0)
            expression.bindSlot(slot[i], roundToSixDigits(x[i]));
    return expression.evaluate();
}
