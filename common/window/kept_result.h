#pragma once

// How a window keeps the problem of its last successful calculation: on the
// heap, so that the problem keeps its address when it becomes the kept one
// (the method and approximation objects point to it), and moved, never
// copied (the largest grids hold thousands of layers). Before any
// calculation, and after a failed one, the window keeps a default problem.

#include <memory>
#include <utility>

template <class Problem>
class KeptResult {
public:
    KeptResult() : kept(std::make_unique<Problem>()) {}

    const Problem& operator*() const { return *kept; }
    const Problem* operator->() const { return kept.get(); }

    // Back to a default problem, as before any calculation.
    void clear() { kept = std::make_unique<Problem>(); }
    // A problem solved, from then on the kept one.
    void keep(std::unique_ptr<Problem> solved) { kept = std::move(solved); }

private:
    std::unique_ptr<Problem> kept;
};
