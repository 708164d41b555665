#pragma once

// The three difference schemes of wavebench. All of them take the time
// differences (w2 − 2w1 + w0)/τ² and e·(w2 − w0)/(2τ); they differ in the
// layer the spatial operator and the source are taken at.

#include "evolution/implicit_layer.h"
#include "evolution/node_row.h"
#include "hyperbolic_problem.h"

// The explicit cross scheme: the spatial operator and f at the middle layer.
class ForwardFiniteDifference : public Method {
public:
    void step(LayerWindow& window, double t) override;
    bool isExplicit() const override { return true; }

private:
    NodeRow sources;  // f on the interior nodes of a layer
};

// The implicit scheme: the spatial operator and f at the new layer.
class BackwardFiniteDifference : public Method {
public:
    void step(LayerWindow& window, double t) override;

private:
    ImplicitLayer system;
};

// The spatial operator and f at the oldest layer: unstable for any σ, so a
// student can watch the instability grow.
class UnstableFiniteDifference : public Method {
public:
    void step(LayerWindow& window, double t) override;
    bool isExplicit() const override { return true; }

private:
    NodeRow sources;
};
