// Whole solves of the elliptic problem, log included, on one core:
//   Converging30   30 × 30 steps, f = sin(x)*cos(y), mixed conditions whose
//                  exact solution is 0.5·sin(x)·cos(y); Seidel converges.
//   Limit30        the same data by Liebmann, which runs into the limit of
//                  3888 sweeps (3890 sweeps, then MaxItersCountAchieved).
//   Never2x2       2 × 2 steps, Neumann conditions that no solution satisfies
//                  (875000 + 2 sweeps, then MaxItersCountAchieved).
//   SourceSweep    the formula alone: f at the 29 × 29 inner nodes of one
//                  sweep, the share of the engine in a sweep.

#include <cstdio>
#include <string>

#include <benchmark/benchmark.h>

#include "elliptic_problem.h"
#include "exception.h"
#include "methods.h"

namespace {

const char* const kLogPath = "bench_laplacebench.log";

// Robin conditions αk = ∓1, βk = 1 on every side, or Neumann ones (βk = 0)
// with zero data, which contradict the source.
EllipticProblem makeProblem(int steps, bool neumann)
{
    EllipticProblem p;
    const std::string constants = bindingText({{"bx", 0.0}, {"by", 0.0}, {"c", 0.0}});
    const double beta = neumann ? 0.0 : 1.0;
    p.f = FunctionOfXY("sin(x)*cos(y)", constants);
    p.alpha1 = -1;
    p.beta1 = beta;
    p.alpha2 = 1;
    p.beta2 = beta;
    p.alpha3 = -1;
    p.beta3 = beta;
    p.alpha4 = 1;
    p.beta4 = beta;
    if (!neumann) {
        p.phi1 = FunctionOfY("-0.5*cos(y)", constants);
        p.phi2 = FunctionOfY("0.5*cos(1)*cos(y) + 0.5*sin(1)*cos(y)", constants);
        p.phi3 = FunctionOfX("0.5*sin(x)", constants);
        p.phi4 = FunctionOfX("-0.5*sin(x)*sin(1) + 0.5*sin(x)*cos(1)", constants);
    }
    p.setN1(steps + 1);
    p.setN2(steps + 1);
    p.setLx(1.0);
    p.setLy(1.0);
    p.omega = 1.0;
    p.eps = 1e-5;
    return p;
}

template <class M>
void solveCase(benchmark::State& state, int steps, bool neumann, bool expectLimit)
{
    M method;
    for (auto _ : state) {
        state.PauseTiming();
        EllipticProblem p = makeProblem(steps, neumann);
        p.setMethod(&method);
        state.ResumeTiming();
        bool limit = false;
        try {
            p.solve(kLogPath);
        } catch (const MaxItersCountAchieved&) {
            limit = true;
        }
        if (limit != expectLimit) {
            state.SkipWithError("unexpected end of the iteration");
            break;
        }
        benchmark::DoNotOptimize(p.u.data());
    }
    std::remove(kLogPath);
}

void Converging30(benchmark::State& state) { solveCase<SeidelMethod>(state, 30, false, false); }
void Limit30(benchmark::State& state) { solveCase<LiebmannMethod>(state, 30, false, true); }
void Never2x2(benchmark::State& state) { solveCase<SeidelMethod>(state, 2, true, true); }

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
BENCHMARK(Limit30)->Unit(benchmark::kMillisecond);
BENCHMARK(Never2x2)->Unit(benchmark::kMillisecond);
BENCHMARK(SourceSweep)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
