#pragma once

// The checks the solve targets of heatbench and wavebench share: the grid
// function after a successful solve, and the numbers their result page draws
// from it (an analytic layer beside each numerical one, the error by layer).

#include <string>

#include "solve_support.h"
#include "evolution/time_layers.h"

// The grid boxes of both windows, on a small grid: l, τ, n steps, K steps,
// and the three layers the result page shows.
struct TimeGridInputs {
    static constexpr int kMaxSteps = 10;   // grid_n
    static constexpr int kMaxLayers = 20;  // grid_k

    explicit TimeGridInputs(WindowInputs& in)
        : l(in.real(0.0001, 99.9999, 4)), tau(in.real(0.0001, 0.1, 4)),
          n(in.integer(2, kMaxSteps)), K(in.integer(1, kMaxLayers))
    {
        for (int& k : shown)
            k = in.choice(K + 1);
    }

    double l, tau;
    int n, K;
    int shown[3];
};

// layerCount layers of nodeCount finite values.
void expectLayers(const Layers& u, int layerCount, int nodeCount, const std::string& what);

// The result page with the analytic solution U at the layers shown: every
// point finite, or one of the program's own errors.
void checkResultPage(const std::string& U, const std::string& constants, const Layers& u,
                     int nodeCount, double h, double tau, const int (&shown)[3],
                     const std::string& what);
