// Whole solves of the elliptic problem, log included, on one core:
//   Converging30         30 × 30 steps, f = sin(x)*cos(y), Robin conditions
//                        (αk = ∓1, βk = 1) whose exact solution is
//                        0.5·sin(x)·cos(y); Seidel converges.
//   Converging30Liebmann the same with αk = ∓0.01, which Liebmann settles.
//   Limit30              the data of Converging30 by Liebmann, which runs into
//                        the limit of 3888 sweeps (3890 sweeps, then
//                        MaxItersCountAchieved).
//   Limit30Seidel        the same by Seidel with αk = ∓3, which also runs into
//                        the limit: with Limit30 the worst click of the window.
//                        Both evaluate f and φ1 … φ4 once per node, on the
//                        first sweep.
//   Never2x2       2 × 2 steps, Neumann conditions that no solution satisfies
//                  (875000 + 2 sweeps, then MaxItersCountAchieved).
//   SourceSweep    the formula alone: f at the 29 × 29 inner nodes of one
//                  sweep, the share of the engine in a sweep.

#include <cstdio>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "errors/exception.h"
#include "engine/number_format.h"
#include "problem_setup.h"
#include "interleaved_main.h"

namespace {

// The log goes into the temporary directory, never where the bench runs.
const std::string& logPath()
{
    static const std::string path =
        (std::filesystem::temp_directory_path() / "laplacebench-bench-log.txt").string();
    return path;
}

// Robin conditions αk = ∓alpha, βk = 1 on every side, or Neumann ones
// (βk = 0) with zero data, which contradict the source.
EllipticProblem makeProblem(int steps, bool neumann, double alpha = 1)
{
    ProblemSetup s;
    s.f = "sin(x)*cos(y)";
    s.alpha = {-alpha, alpha, -alpha, alpha};
    if (neumann) {
        s.beta = {0, 0, 0, 0};
    } else {
        const std::string a = formatLg(alpha);
        s.phi = {"-" + a + "*0.5*cos(y)", a + "*0.5*cos(1)*cos(y) + 0.5*sin(1)*cos(y)",
                 "0.5*sin(x)", "-" + a + "*0.5*sin(x)*sin(1) + 0.5*sin(x)*cos(1)"};
    }
    s.stepsX = steps;
    s.stepsY = steps;
    return s.build();
}

template <class M>
void solveCase(benchmark::State& state, int steps, bool neumann, bool expectLimit,
               double alpha = 1)
{
    Counting<M> method;
    for (auto _ : state) {
        state.PauseTiming();
        EllipticProblem p = makeProblem(steps, neumann, alpha);
        method.sweeps = 0;
        p.setMethod(&method);
        state.ResumeTiming();
        bool limit = false;
        try {
            p.solve(logPath().c_str());
        } catch (const MaxItersCountAchieved&) {
            limit = true;
        }
        if (limit != expectLimit) {
            state.SkipWithError("unexpected end of the iteration");
            break;
        }
        benchmark::DoNotOptimize(p.u.data());
    }
    state.counters["sweeps"] = static_cast<double>(method.sweeps);
    std::remove(logPath().c_str());
}

void Converging30(benchmark::State& state) { solveCase<SeidelMethod>(state, 30, false, false); }
void Converging30Liebmann(benchmark::State& state)
{
    solveCase<LiebmannMethod>(state, 30, false, false, 0.01);
}
void Limit30(benchmark::State& state) { solveCase<LiebmannMethod>(state, 30, false, true); }
void Never2x2(benchmark::State& state) { solveCase<SeidelMethod>(state, 2, true, true); }
void Limit30Seidel(benchmark::State& state) { solveCase<SeidelMethod>(state, 30, false, true, 3); }

void SourceSweep(benchmark::State& state)
{
    EllipticProblem p = makeProblem(30, false);
    for (auto _ : state) {
        double sum = 0;
        for (int i = 1; i < 30; ++i)
            for (int j = 1; j < 30; ++j)
                sum += p.f(i * p.hx, j * p.hy);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 29 * 29);
}

}  // namespace

BENCHMARK(Converging30)->Unit(benchmark::kMillisecond);
BENCHMARK(Converging30Liebmann)->Unit(benchmark::kMillisecond);
BENCHMARK(Limit30)->Unit(benchmark::kMillisecond);
BENCHMARK(Limit30Seidel)->Unit(benchmark::kMillisecond);
BENCHMARK(Never2x2)->Unit(benchmark::kMillisecond);
BENCHMARK(SourceSweep)->Unit(benchmark::kMicrosecond);

TARVOLEN_BENCHMARK_MAIN()
