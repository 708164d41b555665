// The formula engine: syntax, precedence, number rule, literal rounding,
// variables, bad results, binding texts and argument adapters, in the
// generation this binary is built for.

#include <cmath>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "engine/expression.h"
#include "engine/function_of.h"

namespace {

enum class Outcome { Value, WrongFormat, UnknownVariable, BadResult };

struct Result {
    Outcome outcome;
    double value = 0;
    std::string name;  // of the unknown variable
};

template <class F>
Result outcomeOf(F&& f)
{
    try {
        return {Outcome::Value, f(), {}};
    } catch (const ExpressionWrongFormat&) {
        return {Outcome::WrongFormat, 0, {}};
    } catch (const ExpressionBadResult&) {
        return {Outcome::BadResult, 0, {}};
    } catch (const ExpressionUnknownVariable& e) {
#ifdef TARVOLEN_OLDER_GENERATION
        return {Outcome::UnknownVariable, 0, e.name};
#else
        const std::string prefix = "Неизвестная переменная: ";
        const std::string text = e.message();
        EXPECT_EQ(text.substr(0, prefix.size()), prefix);
        return {Outcome::UnknownVariable, 0, text.substr(prefix.size())};
#endif
    }
}

Result compileAndEvaluate(const std::string& formula, const std::string& binding)
{
    return outcomeOf([&] {
        Expression e(formula);
        return e.calc(binding);
    });
}

struct Case {
    const char* formula;
    const char* binding;
    Outcome outcome;
    double value;
    const char* unknown;
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << "«" << c.formula << "» with «" << c.binding << "»";
}

class FormulaTable : public ::testing::TestWithParam<Case> {};

TEST_P(FormulaTable, EvaluatesOrFailsAsTheTextualEngineDoes)
{
    const Case& c = GetParam();
    const Result r = compileAndEvaluate(c.formula, c.binding);
    ASSERT_EQ(static_cast<int>(r.outcome), static_cast<int>(c.outcome));
    if (c.outcome == Outcome::Value) {
        EXPECT_EQ(r.value, c.value);
    }
    if (c.outcome == Outcome::UnknownVariable) {
        EXPECT_EQ(r.name, c.unknown);
    }
}

constexpr Outcome V = Outcome::Value;
constexpr Outcome F = Outcome::WrongFormat;
constexpr Outcome U = Outcome::UnknownVariable;
constexpr Outcome B = Outcome::BadResult;

const Case kCases[] = {
    // Malformed at construction.
    {"", "", F, 0, ""},
    {"   ", "", F, 0, ""},
    {"\t\r\n", "", F, 0, ""},
    {"2x", "x = 1", F, 0, ""},
    {"2 x", "x = 1", F, 0, ""},
    {"x y", "x = 1 y = 1", F, 0, ""},
    {"2(x)", "x = 1", F, 0, ""},
    {"(x)(y)", "x = 1 y = 1", F, 0, ""},
    {"(1)2", "", F, 0, ""},
    {"x(1)", "x = 1", F, 0, ""},
    {"sin x", "x = 1", F, 0, ""},
    {"sin", "", F, 0, ""},
    {"sin()", "", F, 0, ""},
    {"()", "", F, 0, ""},
    {"--1", "", F, 0, ""},
    {"2*-3", "", F, 0, ""},
    {"x^-1", "x = 1", F, 0, ""},
    {"x-", "x = 1", F, 0, ""},
    {"x+", "x = 1", F, 0, ""},
    {"(x", "x = 1", F, 0, ""},
    {"x)", "x = 1", F, 0, ""},
    {")x(", "x = 1", F, 0, ""},
    {"(x))(", "x = 1", F, 0, ""},
    {"1e", "", F, 0, ""},
    {"2E+", "", F, 0, ""},
    {"2ex", "", F, 0, ""},
    {".1", "", F, 0, ""},
    {"1.5.2", "", F, 0, ""},
    {"1e999", "", F, 0, ""},
    {"SIN(x)", "x = 1", F, 0, ""},
    {"x_1", "x_1 = 1", F, 0, ""},
    {"x.y", "", F, 0, ""},
    {"x\xc3\xa9", "", F, 0, ""},
    {"\xd1\x85", "", F, 0, ""},
    {"x\v", "x = 1", F, 0, ""},
    {"x\f+1", "x = 1", F, 0, ""},
    {"sin(x)cos(x)", "x = 1", F, 0, ""},
    {"1 2", "", F, 0, ""},
    {"pi pi", "", F, 0, ""},
    // Compile, but a unary operator other than a sign cannot run.
    {"*x", "x = 1", F, 0, ""},
    {"(/x)", "x = 1", F, 0, ""},
    {"^2", "", F, 0, ""},
    // ... and an unknown variable before it is reported first.
    {"*q", "", U, 0, "q"},
    // Signs at the start and after "(".
    {"-x", "x = 2", V, -2, ""},
    {"(-x)", "x = 2", V, -2, ""},
    {"+x", "x = 2", V, 2, ""},
    {"2*(-3)", "", V, -6, ""},
    {"-(-(-1))", "", V, -1, ""},
    // Precedence and associativity.
    {"-2^2", "", V, -4, ""},
    {"2^3^2", "", V, 512, ""},
    {"2-3-4", "", V, -5, ""},
    {"8/4/2", "", V, 1, ""},
    {"2+3*4", "", V, 14, ""},
    {"(2+3)*4", "", V, 20, ""},
    {"-x*y", "x = 2 y = 3", V, -6, ""},
    {"-2*3^2", "", V, -18, ""},
    {"2^-(1)", "", F, 0, ""},
    {"2^(-1)", "", V, 0.5, ""},
    {"sin(x)^2", "x = 0.5", V, std::pow(std::sin(0.5), 2), ""},
    {"sin(0)+cos(0)*2", "", V, 2, ""},
    {"sqrt(16)/2^2", "", V, 1, ""},
    // The number rule.
    {"1.", "", V, 1, ""},
    {"1.e2", "", V, 100, ""},
    {"1e5", "", V, 100000, ""},
    {"1e-3", "", V, 0.001, ""},
    {"1E+2", "", V, 100, ""},
    {"007", "", V, 7, ""},
    {"1e-999", "", V, 0, ""},
    // Literals take part rounded to six significant digits.
    {"3.14159265*x", "x = 1", V, 3.14159, ""},
    {"1234567", "", V, 1234570, ""},
    {"0.1234565", "", V, 0.123456, ""},  // the double lies below the tie
    {"0.000012345678", "", V, 1.23457e-05, ""},
    {"2.50", "", V, 2.5, ""},
    // pi and case.
    {"pi", "", V, 3.141592653589793, ""},
    {"Pi", "", U, 0, "Pi"},
    {"PI", "", U, 0, "PI"},
    {"e", "", U, 0, "e"},
    {"sinx", "", U, 0, "sinx"},
    {"x1", "x1 = 4", V, 4, ""},
    {"sinx", "sinx = 2", V, 2, ""},
    {"x+q+r", "x = 1", U, 0, "q"},
    // pi is an ordinary variable: a binding may overwrite it.
    {"pi", "pi = 3", V, 3, ""},
    // Bad results: only the final value is checked.
    {"1/0", "", B, 0, ""},
    {"-1/0", "", B, 0, ""},
    {"ln(0)", "", B, 0, ""},
    {"sqrt(-1)", "", B, 0, ""},
    {"(-8)^(1/3)", "", B, 0, ""},
    {"0/0", "", B, 0, ""},
    {"10^400", "", B, 0, ""},
    {"1/(1/0)", "", V, 0, ""},
    {"0^0", "", V, 1, ""},
    {"exp(-1/0)", "", V, 0, ""},
    // The function table.
    {"tg(1)", "", V, std::tan(1.0), ""},
    {"ctg(1)", "", V, 1.0 / std::tan(1.0), ""},
    {"arcsin(0.5)", "", V, std::asin(0.5), ""},
    {"arccos(0.5)", "", V, std::acos(0.5), ""},
    {"arctg(2)", "", V, std::atan(2.0), ""},
    {"arcctg(2)", "", V, 1.5707963267948966 - std::atan(2.0), ""},
    {"exp(1)", "", V, std::exp(1.0), ""},
    {"ln(2)", "", V, std::log(2.0), ""},
    {"log10(1000)", "", V, std::log10(1000.0), ""},
    {"log2(8)", "", V, std::log(8.0) / 0.6931471805599453, ""},
    {"abs(-3)", "", V, 3, ""},
    {"sinh(1)", "", V, std::sinh(1.0), ""},
    {"cosh(1)", "", V, std::cosh(1.0), ""},
    {"arcsin(2)", "", B, 0, ""},
    {"ctg(0)", "", B, 0, ""},
    // White space of every kind between tokens.
    {" \t1\r\n+\t2 ", "", V, 3, ""},
    // Binding texts.
    {"x+y", "x = 2 y = 3", V, 5, ""},
    {"x", "x = -.5", V, -0.5, ""},
    {"x", "x = +.5", V, 0.5, ""},
    {"x", "x = 1e-3", V, 0.001, ""},
    {"x", "   x   =   7   ", V, 7, ""},
    {"x", "x = 1 x = 2", V, 2, ""},
    {"x", "x = 0.1234567", V, 0.1234567, ""},
    {"x", "x=2", F, 0, ""},
    {"x", "x = ", F, 0, ""},
    {"x", "x = a", F, 0, ""},
    {"x", "1x = 2", F, 0, ""},
    {"x", "x == 2", F, 0, ""},
    {"x", "x = 1e999", F, 0, ""},
    {"x", "x = 2 y", F, 0, ""},
    {"x", "", U, 0, "x"},
    {"1", "", V, 1, ""},
    // A number ends where the number rule stops; the next item starts there.
    {"x+y", "x = 2y = 3", V, 5, ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, FormulaTable, ::testing::ValuesIn(kCases));

TEST(Expression, LiteralsAreKeptAsTheirCanonicalText)
{
    Expression e("3.14159265*x+1234567+0.00001+2.50+1e5");
    std::vector<std::string> numbers;
    for (const Token& t : e.program())
        if (t.type == number)
            numbers.push_back(t.text);
    EXPECT_EQ(numbers, (std::vector<std::string>{"3.14159", "1.23457e+06", "1e-05", "2.5", "100000"}));
}

TEST(Expression, ProgramIsPostfixWithResolvedOperators)
{
    Expression e("-x*sin(y)^2");
    std::string shape;
    for (const Token& t : e.program()) {
        shape += t.text;
        shape += t.type == unary_operator ? "u " : t.type == binary_operator ? "b " : " ";
    }
    // (-x) * ((sin y)^2)
    EXPECT_EQ(shape, "x -u y sin 2 ^b *b ");
}

TEST(Expression, ValuesBoundStayUntilOverwritten)
{
    Expression e("a*x", "a = 2");
    EXPECT_EQ(e.calc("x = 3"), 6);
    EXPECT_EQ(e.calc("x = 4"), 8);
    e.setVariables("a = 10");
    EXPECT_EQ(e.evaluate(), 40);
    EXPECT_TRUE(e.hasValue("pi"));
    EXPECT_FALSE(e.hasValue("q"));
}

TEST(Expression, PairsBeforeAMalformedOneStayBound)
{
    Expression e("x+y");
    EXPECT_THROW(e.setVariables("x = 1 y = 2 z"), ExpressionWrongFormat);
    EXPECT_EQ(e.evaluate(), 3);
}

TEST(Expression, StaysUsableAfterAFailedEvaluation)
{
    Expression e("1/x");
    EXPECT_THROW(e.calc("x = 0"), ExpressionBadResult);
    EXPECT_THROW(e.setVariables("x ="), ExpressionWrongFormat);
    EXPECT_EQ(e.calc("x = 4"), 0.25);
}

TEST(Expression, FunctionNamesMayBeBoundButNeverConsulted)
{
    Expression e("sin(0)");
    e.setVariables("sin = 5");
    EXPECT_EQ(e.evaluate(), 0);
}

TEST(Expression, FoldedConstantsFollowANewBinding)
{
    // 2*pi*a is folded while only x changes; a new a or pi must be seen.
    FunctionOfX f("sin(2*pi*a*x)+a", "a = 1");
    const double first = f(0.25);
    EXPECT_EQ(first, std::sin(2 * 3.141592653589793 * 1 * 0.25) + 1);
    Expression e("2*pi*a*x+a", "a = 1");
    EXPECT_EQ(e.calc("x = 1"), 2 * 3.141592653589793 * 1 * 1 + 1);
    EXPECT_EQ(e.calc("a = 2 x = 1"), 2 * 3.141592653589793 * 2 * 1 + 2);
    EXPECT_EQ(e.calc("pi = 1"), 2 * 1 * 2 * 1 + 2.0);
}

TEST(Expression, EvaluationIsBitIdenticalToPlainArithmetic)
{
    // The engine's folding and fused operations must not change a bit.
    const double xs[] = {0.1, 0.3, 1.7, -2.25, 1e-7, 123.456};
    for (double x : xs) {
        const double xr = std::strtod(formatLg(x).c_str(), nullptr);
        FunctionOfXT f("sin(2*pi*x)*exp(-4*pi^2*a*t)", "a = 0.5 b = 0 c = 0");
        const double pi = 3.141592653589793;
        EXPECT_EQ(f(x, 0.01), std::sin(2 * pi * xr) * std::exp(-4 * std::pow(pi, 2) * 0.5 * 0.01));
        FunctionOfXY g("exp(x)*cos(3.14159265*y)+1e-3*x*y");
        EXPECT_EQ(g(x, 0.7), std::exp(xr) * std::cos(3.14159 * 0.7) + 0.001 * xr * 0.7);
        FunctionOfXY h("x^2+y^2-(x-1)^2/x-2/x-x/3");
        EXPECT_EQ(h(x, 2.5), std::pow(xr, 2) + std::pow(2.5, 2) - std::pow(xr - 1, 2) / xr -
                                 2 / xr - xr / 3);
    }
}

TEST(Expression, KeptSubexpressionsFollowTheArgumentsThatMove)
{
    // Sweeps in both loop orders, long enough for the engine to stop keeping
    // the subexpression of the fastest argument, then a change of pattern.
    FunctionOfXYT f("sin(x)*cos(y)+exp(-t)*x+y^2*t", "a = 1");
    auto expected = [](double x, double y, double t) {
        return std::sin(x) * std::cos(y) + std::exp(-t) * x + std::pow(y, 2) * t;
    };
    const double h = 0.125;  // exact in six digits, so no rounding to model
    for (int layer = 0; layer < 3; ++layer) {
        for (int i = 0; i < 40; ++i)
            for (int j = 0; j < 40; ++j)
                ASSERT_EQ(f(i * h, j * h, layer * h), expected(i * h, j * h, layer * h));
        for (int j = 0; j < 40; ++j)
            for (int i = 0; i < 40; ++i)
                ASSERT_EQ(f(i * h, j * h, layer * h), expected(i * h, j * h, layer * h));
        for (int k = 0; k < 200; ++k)
            ASSERT_EQ(f(1, 2, k * h), expected(1, 2, k * h));
    }
}

// The runtime library's pow, as the engine's "^" is defined. A constant
// exponent 2.0 would let the compiler put x * x in its place, which rounds
// differently next to a midpoint between two doubles.
double libraryPow(double x, double y)
{
    volatile double exponent = y;
    return std::pow(x, exponent);
}

// The text that reads back as exactly v.
std::string exactText(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

TEST(Expression, SquaringAgreesWithPowBitForBit)
{
    // x*x stands in for pow(x, 2) only where the two agree; check it on
    // products close to a rounding midpoint as well as on ordinary ones.
    FunctionOfX square("(x*1)^2");
    std::uint64_t state = 88172645463325252ull;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    Expression e("y^2");
    e.markArgument(e.slotOf("y"));
    for (int k = 0; k < 200000; ++k) {
        double x;
        if (k % 2 == 0) {
            const std::uint64_t bits = (next() & 0x000fffffffffffffull) | (0x3ffull << 52);
            std::memcpy(&x, &bits, sizeof x);  // every mantissa in [1, 2)
        } else {
            x = static_cast<double>((next() >> 37) | 1) / 1024.0;  // short mantissas: exact ties
        }
        e.bindSlot(e.slotOf("y"), x);
        ASSERT_EQ(e.evaluate(), libraryPow(x, 2)) << x;
    }
    EXPECT_EQ(square(3), 9);
}

TEST(Expression, SquaringNextToAMidpointIsTheLibrarysPow)
{
    // Squares that lie within a hundred-thousandth of an ulp of a midpoint,
    // where the runtime library's pow rounds away from x * x; found by the
    // fuzzer. Literal exponents, bound ones and folded constants alike.
    const double xs[] = {3.000211656093597, -1.709202194325215e-64};
    for (double x : xs) {
        const double expected = libraryPow(x, 2);
        ASSERT_NE(expected, x * x) << "no longer a case where the two differ";
        const std::string binding = "x = " + exactText(x) + " y = 2";
        EXPECT_EQ(Expression("x^2").calc(binding), expected);
        EXPECT_EQ(Expression("x^y").calc(binding), expected);
        EXPECT_EQ(Expression("(x+0)^(1+1)").calc(binding), expected);
        Expression folded("c^2*t");
        folded.setVariables("c = " + exactText(x));
        folded.markArgument(folded.slotOf("t"));
        folded.bindSlot(folded.slotOf("t"), 1);
        EXPECT_EQ(folded.evaluate(), expected);
    }
}

struct PlainCase {
    const char* formula;
    double (*plain)(double x, double y);
};

std::ostream& operator<<(std::ostream& out, const PlainCase& c) { return out << "«" << c.formula << "»"; }

// Loads fused into the operations they feed, folded constants on either
// side, squares, kept values: each formula against its plain arithmetic.
const PlainCase kPlainCases[] = {
    {"x+y", [](double x, double y) { return x + y; }},
    {"x-y*x", [](double x, double y) { return x - y * x; }},
    {"x/y-y/x", [](double x, double y) { return x / y - y / x; }},
    {"x^y", [](double x, double y) { return libraryPow(x, y); }},
    {"x*x*y^2", [](double x, double y) { return x * x * libraryPow(y, 2); }},
    {"(x-y)^2+(y-x)^3", [](double x, double y) { return libraryPow(x - y, 2) + libraryPow(y - x, 3); }},
    {"2-x+y*3-x/4+4/y", [](double x, double y) { return 2 - x + y * 3 - x / 4 + 4 / y; }},
    {"sin(x)*y+cos(y)/x-exp(-y)*x", [](double x, double y) {
         return std::sin(x) * y + std::cos(y) / x - std::exp(-y) * x;
     }},
};

class PlainTable : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainTable, FusedAndKeptOperationsAgreeWithPlainArithmetic)
{
    const PlainCase& c = GetParam();
    FunctionOfXY f(c.formula);
    const double h = 0.125;  // exact in six digits, so no rounding to model
    auto check = [&](double x, double y) {
        const double expected = c.plain(x, y);
        if (std::isfinite(expected))
            ASSERT_EQ(f(x, y), expected) << "x = " << x << ", y = " << y;
        else
            ASSERT_THROW(f(x, y), ExpressionBadResult) << "x = " << x << ", y = " << y;
    };
    for (int round = 0; round < 3; ++round) {
        for (int i = -8; i <= 8; ++i)
            for (int j = -8; j <= 8; ++j)
                check(j * h, i * h);
        for (int j = -8; j <= 8; ++j)
            for (int i = -8; i <= 8; ++i)
                check(j * h, i * h);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PlainTable, ::testing::ValuesIn(kPlainCases));

TEST(Adapters, RoundArgumentsToSixSignificantDigits)
{
    FunctionOfX f("x");
    EXPECT_EQ(f(0.1234567), 0.123457);
    FunctionOfXYT g("x*10000+y*100+t", "a = 1");
    EXPECT_EQ(g(1.0000004, 2.0000004, 3.0000004), 1 * 10000.0 + 2 * 100.0 + 3);
}

TEST(Adapters, RefuseNonFiniteArgumentsBeforeBinding)
{
    FunctionOfXT f("q");  // would fail with an unknown variable if evaluated
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(static_cast<int>(outcomeOf([&] { return f(inf, 0); }).outcome),
              static_cast<int>(Outcome::BadResult));
    EXPECT_EQ(static_cast<int>(outcomeOf([&] { return f(0, nan); }).outcome),
              static_cast<int>(Outcome::BadResult));
    EXPECT_EQ(static_cast<int>(outcomeOf([&] { return f(0, -inf); }).outcome),
              static_cast<int>(Outcome::BadResult));
    const Result r = outcomeOf([&] { return f(0, 0); });
    EXPECT_EQ(static_cast<int>(r.outcome), static_cast<int>(Outcome::UnknownVariable));
    EXPECT_EQ(r.name, "q");
}

TEST(Adapters, ConstantsBindOnceAndArgumentsRepeat)
{
    FunctionOfXT f("a*x+b*t+c", bindingText({{"a", 2}, {"b", 3}, {"c", 0.1234567}}));
    EXPECT_EQ(f(1, 1), 2 + 3 + 0.123457);
    EXPECT_EQ(f(1, 2), 2 + 6 + 0.123457);
    EXPECT_EQ(f(1, 2), 2 + 6 + 0.123457);
    EXPECT_EQ(f(-0.0, 2), 6 + 0.123457);
    EXPECT_EQ(bindingText({{"a", 1}, {"b", -0.5}, {"c", 1e-7}}), "a = 1 b = -0.5 c = 1e-07");
}

TEST(Adapters, ArgumentsOfOtherAdaptersAreUnknown)
{
    FunctionOfX psi("t");
    const Result r = outcomeOf([&] { return psi(0.5); });
    EXPECT_EQ(static_cast<int>(r.outcome), static_cast<int>(Outcome::UnknownVariable));
    EXPECT_EQ(r.name, "t");
}

TEST(Adapters, AreCopyableValues)
{
    FunctionOfX f("x*x+1");
    FunctionOfX g = f;
    EXPECT_EQ(f(2), 5);
    EXPECT_EQ(g(3), 10);
    g = FunctionOfX("x");
    EXPECT_EQ(g(3), 3);
    EXPECT_EQ(f(2), 5);
}

TEST(Adapters, VectorBindsXOneXTwoAndSoOn)
{
    FunctionOfVector f("x1+10*x2+100*x3", 3);
    EXPECT_EQ(f({1, 2, 3}), 321);
    EXPECT_EQ(f({0.1234567, 0, 0}), 0.123457);
}

// Hostile texts give a value or one of the three errors, never a crash.
TEST(HostileInput, EnormousAndOddTextsFailCleanly)
{
    const std::string megabyteSum = [] {
        std::string s = "x";
        while (s.size() < (1u << 20))
            s += "+x";
        return s;
    }();
    const Result sum = outcomeOf([&] { return Expression(megabyteSum).calc("x = 1"); });
    ASSERT_EQ(static_cast<int>(sum.outcome), static_cast<int>(Outcome::Value));
    EXPECT_EQ(sum.value, static_cast<double>((megabyteSum.size() + 1) / 2));

    // A megabyte of different names: each gets its slot without a search
    // through all the others.
    std::string names;
    for (int k = 0; names.size() < (1u << 20); ++k)
        names += (k > 0 ? "+v" : "v") + std::to_string(k);
    const Result unknown = outcomeOf([&] { return Expression(names).evaluate(); });
    ASSERT_EQ(static_cast<int>(unknown.outcome), static_cast<int>(Outcome::UnknownVariable));
    EXPECT_EQ(unknown.name, "v0");

    std::string nested(10000, '(');
    nested += "x";
    nested += std::string(10000, ')');
    EXPECT_EQ(outcomeOf([&] { return Expression(nested).calc("x = 2"); }).value, 2);

    std::string chain;
    for (int k = 0; k < 10000; ++k)
        chain += "1+(";
    chain += "1" + std::string(10000, ')');
    EXPECT_EQ(outcomeOf([&] { return Expression(chain).evaluate(); }).value, 10001);

    std::string functions;
    for (int k = 0; k < 10000; ++k)
        functions += "abs(";
    functions += "-1" + std::string(10000, ')');
    EXPECT_EQ(outcomeOf([&] { return Expression(functions).evaluate(); }).value, 1);

    std::string bytes;
    for (int c = 1; c < 256; ++c)
        bytes += static_cast<char>(c);
    EXPECT_EQ(static_cast<int>(outcomeOf([&] { return Expression(bytes).evaluate(); }).outcome),
              static_cast<int>(Outcome::WrongFormat));
    const std::string withNul("x\0", 2);
    EXPECT_EQ(static_cast<int>(outcomeOf([&] { return Expression(withNul).evaluate(); }).outcome),
              static_cast<int>(Outcome::WrongFormat));
    const std::string longNumber = "0." + std::string(1 << 20, '1');
    EXPECT_EQ(outcomeOf([&] { return Expression(longNumber).evaluate(); }).value, 0.111111);
    std::string power = "2";
    for (int k = 0; k < 2000; ++k)
        power += "^2";
    EXPECT_EQ(static_cast<int>(outcomeOf([&] { return Expression(power).evaluate(); }).outcome),
              static_cast<int>(Outcome::BadResult));
}

TEST(HostileInput, BindingTextsFailCleanly)
{
    Expression e("x");
    EXPECT_NO_THROW(e.setVariables(""));
    EXPECT_NO_THROW(e.setVariables("   \t\n  "));
    std::string many;
    while (many.size() < (1u << 20))
        many += "x = 1.5 ";
    EXPECT_EQ(e.calc(many), 1.5);
    EXPECT_THROW(e.setVariables(std::string(1 << 20, 'x')), ExpressionWrongFormat);
    EXPECT_THROW(e.setVariables("x = " + std::string(1 << 20, '9')), ExpressionWrongFormat);
    EXPECT_THROW(e.setVariables("\xff = 1"), ExpressionWrongFormat);
    EXPECT_THROW(e.setVariables("x \xe2\x80\x83= 1"), ExpressionWrongFormat);
}

}  // namespace

namespace {

// A format error carries the first token that cannot stand where it does and
// its byte offset; an empty token means the formula ends too soon.
TEST(WhereAFormulaFails, TheFirstBadTokenAndItsPlace)
{
    const struct {
        const char* formula;
        const char* token;
        std::size_t offset;
    } cases[] = {
        {"sin(pi*x", "", 8},   {"x+*2", "*", 2},     {"2x", "x", 1},     {"(x))", ")", 3},
        {"x+", "", 2},         {"sin x", "x", 4},    {"()", ")", 1},     {"x 3", "3", 2},
        {"1..5", ".5", 2},     {"a$b", "a$b", 0},    {" ", "", 0},       {"ф+1", "ф", 0},
        {"x + (y", "", 6},     {"-*x", "*", 1},
    };
    for (const auto& c : cases) {
        try {
            Expression e(c.formula);
            ADD_FAILURE() << c.formula << " compiled";
        } catch (const ExpressionWrongFormat& e) {
            EXPECT_TRUE(e.placed()) << c.formula;
            EXPECT_EQ(e.token(), c.token) << c.formula;
            EXPECT_EQ(e.offset(), c.offset) << c.formula;
        }
    }
}

// A value not defined or too large carries the arguments it was evaluated
// at, by name; a non-finite argument fails before anything is bound, with
// the arguments too.
TEST(WhereAFormulaFails, TheArgumentsOfABadValue)
{
    FunctionOfXT f("ln(x)+t");
    try {
        f(0, 0.001);
        ADD_FAILURE() << "no error";
    } catch (const ExpressionBadResult& e) {
        const ArgumentsFault::Arguments expected{{"x", 0.0}, {"t", 0.001}};
        EXPECT_EQ(e.arguments(), expected);
    }
    try {
        f(NAN, 1);
        ADD_FAILURE() << "no error";
    } catch (const ExpressionBadResult& e) {
        ASSERT_EQ(e.arguments().size(), 2u);
        EXPECT_EQ(e.arguments()[1], (std::pair<std::string, double>("t", 1)));
    }
    // The same error after a good evaluation: the arguments of this one.
    FunctionOfX g("1/(x-2)");
    EXPECT_EQ(g(1), -1);
    try {
        g(2);
        ADD_FAILURE() << "no error";
    } catch (const ExpressionBadResult& e) {
        EXPECT_EQ(e.arguments(), (ArgumentsFault::Arguments{{"x", 2.0}}));
    }
}

}  // namespace
