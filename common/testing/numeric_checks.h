#pragma once

// The one tolerance helper of the numerical tests: on failure it prints both
// values, their difference and the tolerance.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

inline ::testing::AssertionResult isNear(double actual, double expected, double tolerance)
{
    const double difference = std::fabs(actual - expected);
    if (difference <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "actual " << ::testing::PrintToString(actual) << ", expected "
           << ::testing::PrintToString(expected) << ", difference " << difference
           << " exceeds " << tolerance;
}

// The order of accuracy seen when the step shrinks by `ratio` and the error
// goes from coarseError to fineError.
inline double observedOrder(double coarseError, double fineError, double ratio = 2.0)
{
    return std::log(coarseError / fineError) / std::log(ratio);
}
