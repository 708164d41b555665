// The argument adapters with arbitrary formulas, constants and arguments.
// An adapter must behave exactly as binding the text "x = %lg t = %lg" (from
// snprintf) and evaluating: the same value bit for bit, the same error, a
// NaN or infinite argument refused with ExpressionBadResult before anything
// is bound, constants kept for every call, and copies behaving like the
// original. The textual side is itself held against the reference.
//
// Input: the adapter kind, the constants mode, the formula, NUL, the
// constants text or values, then per call one control byte and the
// arguments (eight bytes each; for FunctionOfVector first a size byte).

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "checked_expression.h"
#include "engine/function_of.h"
#include "input.h"

namespace {

constexpr std::size_t kMaxVectorSize = 6;

struct Construction {
    std::string formula;
    bool withConstants = false;
    std::string constants;
};

// The reference side of an adapter: a checked expression with the
// constants bound.
std::optional<CheckedExpression> referenceFor(const Construction& c)
{
    std::optional<CheckedExpression> ref = CheckedExpression::compile(c.formula);
    if (ref && c.withConstants && !ref->bind(c.constants))
        ref.reset();
    return ref;
}

Outcome expectedCall(CheckedExpression& ref, const std::vector<std::string>& names,
                     const std::vector<double>& args)
{
    for (double v : args)
        if (!std::isfinite(v))
            return {Outcome::BadResult, 0, {}};
    const std::string text = lgBinding(names, args);
    if (!ref.bind(text))
        fault(ref.context() + ": the argument binding " + quoted(text) + " is malformed");
    return ref.evaluate();
}

std::string callContext(const CheckedExpression& ref, const std::vector<double>& args)
{
    std::string text = ref.context() + ", called with";
    for (double v : args)
        text += " " + exactText(v);
    return text;
}

template <class Adapter>
std::optional<Adapter> construct(const Construction& c, const std::optional<CheckedExpression>& ref)
{
    std::optional<Adapter> adapter;
    const Outcome made = outcomeOf([&] {
        if constexpr (std::is_constructible_v<Adapter, std::string, std::string>) {
            if (c.withConstants)
                adapter.emplace(c.formula, c.constants);
            else
                adapter.emplace(c.formula);
        } else {
            adapter.emplace(c.formula);
        }
        return 0.0;
    });
    if (ref.has_value() != (made.kind == Outcome::Value) ||
        (!ref && made.kind != Outcome::WrongFormat))
        fault("adapter for " + quoted(c.formula) + " with constants " + quoted(c.constants) +
              ": construction gives " + describe(made));
    return adapter;
}

template <class Adapter, std::size_t N>
void fuzzAdapter(FuzzInput& in, Construction c, const std::array<const char*, N>& argumentNames)
{
    if (!std::is_constructible_v<Adapter, std::string, std::string>)
        c.withConstants = false;
    std::optional<CheckedExpression> ref = referenceFor(c);
    std::optional<Adapter> adapter = construct<Adapter>(c, ref);
    if (!adapter)
        return;
    const std::vector<std::string> names(argumentNames.begin(), argumentNames.end());
    while (!in.empty()) {
        if (in.byte() % 16 == 0) {
            const Adapter copy = *adapter;
            adapter.reset();
            adapter.emplace(copy);
        }
        std::array<double, N> args;
        for (double& v : args)
            v = in.number();
        const Outcome got = outcomeOf([&] { return std::apply(*adapter, args); });
        const std::vector<double> values(args.begin(), args.end());
        expectSame(got, expectedCall(*ref, names, values), callContext(*ref, values));
    }
}

void fuzzVector(FuzzInput& in, const Construction& c)
{
    const std::size_t declared = in.byte() % (kMaxVectorSize + 1);
    std::optional<CheckedExpression> ref = referenceFor({c.formula, false, {}});
    std::optional<FunctionOfVector> adapter;
    const Outcome made = outcomeOf([&] {
        adapter.emplace(c.formula, declared);
        return 0.0;
    });
    if (ref.has_value() != (made.kind == Outcome::Value))
        fault("vector adapter for " + quoted(c.formula) + ": construction gives " + describe(made));
    if (!adapter)
        return;
    while (!in.empty()) {
        const std::size_t size = in.byte() % (kMaxVectorSize + 1);
        std::vector<double> x(size);
        std::vector<std::string> names;
        for (std::size_t i = 0; i < size; ++i) {
            x[i] = in.number();
            names.push_back("x" + std::to_string(i + 1));
        }
        const Outcome got = outcomeOf([&] { return (*adapter)(x); });
        expectSame(got, expectedCall(*ref, names, x), callContext(*ref, x));
    }
}

// The constants texts of the newer windows, from arbitrary values.
std::string constantsFrom(FuzzInput& in)
{
    static const std::vector<std::vector<const char*>> sets = {
        {"a", "b", "c"}, {"a", "b", "c", "e"}, {"bx", "by", "c"}, {"a", "b"}};
    const auto& set = sets[in.byte() % sets.size()];
    std::string text;
    for (const char* name : set) {
        const double v = in.number();
        text += (text.empty() ? "" : " ") + bindingText({{name, v}});
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    const std::uint8_t kind = in.byte();
    const std::uint8_t mode = in.byte() % 3;
    Construction c;
    c.formula = in.text();
    c.withConstants = mode != 0;
    if (mode == 1)
        c.constants = in.text();
    else if (mode == 2)
        c.constants = constantsFrom(in);
    switch (kind % 10) {
    case 0: fuzzAdapter<FunctionOfX, 1>(in, c, {"x"}); break;
    case 1: fuzzAdapter<FunctionOfY, 1>(in, c, {"y"}); break;
    case 2: fuzzAdapter<FunctionOfT, 1>(in, c, {"t"}); break;
    case 3: fuzzAdapter<FunctionOfXT, 2>(in, c, {"x", "t"}); break;
    case 4: fuzzAdapter<FunctionOfXY, 2>(in, c, {"x", "y"}); break;
    case 5: fuzzAdapter<FunctionOfYT, 2>(in, c, {"y", "t"}); break;
    case 6: fuzzAdapter<FunctionOfYZ, 2>(in, c, {"y", "z"}); break;
    case 7: fuzzAdapter<FunctionOfXYT, 3>(in, c, {"x", "y", "t"}); break;
    case 8: fuzzAdapter<FunctionOfXYZ, 3>(in, c, {"x", "y", "z"}); break;
    default: fuzzVector(in, c); break;
    }
    return 0;
}
