// The largest grid the window allows (n = 50, K = 9999): solve with its log
// for every scheme and boundary approximation, the evaluation of the
// analytic solution over all layers that the error curve needs, the click
// (Click: the solve with its log, then U compiled and the error curve over
// all layers, as the window's "Расчет" computes them), and the floor of the
// log (LogFloor): the same 510000 values of a solution formatted and written
// alone, layer by layer, through the log writer. The goal of a click is at
// most 2× that floor.
//
// Where the click goes: the log's formatting and writing (the floor), the
// sweep of each implicit layer (a chain of divisions, each waiting for the
// one before; the matrix is factored once per calculation, and the
// right-hand sides are made beside the chain), f along the interior nodes
// of every layer and U along every layer, and the layers' storage.
//
//   heatbench_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Before and after: this file built on both commits, both binaries started
// at once on one core (taskset -c N); compare the medians of the CPU times.
// A build without Click: its Solve plus its ErrorCurve.

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "evolution/time_layers.h"
#include "log/log_file.h"
#include "parabolic_setup.h"
#include "interleaved_main.h"

namespace {

constexpr int kSteps = 50;
constexpr int kLayers = 9999;
constexpr double kTau = 0.0001;  // σ = 0.25 on h = 0.02: the explicit scheme is stable

const std::string& logPath()
{
    // Two builds measured at once write logs of their own.
    static const std::string path =
        (std::filesystem::temp_directory_path() /
         ("heatbench-bench-log-" + std::to_string(getpid()) + ".txt"))
            .string();
    return path;
}

const double kThetas[] = {kExplicit, kImplicit, kCrankNicolson};
const int kApproximations[] = {21, 32, 22};

// scheme: 0 explicit, 1 implicit, 2 Crank–Nicolson; approximation: 0 two-point
// first order, 1 three-point second order, 2 two-point second order.
void fill(ParabolicProblem& p, SchemeObjects& o, int scheme, int approximation)
{
    fillProblem(p, 1, 0, 0, "sin(x)*exp(-t)", "sin(x)", {0, 1, "exp(-t)", 1, 1, "0"}, 1, kSteps,
                kLayers, kTau);
    p.setApproximation(o.approximation(kApproximations[approximation]));
    p.setMethod(o.scheme(kThetas[scheme]));
}

// The error curve over all layers of a solution, as the result page draws it.
CurvePoints errorCurve(ParabolicProblem& p)
{
    FunctionOfXT U("sin(x)*exp(-t)", parabolicConstants(p.a, p.b, p.c));
    return maxErrorByLayer(U, p.u, p.nodeCount, p.h, p.tau);
}

// The solve with its log, and for a click the error curve after it.
void solveAndShow(benchmark::State& state, bool click)
{
    SchemeObjects objects;
    for (auto _ : state) {
        ParabolicProblem p;
        fill(p, objects, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        p.solve(logPath().c_str());
        benchmark::DoNotOptimize(p.u.back().data());
        if (click)
            benchmark::DoNotOptimize(errorCurve(p).y.data());
    }
    std::remove(logPath().c_str());
}

void Solve(benchmark::State& state) { solveAndShow(state, false); }
BENCHMARK(Solve)
    ->ArgNames({"scheme", "approximation"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

void ErrorCurve(benchmark::State& state)
{
    SchemeObjects objects;
    ParabolicProblem p;
    fill(p, objects, 1, 0);
    p.solve(logPath().c_str());
    std::remove(logPath().c_str());
    for (auto _ : state)
        benchmark::DoNotOptimize(errorCurve(p).y.data());
}
BENCHMARK(ErrorCurve)->Unit(benchmark::kMillisecond);

void Click(benchmark::State& state) { solveAndShow(state, true); }
BENCHMARK(Click)
    ->ArgNames({"scheme", "approximation"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

void LogFloor(benchmark::State& state)
{
    SchemeObjects objects;
    ParabolicProblem p;
    fill(p, objects, 1, 0);
    p.solve(logPath().c_str());
    for (auto _ : state) {
        LogFile log(logPath().c_str());
        for (const Layer& layer : p.u)
            log.writeRow(layer);
        log.close();
    }
    std::remove(logPath().c_str());
}
BENCHMARK(LogFloor)->Unit(benchmark::kMillisecond);

}  // namespace

TARVOLEN_BENCHMARK_MAIN()
