#pragma once

// One calculation of approxbench: the task and its inputs as the window reads
// them, and what the result page shows. solve writes the task's trace to
// standard error, from "… task begin." to "… task end.", and throws the
// older generation's errors; the window only reads, shows and reports.

#include <optional>
#include <string>
#include <vector>

#include "integration.h"
#include "point.h"

enum class ApproximationTask { Interpolation, Spline, LeastSquares, Differentiation, Integration };

struct ApproximationParameters {
    ApproximationTask task = ApproximationTask::Interpolation;
    QuadratureRule rule = QuadratureRule::Rectangles;
    std::string formula;        // f(x), for interpolation and integration
    std::vector<double> nodeX;  // the table's rows, in its order
    std::vector<double> nodeY;  // empty where f gives the values
    double x1 = 0;              // X*, or the lower limit
    double x2 = 0;
    double h1 = 0.5;
    double h2 = 0.25;
};

// A curve of the plot, sampled at the abscissas of its drawing.
struct SampledCurve {
    const char* title;
    std::vector<double> y;
};

struct ApproximationResult {
    // res1 and res2: a polynomial's text, or, where it has one, a value.
    std::string text1, text2;
    std::optional<double> value1, value2;
    // eps1 and eps2, where the task has them.
    std::optional<double> error1, error2;
    // Integration with two equal steps has no estimate: eps1 stays empty.
    bool estimateNeedsTwoSteps = false;
    // The drawing (none for integration): the sorted nodes and the curves
    // at the abscissas x.
    bool drawn = false;
    Points nodes;
    std::vector<double> x;
    std::vector<SampledCurve> curves;
};

// The curves of a drawing could not be given their samples: the window shows
// "Недостаточно памяти" and the process ends.
class DrawingMemoryExhausted {};

// The number of samples of each drawn curve.
constexpr int kCurveSamples = 100;

// Fills the result as far as the calculation gets: a failure leaves what
// was found before it, and the window shows that with the error (the
// spline's pieces when its value at X* is undefined).
void solve(const ApproximationParameters& parameters, ApproximationResult& result);
