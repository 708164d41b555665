// The largest grid the window allows (n = 50, K = 9999): solve with its log
// for the cross and the implicit scheme, every boundary approximation and
// both initial approximations.
//
//   wavebench_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <cstdio>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "approximations.h"
#include "hyperbolic_problem.h"
#include "schemes.h"

namespace {

constexpr int kSteps = 50;
constexpr int kLayers = 9999;
constexpr double kTau = 0.001;  // σ = 0.05 on h = 0.02: the cross scheme is stable

const std::string& logPath()
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / "wavebench-bench-log.txt").string();
    return path;
}

struct Objects {
    ForwardFiniteDifference forward;
    BackwardFiniteDifference backward;
    TwoPointFirstOrder twoPointFirstOrder;
    ThreePointSecondOrder threePointSecondOrder;
    TwoPointSecondOrder twoPointSecondOrder;
    FirstOrder firstOrder;
    SecondOrder secondOrder;
};

// scheme: 0 cross, 1 implicit; approximation: 0 two-point first order,
// 1 three-point second order, 2 two-point second order; initial: 1 or 2.
void fill(HyperbolicProblem& p, Objects& o, int scheme, int approximation, int initial)
{
    p.a = 1;
    const std::string constants = hyperbolicConstants(1, 0, 0, 0);
    p.f = FunctionOfXT("sin(x)*exp(-t)", constants);
    p.psi1 = FunctionOfX("sin(x)", constants);
    p.psi2 = FunctionOfX("0", constants);
    p.psi1d = FunctionOfX("0", constants);
    p.psi1dd = FunctionOfX("-sin(x)", constants);
    p.alpha = 0;
    p.beta = 1;
    p.phi0 = FunctionOfT("exp(-t)", constants);
    p.gamma = 1;
    p.delta = 1;
    p.phiL = FunctionOfT("0", constants);
    p.setLayerCount(kLayers + 1);
    p.setNodeCount(kSteps + 1);
    p.setLength(1);
    p.setTau(kTau);
    if (scheme == 0)
        p.setMethod(o.forward);
    else
        p.setMethod(o.backward);
    Approximation* approximations[] = {&o.twoPointFirstOrder, &o.threePointSecondOrder,
                                       &o.twoPointSecondOrder};
    p.setApproximation(*approximations[approximation]);
    if (initial == 1)
        p.setInitApproximation(o.firstOrder);
    else
        p.setInitApproximation(o.secondOrder);
}

void Solve(benchmark::State& state)
{
    Objects objects;
    for (auto _ : state) {
        HyperbolicProblem p;
        fill(p, objects, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
             static_cast<int>(state.range(2)));
        p.solve(logPath().c_str());
        benchmark::DoNotOptimize(p.u.back().data());
    }
    std::remove(logPath().c_str());
}
BENCHMARK(Solve)
    ->ArgNames({"scheme", "approximation", "initial"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}, {1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
