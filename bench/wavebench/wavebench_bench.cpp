// The largest grid the window allows (n = 50, K = 9999): solve with its log
// for the cross and the implicit scheme, every boundary approximation and
// both initial approximations, and the floor of the log (LogFloor): the same
// 510000 values of a solution formatted and written alone, layer by layer,
// through the log writer. The goal of a click is at most 2× that floor.
//
//   wavebench_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <cstdio>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "hyperbolic_setup.h"
#include "log/log_file.h"
#include "interleaved_main.h"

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

// scheme: 0 cross, 1 implicit; approximation: 0 two-point first order,
// 1 three-point second order, 2 two-point second order; initial: 1 or 2.
void Solve(benchmark::State& state)
{
    SchemeObjects objects;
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
