// A compiled formula evaluated again and again while its variables take
// arbitrary values: every bit pattern of a double, through the full-precision
// text "%.17g" (NaN and the infinities have no such text and must be refused
// with ExpressionWrongFormat, changing nothing). After every change the
// engine must agree with the token-by-token reference bit for bit.
//
// Input: the formula, a NUL byte, then records of one selector byte and
// eight bytes per value: bind one variable, bind all of them in one text, or
// evaluate.

#include <cmath>
#include <cstdint>
#include <string>

#include "checked_expression.h"
#include "input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    std::optional<CheckedExpression> e = CheckedExpression::compile(in.text());
    if (!e)
        return 0;
    const std::vector<std::string>& names = e->names();
    while (!in.empty()) {
        const std::size_t selector = in.byte() % (names.size() + 2);
        if (selector < names.size()) {
            const double v = in.number();
            if (e->bind(names[selector] + " = " + exactText(v)) != std::isfinite(v))
                fault("the reference reader misjudges " + exactText(v));
        } else if (selector == names.size()) {
            std::string text;
            for (const std::string& name : names)
                text += name + " = " + exactText(in.number()) + "\n";
            e->bind(text);
        } else {
            e->evaluate();
        }
    }
    e->evaluate();
    return 0;
}
