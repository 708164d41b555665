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
#include <cstring>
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

// What a call ended in, with the arguments a bad value carries, which
// the window shows beside the field.
struct LineOutcome {
    Outcome outcome;
    ArgumentsFault::Arguments arguments;
};

template <class F>
LineOutcome withArguments(F&& call)
{
    LineOutcome o;
    o.outcome = outcomeOf([&] {
        try {
            return call();
        } catch (const ExpressionBadResult& e) {
            o.arguments = e.arguments();
            throw;
        }
    });
    return o;
}

bool sameArguments(const ArgumentsFault::Arguments& a, const ArgumentsFault::Arguments& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].first != b[i].first || std::memcmp(&a[i].second, &b[i].second, sizeof(double)) != 0)
            return false;
    return true;
}

// The adapters that evaluate a formula along a line of nodes.
template <class Adapter>
constexpr bool hasLines = std::is_same_v<Adapter, FunctionOfXT> || std::is_same_v<Adapter, FunctionOfXYT>;

// A line call of `adapter` against the same points called one by one on
// `twin`, which has had every call `adapter` had: the same values bit for
// bit, or the same error at the first point that fails, with the same
// arguments. The line's values are drawn from a few numbers, so that lines
// and points come back as a solver's do.
template <class Adapter, std::size_t N>
void fuzzLine(FuzzInput& in, Adapter& adapter, Adapter& twin, const std::array<double, N>& args,
              const std::string& context)
{
    const std::size_t count = in.byte() % 70;  // more than one run of the line evaluator
    const std::size_t varying = N == 3 ? in.byte() % 2 : 0;
    std::vector<double> pool(1 + in.byte() % 8);
    for (double& v : pool)
        v = in.number();
    std::vector<double> line(count);
    for (std::size_t m = 0; m < count; ++m)
        line[m] = pool[(m * (1 + in.byte() % 3)) % pool.size()];
    std::vector<double> got(count, 0.0), expected(count, 0.0);
    const LineOutcome lineCall = withArguments([&] {
        if constexpr (N == 2)
            adapter.alongX(line.data(), count, args[1], got.data());
        else if (varying == 0)
            adapter.alongX(line.data(), count, args[1], args[2], got.data());
        else
            adapter.alongY(args[0], line.data(), count, args[2], got.data());
        return 0.0;
    });
    const LineOutcome pointCalls = withArguments([&] {
        for (std::size_t m = 0; m < count; ++m) {
            std::array<double, N> point = args;
            point[varying] = line[m];
            expected[m] = std::apply(twin, point);
        }
        return 0.0;
    });
    const std::string where = context + ", along a line of " + std::to_string(count) + " points";
    expectSame(lineCall.outcome, pointCalls.outcome, where);
    if (!sameArguments(lineCall.arguments, pointCalls.arguments))
        fault(where + ": the bad value carries other arguments than the point call's");
    if (lineCall.outcome.kind == Outcome::Value)
        for (std::size_t m = 0; m < count; ++m)
            if (std::memcmp(&got[m], &expected[m], sizeof(double)) != 0)
                fault(where + ": point " + std::to_string(m) + " gives " + exactText(got[m]) +
                      " along the line and " + exactText(expected[m]) + " alone");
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
    // The twin gets the same calls, the points of a line one by one.
    std::optional<Adapter> twin = adapter;
    while (!in.empty()) {
        const std::uint8_t control = in.byte();
        if (control % 16 == 0) {
            const Adapter copy = *adapter;
            adapter.reset();
            adapter.emplace(copy);
        }
        std::array<double, N> args;
        for (double& v : args)
            v = in.number();
        const std::vector<double> values(args.begin(), args.end());
        if constexpr (hasLines<Adapter>) {
            if (control % 4 == 1) {
                fuzzLine(in, *adapter, *twin, args, callContext(*ref, values));
                continue;
            }
        }
        const Outcome got = outcomeOf([&] { return std::apply(*adapter, args); });
        expectSame(got, expectedCall(*ref, names, values), callContext(*ref, values));
        if constexpr (hasLines<Adapter>)
            expectSame(outcomeOf([&] { return std::apply(*twin, args); }), got,
                       callContext(*ref, values) + ", on the twin");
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
