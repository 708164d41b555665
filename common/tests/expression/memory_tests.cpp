// The memories the engine keeps between evaluations (kept subexpressions,
// the square memo, the function memo) change no result: every case is evaluated with them on
// and with them off, bit for bit, and each must show what it saves. The
// arguments are bound as the adapters bind them: the first value with
// bindSlot, later only those that moved, with rebindArgument.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/expression.h"

namespace {

std::uint64_t bitsOf(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

double fromBits(std::uint64_t b)
{
    double v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

// An expression whose arguments are bound as the adapters do it.
class Bound {
public:
    Bound(const std::string& formula, const std::vector<std::string>& names,
          const Expression::Memories& memories)
        : e(formula, "a = 0.5 b = -0.25")
    {
        e.useMemories(memories);
        for (const std::string& name : names) {
            slots.push_back(e.slotOf(name));
            if (slots.back() >= 0)
                e.markArgument(slots.back());
            last.push_back(0);
            fresh.push_back(true);
        }
    }
    // The bits of the result, or those of a quiet NaN tagged "bad" for a bad result.
    std::uint64_t operator()(const std::vector<double>& args)
    {
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (slots[i] < 0)
                continue;
            if (fresh[i]) {
                e.bindSlot(slots[i], args[i]);
                fresh[i] = false;
            } else if (bitsOf(args[i]) != last[i]) {
                e.rebindArgument(slots[i], args[i]);
            }
            last[i] = bitsOf(args[i]);
        }
        try {
            return bitsOf(e.evaluate());
        } catch (const ExpressionBadResult&) {
            return kBad;
        }
    }
    Expression::Savings savings() const { return e.savings(); }
    bool runsOwnRoutine() const { return e.runsOwnRoutine(); }

    static constexpr std::uint64_t kBad = 0x7ff8badbadbadbadull;

private:
    Expression e;
    std::vector<int> slots;
    std::vector<std::uint64_t> last;
    std::vector<bool> fresh;
};

const Expression::Memories kAllOn{};
const Expression::Memories kAllOff{false, false, false, false};

// A quiet NaN with a payload of its own.
double nan(std::uint64_t payload) { return fromBits(0x7ff8000000000000ull | payload); }

struct MemoryCase {
    const char* formula;
    std::vector<std::vector<double>> calls;  // the values of x and y, call by call
};

std::ostream& operator<<(std::ostream& out, const MemoryCase& c) { return out << "«" << c.formula << "»"; }

// A grid swept row by row, then column by column, as the solvers do.
std::vector<std::vector<double>> sweeps(double h, int n)
{
    std::vector<std::vector<double>> calls;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            calls.push_back({j * h, i * h});
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            calls.push_back({j * h, i * h});
    return calls;
}

// Signed zeros, NaNs of different payloads and values that share a memo
// entry or a kept value, each met again.
std::vector<std::vector<double>> oddValues()
{
    const double zero = 0.0, minusZero = -0.0;
    const std::vector<double> odd = {zero,      minusZero, nan(1),     nan(2),  -nan(3),
                                     3.000211656093597, -1.709202194325215e-64, 1e300,
                                     -1e-300,  0.1,       std::numeric_limits<double>::infinity()};
    std::vector<std::vector<double>> calls;
    for (int round = 0; round < 3; ++round)
        for (double x : odd)
            for (double y : odd)
                calls.push_back({x, y});
    for (double x : odd)  // the same value twice in a row, each argument
        for (int k = 0; k < 3; ++k)
            calls.push_back({x, x});
    return calls;
}

class MemoryTable : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(MemoryTable, ResultsAreBitIdenticalWithTheMemoriesOff)
{
    const MemoryCase& c = GetParam();
    Bound on(c.formula, {"x", "y"}, kAllOn);
    Bound off(c.formula, {"x", "y"}, kAllOff);
    for (std::size_t k = 0; k < c.calls.size(); ++k)
        ASSERT_EQ(on(c.calls[k]), off(c.calls[k]))
            << "call " << k << ": x = " << c.calls[k][0] << ", y = " << c.calls[k][1];
    const Expression::Savings saved = off.savings();
    EXPECT_EQ(saved.instructionsSkipped, 0u);
    EXPECT_EQ(saved.powCallsSaved, 0u);
    EXPECT_EQ(saved.functionCallsSaved, 0u);
}

const MemoryCase kMemoryCases[] = {
    {"sin(x)*cos(y)", sweeps(1.0 / 30, 29)},
    {"exp(-a*y)*sin(2*pi*x)+x^2*y^2", sweeps(1.0 / 30, 29)},
    {"(x+y)^2+(x-y)^2*b", sweeps(0.37, 20)},
    {"1/(sin(x)*y)+1/y^2", oddValues()},
    {"x^2+y^2+sqrt(x)*ln(y)", oddValues()},
    {"ctg(x)+ctg(y)+x^y", oddValues()},
    {"(sin(x)+cos(x))^2*exp(y)^2", oddValues()},
    {"arctg(1/sin(x))+arctg(1/tg(y))", oddValues()},
    {"exp(x*y)*ln(x)+sinh(y)/cosh(x)", sweeps(0.37, 40)},  // 1600 products: entries shared
};

INSTANTIATE_TEST_SUITE_P(Cases, MemoryTable, ::testing::ValuesIn(kMemoryCases));

// The interior nodes of a 30 x 30 grid, swept row by row `times` times.
constexpr int kNodes = 29;
void sweepGrid(Bound& f, int times)
{
    for (int s = 0; s < times; ++s)
        for (int i = 1; i <= kNodes; ++i)
            for (int j = 1; j <= kNodes; ++j)
                f({j / 30.0, i / 30.0});
}

TEST(SubexpressionCache, SparesTheCodeOfTheArgumentThatStood)
{
    // Over a row only x moves: cos(y) (two instructions) is taken from the
    // cache at every call but the row's first; sin(x), recomputed at every
    // call, is never a hit.
    Bound f("sin(x)*cos(y)", {"x", "y"}, kAllOn);
    sweepGrid(f, 1);
    EXPECT_EQ(f.savings().instructionsSkipped, std::uint64_t{kNodes * (kNodes - 1) * 2});
}

TEST(SubexpressionCache, KeepsNothingForAFormulaOfOneArgument)
{
    Bound f("sin(x)*cos(x)+a", {"x", "y"}, kAllOn);
    for (int j = 0; j < 100; ++j)
        f({j / 30.0, 1.0});
    EXPECT_EQ(f.savings().instructionsSkipped, 0u);
}

TEST(SquareMemo, CallsPowOncePerValueMetAgain)
{
    // Squares the product cannot give (within a hundred-thousandth of an ulp
    // of a midpoint, where pow rounds away from x * x) need pow; a value met
    // again is taken from the memo.
    const double hard[] = {3.000211656093597, -1.709202194325215e-64};
    Bound on("x^2+y", {"x", "y"}, kAllOn);
    Bound off("x^2+y", {"x", "y"}, kAllOff);
    for (int round = 0; round < 10; ++round)
        for (double x : hard) {
            ASSERT_EQ(on({x, 1.0}), off({x, 1.0}));
        }
    EXPECT_EQ(on.savings().powCalls, 2u);
    EXPECT_EQ(on.savings().powCallsSaved, 18u);
    EXPECT_EQ(off.savings().powCalls, 20u);
}

TEST(SquareMemo, ValuesSharingAnEntryEachGetTheirOwnSquare)
{
    // Many more values than the memo has entries, met in turn: every square
    // must still be pow's own, whatever they evict.
    std::vector<double> xs;
    for (std::uint64_t k = 0; xs.size() < 200; ++k) {
        const double x = fromBits(0x4008000000000000ull + k * 0x0000000123456789ull);
        double p;
        if (!engine::squareIsTheProduct(x, p))
            xs.push_back(x);
    }
    Bound on("x^2", {"x", "y"}, kAllOn);
    for (int round = 0; round < 3; ++round)
        for (double x : xs) {
            volatile double two = 2.0;
            ASSERT_EQ(on({x, 0.0}), bitsOf(std::pow(x, two))) << x;
        }
    EXPECT_GT(on.savings().powCalls, xs.size());
}

TEST(FunctionMemo, CallsAFunctionOnlyForArgumentsNotMetBefore)
{
    // Over repeated sweeps sin and cos meet 29 arguments each; every call
    // after the first sweep is taken from the memory.
    const Expression::Memories functionsOnly{false, false, true};
    Bound f("sin(x)*cos(y)", {"x", "y"}, functionsOnly);
    const int times = 4;
    sweepGrid(f, times);
    const Expression::Savings saved = f.savings();
    EXPECT_EQ(saved.functionCalls + saved.functionCallsSaved,
              std::uint64_t{2 * times * kNodes * kNodes});
    EXPECT_LE(saved.functionCalls, std::uint64_t{2 * kNodes * kNodes});  // at most the first sweep's
}

TEST(FunctionMemo, TellsMinusZeroFromZero)
{
    // arctg(1/sin(-0)) is -pi/2, arctg(1/sin(0)) is pi/2: one entry for both
    // would give one of them the other's value.
    Bound f("arctg(1/sin(x))+0*y", {"x", "y"}, kAllOn);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(f({0.0, 1.0}), bitsOf(1.5707963267948966));
        EXPECT_EQ(f({-0.0, 1.0}), bitsOf(-1.5707963267948966));
    }
    EXPECT_EQ(f.savings().functionCallsSaved, 12u);  // two arguments, each met four times
}

TEST(FunctionMemo, NeverStoresANaN)
{
    Bound f("sin(x)+y", {"x", "y"}, kAllOn);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(f({nan(1), 1.0}), Bound::kBad);
        EXPECT_EQ(f({nan(2), 1.0}), Bound::kBad);
    }
    EXPECT_EQ(f.savings().functionCallsSaved, 0u);
    EXPECT_EQ(f.savings().functionCalls, 6u);
}

TEST(FunctionMemo, GrowsForTheNodesOfAGrid)
{
    // arctg(x*y) meets 841 products per sweep, more than a small table
    // holds: it grows, and most calls of later sweeps are saved.
    const Expression::Memories functionsOnly{false, false, true};
    Bound f("arctg(x*y)", {"x", "y"}, functionsOnly);
    sweepGrid(f, 20);
    const Expression::Savings saved = f.savings();
    EXPECT_GT(saved.functionCallsSaved, 3 * saved.functionCalls);
}

TEST(FunctionMemo, StopsWhereArgumentsDoNotRepeat)
{
    // An integration meets every abscissa once: after its trial the memory
    // is no longer consulted, not even for an argument met before.
    Bound f("exp(x)+y", {"x", "y"}, kAllOn);
    for (int k = 0; k < 3000; ++k)
        f({k * 1e-3, 1.0});
    const std::uint64_t saved = f.savings().functionCallsSaved;
    f({1.0, 1.0});
    f({1.0, 2.0});
    EXPECT_EQ(f.savings().functionCallsSaved, saved);
}

}  // namespace

namespace {

// The commonest small programs run by routines of their own: where one
// applies and where it must not, and in both cases every result, every
// error and every memory's count the same as by the general loop.
struct ShapeCase {
    const char* formula;
    bool ownRoutine;
};

std::ostream& operator<<(std::ostream& out, const ShapeCase& c)
{
    return out << "«" << c.formula << "»" << (c.ownRoutine ? " (own routine)" : "");
}

class FastProgramTable : public ::testing::TestWithParam<ShapeCase> {};

// The odd values and a swept grid, with subnormals, the largest doubles and
// squares that overflow, underflow or need pow.
std::vector<std::vector<double>> shapeCalls()
{
    std::vector<std::vector<double>> calls = oddValues();
    const std::vector<double> more = {5e-324, -2.2250738585072014e-308, 1.7976931348623157e308,
                                      -1e160, 1e155, 3.000211656093597, -0.0, 2.0, -3.5};
    for (double x : more)
        for (double y : more)
            calls.push_back({x, y});
    const std::vector<std::vector<double>> grid = sweeps(1.0 / 30, 29);
    calls.insert(calls.end(), grid.begin(), grid.end());
    // A staircase: x and y move in turn, so that a term's argument moves
    // alone after the other's did.
    for (std::size_t k = 0; k + 1 < more.size(); ++k) {
        calls.push_back({more[k + 1], more[k]});
        calls.push_back({more[k + 1], more[k + 1]});
    }
    return calls;
}

TEST_P(FastProgramTable, GivesTheGeneralLoopsResultsBitForBit)
{
    const ShapeCase& c = GetParam();
    Expression::Memories general;
    general.fastPaths = false;
    Bound own(c.formula, {"x", "y"}, Expression::Memories{});
    Bound loop(c.formula, {"x", "y"}, general);
    const std::vector<std::vector<double>> calls = shapeCalls();
    for (std::size_t k = 0; k < calls.size(); ++k) {
        ASSERT_EQ(own(calls[k]), loop(calls[k]))
            << "call " << k << ": x = " << calls[k][0] << ", y = " << calls[k][1];
        if (k == 0) {
            EXPECT_EQ(own.runsOwnRoutine(), c.ownRoutine);
            EXPECT_FALSE(loop.runsOwnRoutine());
        }
    }
    const Expression::Savings a = own.savings(), b = loop.savings();
    EXPECT_EQ(a.functionCalls, b.functionCalls);
    EXPECT_EQ(a.functionCallsSaved, b.functionCallsSaved);
    // A square kept while its argument stands is asked of the memo less often.
    EXPECT_LE(a.powCalls, b.powCalls);
}

const ShapeCase kShapeCases[] = {
    {"x", true},           {"y", true},          {"x^2", true},       {"y^2", true},
    {"sin(x)", true},      {"abs(y)", true},     {"sqrt(x)", true},   {"ln(y)", true},
    {"x+y", true},         {"x-y", true},        {"x*y", true},       {"x/y", true},
    {"x^2+y^2", true},     {"x^2-y^2", true},    {"x^2*y^2", true},   {"x^2/y^2", true},
    {"y^2+x", true},       {"x-y^2", true},      {"x*y^2", true},     {"y/x^2", true},
    {"x+x", true},         {"x^2*x^2", true},    {"(x)^2+(+y)", true}, {"x*x", true},
    {"x^3", false},        {"x^y", false},       {"x+1", false},      {"2*x", false},
    {"a*x", false},        {"-x", false},        {"x^2^2", false},    {"sin(x)+y", false},
    {"x^2+y^2+1", false},  {"x+y+x", false},     {"sin(cos(x))", false}, {"0", false},
    {"a+b", false},        {"x*y*x", false},     {"(x^2+y^2)^2", false}, {"x^2+sin(y)", false},
};

INSTANTIATE_TEST_SUITE_P(Shapes, FastProgramTable, ::testing::ValuesIn(kShapeCases));

TEST(FastProgram, RaisesTheSameErrorsAsTheGeneralLoop)
{
    // A variable without a value and a formula that cannot run fail before
    // any routine is chosen; a bad result fails after either.
    Expression::Memories general;
    general.fastPaths = false;
    for (const char* formula : {"x+q", "q^2", "x^2+q^2"}) {
        Expression own(formula), loop(formula);
        loop.useMemories(general);
        own.setVariables("x = 1");
        loop.setVariables("x = 1");
        EXPECT_THROW(own.evaluate(), ExpressionUnknownVariable) << formula;
        EXPECT_THROW(loop.evaluate(), ExpressionUnknownVariable) << formula;
    }
    for (const char* binding : {"x = 1e200 y = 1", "x = 0 y = 0", "x = 1 y = 0"}) {
        Expression own("x^2/y"), loop("x^2/y");
        loop.useMemories(general);
        own.setVariables(binding);
        loop.setVariables(binding);
        EXPECT_THROW(own.evaluate(), ExpressionBadResult) << binding;
        EXPECT_THROW(loop.evaluate(), ExpressionBadResult) << binding;
    }
    Expression bad("x^2+y^2");
    bad.setVariables("x = 1e300 y = 1");
    EXPECT_THROW(bad.evaluate(), ExpressionBadResult);
    bad.setVariables("x = 3 y = 4");
    EXPECT_EQ(bad.evaluate(), 25.0);
}

}  // namespace
