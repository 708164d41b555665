#pragma once

// The three difference schemes of heatbench. The source f of the interior
// equations is taken at the previous layer's time t − τ; the boundary nodes
// are left to the problem's approximation, at the new time t.

#include "evolution/implicit_layer.h"
#include "evolution/node_row.h"
#include "parabolic_problem.h"

// The explicit scheme: the interior nodes from the previous layer alone.
class ForwardFiniteDifference : public Method {
public:
    void step(const Layer& previous, Layer& next, int nodeCount, double t) override;
    bool isExplicit() const override { return true; }

private:
    NodeRow sources;  // f on the interior nodes of a layer
};

// The weighted implicit scheme: theta = 1 is the implicit scheme, theta = 0.5
// Crank–Nicolson. Only the interior equations are weighted.
class BackwardFiniteDifference : public Method {
public:
    void setTheta(double weight) { theta = weight; }
    void step(const Layer& previous, Layer& next, int nodeCount, double t) override;

    double theta = 0;  // the weight of the new layer

private:
    ImplicitLayer system;
};
