#pragma once

// The points the two-dimensional programs compute for their result page: a
// section of the solution, the analytic solution beside the numerical one,
// and the error curve over the same coordinate.

#include <vector>

struct SectionCurves {
    std::vector<double> abscissa;
    std::vector<double> analytic;
    std::vector<double> numerical;
};

struct ErrorCurve {
    std::vector<double> abscissa;
    std::vector<double> error;
};
