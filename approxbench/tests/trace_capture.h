#pragma once

// The numerical classes write their trace to standard error; a test reads
// back what one piece of work wrote there.

#include <functional>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

inline std::string traceOf(const std::function<void()>& work)
{
    ::testing::internal::CaptureStderr();
    try {
        work();
    } catch (...) {
        std::cerr.flush();
        ::testing::internal::GetCapturedStderr();
        throw;
    }
    std::cerr.flush();
    return ::testing::internal::GetCapturedStderr();
}
