// The calculations of approxbench with their trace written to a log file, as
// the program writes it: the longest integration the window allows (h = 0.01
// over [-99.9999, 99.9999], both rules' worst case) and the tabulated tasks.

#include <cstdio>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "cubic_spline.h"
#include "differentiation.h"
#include "engine/function_of.h"
#include "integration.h"
#include "interpolation.h"
#include "least_squares.h"
#include "interleaved_main.h"

namespace {

const Points kFive{{-2, 1}, {-0.5, 0.3}, {0.25, -1}, {1, 2}, {3.5, 0.7}};
const Points kSix{{-2, 1}, {-0.5, 0.3}, {0.25, -1}, {1, 2}, {3.5, 0.7}, {4, 4}};

void integrateLongest(benchmark::State& state, double (*rule)(FunctionOfX&, double, double, double))
{
    FunctionOfX f("sin(2*pi*x)*exp(-x^2/1000)");
    for (auto _ : state)
        benchmark::DoNotOptimize(rule(f, -99.9999, 99.9999, 0.01));
}

void BM_Rectangles(benchmark::State& state) { integrateLongest(state, integrateRectangles); }
void BM_Simpson(benchmark::State& state) { integrateLongest(state, integrateSimpson); }

void BM_Interpolation(benchmark::State& state)
{
    for (auto _ : state) {
        LagrangePolynomial l(kSix);
        NewtonPolynomial n(kSix);
        benchmark::DoNotOptimize(l.text().size() + n.text().size() + n.toPolynomial().size());
    }
}

void BM_Spline(benchmark::State& state)
{
    for (auto _ : state) {
        CubicSpline s(kFive);
        benchmark::DoNotOptimize(s.text().size());
    }
}

void BM_LeastSquares(benchmark::State& state)
{
    for (auto _ : state) {
        LeastSquaresPolynomial p1(kSix, 1), p2(kSix, 2);
        benchmark::DoNotOptimize(p1.sumOfSquaredErrors() + p2.sumOfSquaredErrors());
    }
}

void BM_Derivatives(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(value(derivatives(kFive).second, 0.5));
}

BENCHMARK(BM_Rectangles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Simpson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Interpolation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Spline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeastSquares)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Derivatives)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // The trace goes where approxbench sends it, standard error, here into a
    // file of its own in the temporary directory, removed at the end: a run
    // writes hundreds of megabytes of it.
    std::string logPath =
        (std::filesystem::temp_directory_path() / "approxbench-bench-log-XXXXXX").string();
    const int log = mkstemp(logPath.data());
    if (log < 0)
        return 1;
    if (dup2(log, STDERR_FILENO) < 0) {
        std::remove(logPath.c_str());
        return 1;
    }
    close(log);
    bench::initializeInterleaved(&argc, &argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::remove(logPath.c_str());
    return 0;
}
