// Evaluation of user formulas over a grid, as the solvers do it: the grid is
// swept again and again, the outer argument repeats along a row, the inner
// one changes with every call.
//   Engine     the argument adapters of the formula engine, point by point
//   EngineAlong  the same adapters given a row of the grid at once (alongX),
//              as the solvers now give them the lines of a layer
//   Textual    the text path the engine must agree with bit for bit
//   Muparser   a well-known fast parser (no six-digit rounding at all)
//   Fparser    another one, FunctionParser after Optimize() (no rounding either)
//   Native     the formula compiled as C++, fed the same rounded arguments
//              (each rounded when it changes, as the adapters do): the floor
//
// Before measuring, the engine must give the text path's results bit for
// bit on every formula, or nothing is measured. bench/ratios.py reads the
// JSON output (--benchmark_out=FILE) and checks the ratios of the medians.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#ifdef HAVE_MUPARSER
#include <muParser.h>
#endif
#ifdef HAVE_FPARSER
#include <fparser.hh>
#endif

#include "engine/function_of.h"
#include "interleaved_main.h"
#include "textual_reference.h"

namespace {

const double kPi = 3.141592653589793;
const double kA = 0.5, kB = 0.25, kC = -1.0;
const std::string kConstants = bindingText({{"a", kA}, {"b", kB}, {"c", kC}});

// Literals as the engine reads them: rounded to six significant digits.
const double kPiLiteral = 3.14159;

struct Formula {
    const char* text;
    const char* muparserText;
    const char* fparserText;
    const char* first;  // argument names
    const char* second;
    bool usesFirst;
    bool usesSecond;
    double (*native)(double, double);
};

const Formula kFormulas[] = {
    {"sin(2*pi*x)*exp(-4*pi^2*a*t)", "sin(2*pi*x)*exp(-4*pi^2*a*t)",
     "sin(2*pi*x)*exp(-4*pi^2*a*t)", "x", "t", true, true,
     [](double x, double t) { return std::sin(2 * kPi * x) * std::exp(-4 * kPi * kPi * kA * t); }},
    {"x^2+y^2", "x^2+y^2", "x^2+y^2", "x", "y", true, true,
     [](double x, double y) { return x * x + y * y; }},
    {"exp(x)*cos(3.14159265*y)+1e-3*x*y", "exp(x)*cos(3.14159265*y)+1e-3*x*y",
     "exp(x)*cos(3.14159265*y)+1e-3*x*y", "x", "y", true, true,
     [](double x, double y) { return std::exp(x) * std::cos(kPiLiteral * y) + 1e-3 * x * y; }},
    {"0", "0", "0", "x", "y", false, false, [](double, double) { return 0.0; }},
    {"sin(x)*cos(y)", "sin(x)*cos(y)", "sin(x)*cos(y)", "x", "y", true, true,
     [](double x, double y) { return std::sin(x) * std::cos(y); }},
    {"sqrt(1+x^2)*ln(1+y)+arctg(x*y)", "sqrt(1+x^2)*ln(1+y)+atan(x*y)",
     "sqrt(1+x^2)*log(1+y)+atan(x*y)", "x", "y", true, true,
     [](double x, double y) { return std::sqrt(1 + x * x) * std::log(1 + y) + std::atan(x * y); }},
};
constexpr int kFormulaCount = static_cast<int>(std::size(kFormulas));

constexpr int kNodes = 29;
constexpr double kStep = 1.0 / 30;

// One sweep over the grid; the row argument is the outer one.
template <class F>
double sweep(F& f)
{
    double sum = 0;
    for (int i = 1; i <= kNodes; ++i)
        for (int j = 1; j <= kNodes; ++j)
            sum += f(j * kStep, i * kStep);
    return sum;
}

template <class F>
void runSweeps(benchmark::State& state, F& f, int k)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sweep(f));
    state.SetItemsProcessed(state.iterations() * kNodes * kNodes);
    state.SetLabel(kFormulas[k].text);
}

class TextFunction {
public:
    explicit TextFunction(const Formula& formula)
        : format(std::string(formula.first) + " = %lg " + formula.second + " = %lg"),
          f(formula.text, kConstants, format.c_str()) {}
    double operator()(double u, double v) { return f(u, v); }

private:
    std::string format;
    TextualFunction2 f;
};

// Each argument rounded to six digits when it changes, then plain C++.
class NativeFunction {
public:
    explicit NativeFunction(const Formula& formula) : formula(formula) {}
    double operator()(double u, double v)
    {
        if (formula.usesFirst && !same(u, lastU)) {
            lastU = u;
            roundedU = round(u);
        }
        if (formula.usesSecond && !same(v, lastV)) {
            lastV = v;
            roundedV = round(v);
        }
        return formula.native(roundedU, roundedV);
    }

private:
    static bool same(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    const Formula& formula;
    double lastU = NAN, lastV = NAN, roundedU = 0, roundedV = 0;
    SixDigitRounder round;
};

void Engine(benchmark::State& state, int k)
{
    const Formula& formula = kFormulas[k];
    if (std::string(formula.second) == "t") {
        FunctionOfXT f(formula.text, kConstants);
        runSweeps(state, f, k);
    } else {
        FunctionOfXY f(formula.text, kConstants);
        runSweeps(state, f, k);
    }
}

// One sweep a row at a time: the inner argument's values of a row are the
// same every sweep.
template <class F>
double sweepAlong(F& f)
{
    static const std::vector<double> inner = [] {
        std::vector<double> v;
        for (int j = 1; j <= kNodes; ++j)
            v.push_back(j * kStep);
        return v;
    }();
    double out[kNodes];
    double sum = 0;
    for (int i = 1; i <= kNodes; ++i) {
        f.alongX(inner.data(), inner.size(), i * kStep, out);
        for (double v : out)
            sum += v;
    }
    return sum;
}

void EngineAlong(benchmark::State& state, int k)
{
    const Formula& formula = kFormulas[k];
    auto run = [&](auto& f) {
        for (auto _ : state)
            benchmark::DoNotOptimize(sweepAlong(f));
        state.SetItemsProcessed(state.iterations() * kNodes * kNodes);
        state.SetLabel(formula.text);
    };
    if (std::string(formula.second) == "t") {
        FunctionOfXT f(formula.text, kConstants);
        run(f);
    } else {
        FunctionOfXY f(formula.text, kConstants);
        run(f);
    }
}

void Textual(benchmark::State& state, int k)
{
    TextFunction f(kFormulas[k]);
    runSweeps(state, f, k);
}

void Native(benchmark::State& state, int k)
{
    NativeFunction f(kFormulas[k]);
    runSweeps(state, f, k);
}

#ifdef HAVE_MUPARSER
void Muparser(benchmark::State& state, int k)
{
    const Formula& formula = kFormulas[k];
    double u = 0, v = 0, a = kA, b = kB, c = kC;
    mu::Parser parser;
    parser.DefineConst("pi", kPi);
    parser.DefineVar(formula.first, &u);
    parser.DefineVar(formula.second, &v);
    parser.DefineVar("a", &a);
    parser.DefineVar("b", &b);
    parser.DefineVar("c", &c);
    parser.SetExpr(formula.muparserText);
    auto f = [&](double x, double y) {
        u = x;
        v = y;
        return parser.Eval();
    };
    runSweeps(state, f, k);
}
#endif

#ifdef HAVE_FPARSER
void Fparser(benchmark::State& state, int k)
{
    const Formula& formula = kFormulas[k];
    FunctionParser parser;
    parser.AddConstant("pi", kPi);
    const std::string names = std::string(formula.first) + "," + formula.second + ",a,b,c";
    if (parser.Parse(formula.fparserText, names) >= 0) {
        state.SkipWithError(parser.ErrorMsg());
        return;
    }
    parser.Optimize();
    double vars[5] = {0, 0, kA, kB, kC};
    auto f = [&](double x, double y) {
        vars[0] = x;
        vars[1] = y;
        return parser.Eval(vars);
    };
    runSweeps(state, f, k);
}
#endif

// The largest laplacebench solve: 29 × 29 interior nodes × 3888 sweeps of f.
void EngineLaplaceWorkload(benchmark::State& state)
{
    FunctionOfXY f("sin(x)*cos(y)", bindingText({{"bx", 0}, {"by", 0}, {"c", 0}}));
    for (auto _ : state) {
        double sum = 0;
        for (int sweepIndex = 0; sweepIndex < 3888; ++sweepIndex)
            for (int i = 1; i <= kNodes; ++i)
                for (int j = 1; j <= kNodes; ++j)
                    sum += f(i * kStep, j * kStep);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 3888 * kNodes * kNodes);
}
BENCHMARK(EngineLaplaceWorkload)->Unit(benchmark::kMillisecond);

// The six-digit rounding of an argument, numerically and by its text.
void RoundNumerically(benchmark::State& state)
{
    double x = 0.001, sum = 0;
    for (auto _ : state) {
        sum += roundToSixDigits(x);
        x += 0.0337;
    }
    benchmark::DoNotOptimize(sum);
}
void RoundByText(benchmark::State& state)
{
    double x = 0.001, sum = 0;
    for (auto _ : state) {
        sum += roundToSixDigitsByText(x);
        x += 0.0337;
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(RoundNumerically);
BENCHMARK(RoundByText);

std::uint64_t bitsOf(double v)
{
    std::uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// Three sweeps of every formula, engine against the text path, bit for bit.
bool engineAgreesWithTextPath()
{
    for (const Formula& formula : kFormulas) {
        const bool xt = std::string(formula.second) == "t";
        FunctionOfXT fxt(formula.text, kConstants);
        FunctionOfXY fxy(formula.text, kConstants);
        auto engine = [&](double u, double v) { return xt ? fxt(u, v) : fxy(u, v); };
        TextFunction text(formula);
        for (int s = 0; s < 3; ++s)
            for (int i = 1; i <= kNodes; ++i)
                for (int j = 1; j <= kNodes; ++j) {
                    const double u = j * kStep, v = i * kStep;
                    const double e = engine(u, v), t = text(u, v);
                    if (bitsOf(e) != bitsOf(t)) {
                        std::fprintf(stderr, "«%s» at %s = %.17g, %s = %.17g: engine %.17g, text path %.17g\n",
                                     formula.text, formula.first, u, formula.second, v, e, t);
                        return false;
                    }
                }
    }
    // Along the rows, the same.
    for (const Formula& formula : kFormulas) {
        const bool xt = std::string(formula.second) == "t";
        FunctionOfXT fxt(formula.text, kConstants);
        FunctionOfXY fxy(formula.text, kConstants);
        TextFunction text(formula);
        double xs[kNodes], out[kNodes];
        for (int j = 1; j <= kNodes; ++j)
            xs[j - 1] = j * kStep;
        for (int s = 0; s < 3; ++s)
            for (int i = 1; i <= kNodes; ++i) {
                if (xt)
                    fxt.alongX(xs, kNodes, i * kStep, out);
                else
                    fxy.alongX(xs, kNodes, i * kStep, out);
                for (int j = 0; j < kNodes; ++j)
                    if (bitsOf(out[j]) != bitsOf(text(xs[j], i * kStep))) {
                        std::fprintf(stderr, "«%s» along a row at %s = %.17g: engine %.17g\n",
                                     formula.text, formula.first, xs[j], out[j]);
                        return false;
                    }
            }
    }
    return true;
}

void registerFormulas(const char* name, void (*method)(benchmark::State&, int))
{
    for (int k = 0; k < kFormulaCount; ++k)
        benchmark::RegisterBenchmark((std::string(name) + "/" + std::to_string(k)).c_str(), method, k);
}

}  // namespace

int main(int argc, char** argv)
{
    if (!engineAgreesWithTextPath()) {
        std::fprintf(stderr, "The engine no longer gives the text path's results: nothing measured\n");
        return 1;
    }
    registerFormulas("Engine", Engine);
    registerFormulas("EngineAlong", EngineAlong);
    registerFormulas("Textual", Textual);
#ifdef HAVE_MUPARSER
    registerFormulas("Muparser", Muparser);
#endif
#ifdef HAVE_FPARSER
    registerFormulas("Fparser", Fparser);
#endif
    registerFormulas("Native", Native);
    return bench::runInterleaved(argc, argv);
}
