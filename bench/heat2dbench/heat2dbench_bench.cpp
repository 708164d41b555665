// heat2dbench on the largest grid its window allows: 30 × 30 steps and 2000
// time steps (2001 layers of 31 × 31 values), f = exp(-t)*sin(x)*sin(y),
// ψ = sin(x)*sin(y), mixed conditions on every side; the exact solution is
// exp(-t)*sin(x)*sin(y).
//
//   BM_Solve/<method>      the solve with its log (goal: 400 ms)
//   BM_ErrorCurve/<kind>   the analytic solution compiled and the error curve
//                          of one section kind computed (goal: 100 ms)
// Both report peak_ratio: the most bytes held through operator new during
// one iteration beyond what was held before it, over the size of the stored
// solution (goal: 3).
//
// Run: heat2dbench_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "counting_allocator.h"
#include "function_of.h"
#include "parabolic_problem_2d.h"
#include "sections.h"
#include "splitting_methods.h"

namespace {

const std::string kLogPath = "/tmp/heat2dbench-bench-" + std::to_string(getpid()) + ".txt";

AlternativeDirectionsMethod alternatingDirections;
FractionalStepsMethod fractionalSteps;

Method* methodNumber(int m)
{
    if (m == 0)
        return &alternatingDirections;
    return &fractionalSteps;
}

// As the window builds it for the inputs above: a = b = 1, lx = ly = 1,
// α = β = 1 on every side, τ = 0.001.
ParabolicProblem2D largestProblem(Method* method)
{
    const std::string constants = bindingText({{"a", 1.0}, {"b", 1.0}});
    ParabolicProblem2D p;
    p.a = 1;
    p.b = 1;
    p.f = FunctionOfXYT("exp(-t)*sin(x)*sin(y)", constants);
    p.psi = FunctionOfXY("sin(x)*sin(y)", constants);
    p.alpha1 = 1;
    p.beta1 = 1;
    p.phi1 = FunctionOfYT("exp(-t)*sin(y)", constants);
    p.alpha2 = 1;
    p.beta2 = 1;
    p.phi2 = FunctionOfYT("exp(-t)*sin(y)*(cos(1)+sin(1))", constants);
    p.alpha3 = 1;
    p.beta3 = 1;
    p.phi3 = FunctionOfXT("exp(-t)*sin(x)", constants);
    p.alpha4 = 1;
    p.beta4 = 1;
    p.phi4 = FunctionOfXT("exp(-t)*sin(x)*(cos(1)+sin(1))", constants);
    p.setN1(31);
    p.setN2(31);
    p.setLx(1);
    p.setLy(1);
    p.K = 2001;
    p.tau = 0.001;
    p.setMethod(method);
    return p;
}

double solutionBytes(const ParabolicProblem2D& p)
{
    return static_cast<double>(p.K) * p.N1 * p.N2 * sizeof(double);
}

void BM_Solve(benchmark::State& state)
{
    Method* method = methodNumber(static_cast<int>(state.range(0)));
    double ratio = 0;
    for (auto _ : state) {
        ParabolicProblem2D p = largestProblem(method);
        const std::size_t before = counting::currentBytes();
        counting::resetPeak();
        p.solve(kLogPath.c_str());
        ratio = static_cast<double>(counting::peakBytes() - before) / solutionBytes(p);
        benchmark::DoNotOptimize(p.u.data());
    }
    state.counters["peak_ratio"] = ratio;
    unlink(kLogPath.c_str());
}
BENCHMARK(BM_Solve)->ArgName("method")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ErrorCurve(benchmark::State& state)
{
    static ParabolicProblem2D solved = [] {
        ParabolicProblem2D p = largestProblem(&alternatingDirections);
        p.solve(kLogPath.c_str());
        unlink(kLogPath.c_str());
        return p;
    }();
    const int kind = static_cast<int>(state.range(0));
    double ratio = 0;
    for (auto _ : state) {
        const std::size_t before = counting::currentBytes();
        counting::resetPeak();
        FunctionOfXYT U("exp(-t)*sin(x)*sin(y)", bindingText({{"a", solved.a}, {"b", solved.b}}));
        ErrorCurve curve = computeError(solved, kind, U);
        benchmark::DoNotOptimize(curve.error.data());
        ratio = static_cast<double>(counting::peakBytes() - before) / solutionBytes(solved);
    }
    state.counters["peak_ratio"] = ratio;
}
BENCHMARK(BM_ErrorCurve)->ArgName("kind")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
