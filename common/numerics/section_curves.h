#pragma once

// The points the two-dimensional programs compute for their result page: a
// section of the solution, the analytic solution beside the numerical one,
// and the error curve over the same coordinate.

#include <cstddef>
#include <vector>

struct SectionCurves {
    // count points, every value still to be written.
    explicit SectionCurves(int count)
        : abscissa(static_cast<std::size_t>(count)),
          analytic(abscissa.size()),
          numerical(abscissa.size())
    {
    }

    std::vector<double> abscissa;
    std::vector<double> analytic;
    std::vector<double> numerical;
};

struct ErrorCurve {
    // count points, the errors 0 until a node raises them.
    explicit ErrorCurve(int count)
        : abscissa(static_cast<std::size_t>(count)), error(abscissa.size(), 0.0)
    {
    }

    std::vector<double> abscissa;
    std::vector<double> error;
};
