// The largest grid the window allows (n = 50, K = 9999): solve with its log
// for the cross and the implicit scheme, every boundary approximation and
// both initial approximations, the click (Click: the solve with its log,
// then U compiled and the error curve over all layers, as the window's
// "Расчет" computes them), and the floor of the log (LogFloor): the same
// 510000 values of a solution formatted and written alone, layer by layer,
// through the log writer. The goal of a click is at most 2× that floor.
//
// Where the click goes: the log's formatting and writing (the floor), the
// sweep of each implicit layer (a chain of divisions, each waiting for the
// one before; the matrix is factored once per calculation, and the
// right-hand sides are made beside the chain), f along the interior nodes
// of every layer and U along every layer, the copies of the three working
// layers and the layers' storage.
//
//   wavebench_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// Before and after: this file built on both commits, both binaries started
// at once on one core (taskset -c N); compare the medians of the CPU times.

#include <cstdio>
#include <filesystem>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "evolution/time_layers.h"
#include "hyperbolic_setup.h"
#include "log/log_file.h"
#include "interleaved_main.h"

namespace {

constexpr int kSteps = 50;
constexpr int kLayers = 9999;
constexpr double kTau = 0.001;  // σ = 0.05 on h = 0.02: the cross scheme is stable

const std::string& logPath()
{
    // Two builds measured at once write logs of their own.
    static const std::string path =
        (std::filesystem::temp_directory_path() /
         ("wavebench-bench-log-" + std::to_string(getpid()) + ".txt"))
            .string();
    return path;
}

const Scheme kSchemes[] = {Scheme::cross, Scheme::implicit};
const Boundary kBoundaries[] = {Boundary::twoPointFirst, Boundary::threePointSecond,
                                Boundary::twoPointSecond};

void fill(HyperbolicProblem& p, SchemeObjects& objects, int scheme, int approximation,
          int initial)
{
    fillProblem(p, {1, 0, 0, 0}, "sin(x)*exp(-t)", {"sin(x)", "0", "0", "-sin(x)"},
                {0, 1, "exp(-t)", 1, 1, "0"}, 1, kSteps, kLayers, kTau);
    objects.attach(p, kSchemes[scheme], kBoundaries[approximation],
                   initial == 1 ? Initial::first : Initial::second);
}

// The solve with its log, and for a click U compiled and the error curve over
// all layers after it, as the result page draws it. scheme: 0 cross,
// 1 implicit; approximation: 0 two-point first order, 1 three-point second
// order, 2 two-point second order; initial: 1 or 2.
void solveAndShow(benchmark::State& state, bool click)
{
    SchemeObjects objects;
    for (auto _ : state) {
        HyperbolicProblem p;
        fill(p, objects, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
             static_cast<int>(state.range(2)));
        p.solve(logPath().c_str());
        benchmark::DoNotOptimize(p.u.back().data());
        if (click) {
            FunctionOfXT U("sin(x)*exp(-t)", hyperbolicConstants(p.a, p.b, p.c, p.e));
            const CurvePoints e = maxErrorByLayer(U, p.u, p.nodeCount, p.h, p.tau);
            benchmark::DoNotOptimize(e.y.data());
        }
    }
    std::remove(logPath().c_str());
}

void Solve(benchmark::State& state) { solveAndShow(state, false); }
void Click(benchmark::State& state) { solveAndShow(state, true); }
BENCHMARK(Solve)
    ->ArgNames({"scheme", "approximation", "initial"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}, {1, 2}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Click)
    ->ArgNames({"scheme", "approximation", "initial"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}, {1, 2}})
    ->Unit(benchmark::kMillisecond);

void LogFloor(benchmark::State& state)
{
    SchemeObjects objects;
    HyperbolicProblem p;
    fill(p, objects, 0, 0, 1);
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
