// The window's largest grid: [−99.99; 99.99] with h = 0.01, run with h and
// 2h as the window runs every method, for p = 0.01, q = 1, f = sin(x).
// Targets on one core: finite differences at most 50 ms and 50 MB, shooting
// at most 200 ms, each Cauchy method at most 50 ms.
//
// Peak heap: every allocation of the process goes through the operators
// below, which keep the bytes in use and their largest value since the last
// reset.

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

#include <benchmark/benchmark.h>

#include "dsolver.h"
#include "interleaved_main.h"

namespace {
std::atomic<std::size_t> heapInUse{0};
std::atomic<std::size_t> heapPeak{0};

void* allocate(std::size_t size)
{
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    const std::size_t now = heapInUse += malloc_usable_size(p);
    std::size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void release(void* p) noexcept
{
    if (!p)
        return;
    heapInUse -= malloc_usable_size(p);
    std::free(p);
}
}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }

namespace {

constexpr double a = -99.99;
constexpr double b = 99.99;
constexpr double h = 0.01;
const char* const P = "0.01";
const char* const Q = "1";
const char* const F0 = "sin(x)";

std::string cauchyFormula()
{
    return std::string("-(") + P + ")*z-(" + Q + ")*y-(" + F0 + ")";
}

// Bytes above what was in use when the measurement began, in MB.
class PeakHeap {
public:
    PeakHeap() : base(heapInUse.load()) { heapPeak = base; }
    double megabytes() const { return static_cast<double>(heapPeak.load() - base) / 1e6; }

private:
    std::size_t base;
};

template <class Run>
void measure(benchmark::State& state, Run run)
{
    double peak = 0;
    std::size_t nodes = 0;
    for (auto _ : state) {
        PeakHeap heap;
        const Vector estimate = run();
        nodes = estimate.size();
        benchmark::DoNotOptimize(estimate.data());
        peak = std::max(peak, heap.megabytes());
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.counters["peak_heap_MB"] = peak;
}

using Solve = Vector (*)(OdeSystem, const Vector&, double, double, double);

template <Solve solve, int order>
void cauchy(benchmark::State& state)
{
    const OdeSystem F(cauchyFormula());
    const Vector initial{1, 0};
    measure(state, [&] {
        const Vector u = solve(F, initial, a, b, h);
        const Vector v = solve(F, initial, a, b, 2 * h);
        return rungeRombergEstimate(u, v, h, 2 * h, order);
    });
}

void euler(benchmark::State& state) { cauchy<eulerSolve, 1>(state); }
void rungeKutta(benchmark::State& state) { cauchy<rungeKuttaSolve, 4>(state); }
void adams(benchmark::State& state) { cauchy<adamsSolve, 4>(state); }

// α = 1, β = 0, y0 = 0; δ = 1, γ = 0, y1 = 1, ε = 1e-4, as the window
// composes them.
void shooting(benchmark::State& state)
{
    const OdeSystem F("(" + cauchyFormula() + ")/(1)");
    const FunctionOfX g("0");
    const FunctionOfYZ phi("1*y+(0)*z-(1)");
    measure(state, [&] {
        const Vector u = shootingSolve(F, g, phi, a, b, h, 1e-4, true);
        const Vector v = shootingSolve(F, g, phi, a, b, 2 * h, 1e-4, true);
        return rungeRombergEstimate(u, v, h, 2 * h, 4);
    });
}

void finiteDifferences(benchmark::State& state)
{
    const FunctionOfX r("1"), p(P), q(Q), m(std::string("-(") + F0 + ")");
    measure(state, [&] {
        const Vector u = finiteDifferenceSolve(r, p, q, m, 1, 0, 0, 1, 0, 1, a, b, h);
        const Vector v = finiteDifferenceSolve(r, p, q, m, 1, 0, 0, 1, 0, 1, a, b, 2 * h);
        return rungeRombergEstimate(u, v, h, 2 * h, 2);
    });
}

}  // namespace

BENCHMARK(euler)->Unit(benchmark::kMillisecond);
BENCHMARK(rungeKutta)->Unit(benchmark::kMillisecond);
BENCHMARK(adams)->Unit(benchmark::kMillisecond);
BENCHMARK(shooting)->Unit(benchmark::kMillisecond);
BENCHMARK(finiteDifferences)->Unit(benchmark::kMillisecond);

TARVOLEN_BENCHMARK_MAIN()
