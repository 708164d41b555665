// heat2dbench on the largest grid its window allows: 30 × 30 steps and 2000
// time steps (2001 layers of 31 × 31 values), f = exp(-t)*sin(x)*sin(y),
// ψ = sin(x)*sin(y), mixed conditions on every side; the exact solution is
// exp(-t)*sin(x)*sin(y).
//
//   BM_Solve/<method>      the solve with its log (goal: 400 ms)
//   BM_LogFloor            the floor of BM_Solve and of the click: the same
//                          1.9 million values of the stored solution formatted
//                          and written alone, layer by layer, through the log
//                          writer (the click's goal: at most 2× this)
//   BM_ErrorCurve/<kind>   the analytic solution compiled and the error curve
//                          of one section kind computed (goal: 100 ms)
//   BM_WindowCalculation/<method>  the window's whole calculation through
//                          its "Расчет" button: inputs read, solve with log,
//                          sections and error curve drawn, the success box
//                          shown and closed (goal: at most 0.5× the same
//                          benchmark built on commit 2019426, and at most 2×
//                          BM_LogFloor)
//   BM_WindowKind/<kind>   a kind button of the result page: the three
//                          sections and the error curve of that kind drawn
// method 0 is alternating directions, 1 fractional steps; kind 0 is
// "Срез по xy", 1 "Срез по xt", 2 "Срез по yt".
// All report peak_ratio: the most bytes held through operator new during one
// iteration beyond what was held before it, over the size of the stored
// solution (goal: 3).
//
// Run: heat2dbench_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// Before and after: this file built on both commits, both binaries started at
// once on one core (taskset -c N) with --benchmark_enable_random_interleaving=true
// and --benchmark_repetitions=7 (a build older than the interleaved default
// needs both), each in a working directory of its own; compare the medians of
// the CPU times. A build of 2019426 has all of them but BM_LogFloor.
//
// Where the click goes: the solve evaluates f along one line of nodes per
// system (two per node and step), the error curve U along every row of every
// layer, and the log formats every value; the sweeps of both directions are
// worked out once per calculation.

#include <cstdio>
#include <memory>
#include <string>

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "counting_allocator.h"
#include "engine/function_of.h"
#include "log/log_file.h"
#include "parabolic_problem_2d.h"
#include "sections.h"
#include "splitting_methods.h"
#include "widget.h"
#include "interleaved_main.h"

namespace {

const char* const kLogPath = "heat2dbench-bench-log.txt";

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
        p.solve(kLogPath);
        ratio = static_cast<double>(counting::peakBytes() - before) / solutionBytes(p);
        benchmark::DoNotOptimize(p.u.data());
    }
    state.counters["peak_ratio"] = ratio;
    unlink(kLogPath);
}
BENCHMARK(BM_Solve)->ArgName("method")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

const ParabolicProblem2D& solvedLargest()
{
    static const ParabolicProblem2D solved = [] {
        ParabolicProblem2D p = largestProblem(&alternatingDirections);
        p.solve(kLogPath);
        unlink(kLogPath);
        return p;
    }();
    return solved;
}

void BM_LogFloor(benchmark::State& state)
{
    const ParabolicProblem2D& solved = solvedLargest();
    for (auto _ : state) {
        LogFile log(kLogPath);
        for (const Layer& layer : solved.u) {
            for (int i = 0; i < solved.N1; ++i)
                log.writeRow(layer[i], static_cast<std::size_t>(solved.N2));
            log.lineEnd();
        }
        log.close();
    }
    unlink(kLogPath);
}
BENCHMARK(BM_LogFloor)->Unit(benchmark::kMillisecond);

void BM_ErrorCurve(benchmark::State& state)
{
    const ParabolicProblem2D& solved = solvedLargest();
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

// The window with the inputs above; the boxes it opens are closed at once.
class Window {
public:
    Window()
    {
        auto set = [&](const char* name, double v) {
            widget.findChild<QDoubleSpinBox*>(QString::fromLatin1(name))->setValue(v);
        };
        auto text = [&](const char* name, const char* formula) {
            widget.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(formula);
        };
        for (const char* name :
             {"alpha1", "beta1", "alpha2", "beta2", "alpha3", "beta3", "alpha4", "beta4"})
            set(name, 1);
        widget.findChild<QSpinBox*>(QStringLiteral("grid_nx"))->setValue(30);
        widget.findChild<QSpinBox*>(QStringLiteral("grid_ny"))->setValue(30);
        widget.findChild<QSpinBox*>(QStringLiteral("grid_K"))->setValue(2000);
        set("grid_tau", 0.001);
        text("eq_f", "exp(-t)*sin(x)*sin(y)");
        text("psi", "sin(x)*sin(y)");
        text("phi1", "exp(-t)*sin(y)");
        text("phi2", "exp(-t)*sin(y)*(cos(1)+sin(1))");
        text("phi3", "exp(-t)*sin(x)");
        text("phi4", "exp(-t)*sin(x)*(cos(1)+sin(1))");
        text("solution", "exp(-t)*sin(x)*sin(y)");
        QObject::connect(&closer, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w))
                    if (box->isVisible())
                        box->accept();
        });
        closer.start(1);
    }

    void click(const char* name)
    {
        widget.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
    }

    Widget widget{nullptr};

private:
    QTimer closer;
};

const char* const kMethodButtons[2] = {"method_alternative_directions", "method_fractional_steps"};
const char* const kKindButtons[3] = {"plot_xy", "plot_xt", "plot_yt"};
const double kStoredSolutionBytes = 2001.0 * 31 * 31 * sizeof(double);

// A fresh window for every iteration, so that no solution of an earlier
// calculation is held when the peak is taken.
void BM_WindowCalculation(benchmark::State& state)
{
    double ratio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = std::make_unique<Window>();
        window->click(kMethodButtons[state.range(0)]);
        const std::size_t before = counting::currentBytes();
        counting::resetPeak();
        state.ResumeTiming();
        window->click("calcButton");
        state.PauseTiming();
        ratio = static_cast<double>(counting::peakBytes() - before) / kStoredSolutionBytes;
        window.reset();
        state.ResumeTiming();
    }
    state.counters["peak_ratio"] = ratio;
}
BENCHMARK(BM_WindowCalculation)
    ->ArgName("method")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_WindowKind(benchmark::State& state)
{
    static std::unique_ptr<Window> window;
    if (!window) {
        window = std::make_unique<Window>();
        window->click("calcButton");
    }
    const char* button = kKindButtons[state.range(0)];
    double ratio = 0;
    for (auto _ : state) {
        const std::size_t before = counting::currentBytes();
        counting::resetPeak();
        window->click(button);
        ratio = static_cast<double>(counting::peakBytes() - before) / kStoredSolutionBytes;
    }
    state.counters["peak_ratio"] = ratio;
}
BENCHMARK(BM_WindowKind)->ArgName("kind")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The window writes its log into the working directory.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/heat2dbench-bench-XXXXXX"));
    if (!dir.isValid() || chdir(dir.path().toLocal8Bit().constData()) != 0)
        return 2;
    bench::initializeInterleaved(&argc, &argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (chdir(QDir::tempPath().toLocal8Bit().constData()) != 0)
        return 2;
    return 0;
}
