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

namespace engine {

bool LineRounder::operator()(const double* x, std::size_t count, double* rounded)
{
    for (std::size_t n = 0; n < kLines; ++n) {
        const Line& line = lines[(last + n) % kLines];
        if (line.count == count && std::memcmp(line.x, x, count * sizeof(double)) == 0) {
            std::memcpy(rounded, line.rounded, count * sizeof(double));
            return true;
        }
    }
    for (std::size_t m = 0; m < count; ++m)
        if (!isFiniteArgument(x[m]))
            return false;
    Line& line = lines[next];
    last = next;
    next = (next + 1) % kLines;
    line.count = count;
    for (std::size_t m = 0; m < count; ++m) {
        line.x[m] = x[m];
        line.rounded[m] = round(x[m]);
    }
    std::memcpy(rounded, line.rounded, count * sizeof(double));
    return true;
}

}  // namespace engine
