// setVariables with arbitrary binding texts: each either stores its pairs or
// fails with ExpressionWrongFormat after storing the pairs before the
// malformed one, exactly as the reference reader reads it, and the object
// stays usable: every evaluation in between agrees with the reference.
//
// Input: the formula, then binding texts, separated by NUL bytes.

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
    while (!in.empty()) {
        e->bind(in.text());
        e->evaluate();
    }
    return 0;
}
