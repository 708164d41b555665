#pragma once

// Whether numbers are finite: neither NaN nor infinite. A calculation fails
// on the first value that is not; an error curve shows an overflowing
// difference as the largest finite value, so a plot only ever gets finite
// points.

#include <algorithm>
#include <cfloat>
#include <cmath>

inline bool isFinite(double v) { return std::isfinite(v); }

template <class Range>
bool allFinite(const Range& values)
{
    return std::all_of(std::begin(values), std::end(values), [](double v) { return isFinite(v); });
}

// An absolute difference as an error curve shows it: itself where finite,
// DBL_MAX where it overflowed.
inline double finiteOrLargest(double v) { return v <= DBL_MAX ? v : DBL_MAX; }
