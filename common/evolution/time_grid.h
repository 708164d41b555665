#pragma once

// The uniform grid of the one-dimensional time-dependent problems: n steps
// in x give nodeCount = n + 1 nodes at x_i = i·h, K steps in time give
// layerCount = K + 1 layers at t = k·τ. h and T follow every setter that
// changes one of their inputs.

class TimeGrid {
public:
    void setLength(double length);
    void setNodeCount(int count);
    void setTau(double step);
    void setLayerCount(int count);

    double l = 0;
    double T = 0;        // always tau · (layerCount − 1)
    int nodeCount = 0;   // n + 1 for n steps
    int layerCount = 1;  // K + 1 for K steps
    double h = 0;        // always l / (nodeCount − 1)
    double tau = 0;
};
