#pragma once

// Replaces the global operator new and delete of the benchmark binary and
// counts the bytes held through them (the allocator's usable size of every
// block), so a benchmark can read the peak of one calculation.

#include <cstddef>

namespace counting {
std::size_t currentBytes();
std::size_t peakBytes();
// Starts a new peak at the present holding.
void resetPeak();
}  // namespace counting
