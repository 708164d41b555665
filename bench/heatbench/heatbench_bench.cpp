// The largest grid the window allows (n = 50, K = 9999): solve with its log
// for every scheme and boundary approximation, and the evaluation of the
// analytic solution over all layers that the error curve needs.
//
//   heatbench_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <cstdio>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "approximations.h"
#include "parabolic_problem.h"
#include "schemes.h"
#include "time_layers.h"

namespace {

constexpr int kSteps = 50;
constexpr int kLayers = 9999;
constexpr double kTau = 0.0001;  // σ = 0.25 on h = 0.02: the explicit scheme is stable

const std::string& logPath()
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / "heatbench-bench-log.txt").string();
    return path;
}

struct Objects {
    ForwardFiniteDifference forward;
    BackwardFiniteDifference backward;
    TwoPointFirstOrder twoPointFirstOrder;
    ThreePointSecondOrder threePointSecondOrder;
    TwoPointSecondOrder twoPointSecondOrder;
};

// scheme: 0 explicit, 1 implicit, 2 Crank–Nicolson; approximation: 0 two-point
// first order, 1 three-point second order, 2 two-point second order.
void fill(ParabolicProblem& p, Objects& o, int scheme, int approximation)
{
    p.a = 1;
    const std::string constants = parabolicConstants(1, 0, 0);
    p.f = FunctionOfXT("sin(x)*exp(-t)", constants);
    p.psi = FunctionOfX("sin(x)", constants);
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
    Approximation* approximations[] = {&o.twoPointFirstOrder, &o.threePointSecondOrder,
                                       &o.twoPointSecondOrder};
    p.setApproximation(*approximations[approximation]);
    if (scheme == 0) {
        p.setMethod(o.forward);
    } else {
        o.backward.setTheta(scheme == 1 ? 1 : 0.5);
        p.setMethod(o.backward);
    }
}

void Solve(benchmark::State& state)
{
    Objects objects;
    for (auto _ : state) {
        ParabolicProblem p;
        fill(p, objects, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        p.solve(logPath().c_str());
        benchmark::DoNotOptimize(p.u.back().data());
    }
    std::remove(logPath().c_str());
}
BENCHMARK(Solve)
    ->ArgNames({"scheme", "approximation"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

void ErrorCurve(benchmark::State& state)
{
    Objects objects;
    ParabolicProblem p;
    fill(p, objects, 1, 0);
    p.solve(logPath().c_str());
    std::remove(logPath().c_str());
    for (auto _ : state) {
        FunctionOfXT U("sin(x)*exp(-t)", parabolicConstants(p.a, p.b, p.c));
        const CurvePoints e = maxErrorByLayer(U, p.u, p.nodeCount, p.h, p.tau);
        benchmark::DoNotOptimize(e.y.data());
    }
}
BENCHMARK(ErrorCurve)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
