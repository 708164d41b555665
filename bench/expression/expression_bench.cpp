// Evaluation of user formulas over a grid, as the solvers do it: the outer
// argument repeats along a row, the inner one changes with every call.
//   Engine     the argument adapters of the formula engine
//   Textual    the text path the engine must agree with bit for bit
//   Muparser   a well-known fast parser (no six-digit rounding at all)
//   Lambda     the formula compiled as C++, the lower bound

#include <cmath>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>
#ifdef HAVE_MUPARSER
#include <muParser.h>
#endif

#include "engine/function_of.h"
#include "textual_reference.h"

namespace {

struct Formula {
    const char* text;
    const char* muparserText;
    const char* first;   // argument names
    const char* second;
    std::function<double(double, double)> lambda;
};

const double kPi = 3.141592653589793;
const double kA = 0.5, kB = 0.25, kC = -1.0;
const std::string kConstants = bindingText({{"a", kA}, {"b", kB}, {"c", kC}});

const Formula kFormulas[] = {
    {"sin(2*pi*x)*exp(-4*pi^2*a*t)", "sin(2*pi*x)*exp(-4*pi^2*a*t)", "x", "t",
     [](double x, double t) { return std::sin(2 * kPi * x) * std::exp(-4 * kPi * kPi * kA * t); }},
    {"x^2+y^2", "x^2+y^2", "x", "y", [](double x, double y) { return x * x + y * y; }},
    {"exp(x)*cos(3.14159265*y)+1e-3*x*y", "exp(x)*cos(3.14159265*y)+1e-3*x*y", "x", "y",
     [](double x, double y) { return std::exp(x) * std::cos(3.14159265 * y) + 1e-3 * x * y; }},
    {"0", "0", "x", "y", [](double, double) { return 0.0; }},
    {"sin(x)*cos(y)", "sin(x)*cos(y)", "x", "y",
     [](double x, double y) { return std::sin(x) * std::cos(y); }},
};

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
void runSweeps(benchmark::State& state, F& f)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(sweep(f));
    state.SetItemsProcessed(state.iterations() * kNodes * kNodes);
}

class EngineFunction {
public:
    EngineFunction(const Formula& formula)
        : xt(std::string(formula.second) == "t"), fxt(formula.text, kConstants),
          fxy(formula.text, kConstants) {}
    double operator()(double u, double v) { return xt ? fxt(u, v) : fxy(u, v); }

private:
    bool xt;
    FunctionOfXT fxt;
    FunctionOfXY fxy;
};

void Engine(benchmark::State& state)
{
    EngineFunction f(kFormulas[state.range(0)]);
    runSweeps(state, f);
}

void Textual(benchmark::State& state)
{
    const Formula& formula = kFormulas[state.range(0)];
    const std::string format = std::string(formula.first) + " = %lg " + formula.second + " = %lg";
    TextualFunction2 f(formula.text, kConstants, format.c_str());
    runSweeps(state, f);
}

#ifdef HAVE_MUPARSER
void Muparser(benchmark::State& state)
{
    const Formula& formula = kFormulas[state.range(0)];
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
    runSweeps(state, f);
}
#endif

void Lambda(benchmark::State& state)
{
    auto f = kFormulas[state.range(0)].lambda;
    runSweeps(state, f);
}

void formulaArguments(benchmark::internal::Benchmark* b)
{
    for (int k = 0; k < static_cast<int>(std::size(kFormulas)); ++k)
        b->Arg(k);
}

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

}  // namespace

BENCHMARK(Engine)->Apply(formulaArguments);
BENCHMARK(Textual)->Apply(formulaArguments);
#ifdef HAVE_MUPARSER
BENCHMARK(Muparser)->Apply(formulaArguments);
#endif
BENCHMARK(Lambda)->Apply(formulaArguments);
BENCHMARK(EngineLaplaceWorkload)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

namespace {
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
}  // namespace
BENCHMARK(RoundNumerically);
BENCHMARK(RoundByText);
