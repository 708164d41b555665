#pragma once

// Test fixtures for the elliptic problem: the data of a problem as texts and
// numbers, built the way the window builds it, and a method that counts its
// sweeps.

#include <array>
#include <string>

#include "elliptic_problem.h"
#include "methods.h"

struct ProblemSetup {
    double bx = 0;
    double by = 0;
    double c = 0;
    std::string f = "0";
    // Conditions 1 to 4: x = 0, x = lx, y = 0, y = ly.
    std::array<double, 4> alpha{0, 0, 0, 0};
    std::array<double, 4> beta{1, 1, 1, 1};
    std::array<std::string, 4> phi{"0", "0", "0", "0"};
    double lx = 1;
    double ly = 1;
    int stepsX = 4;
    int stepsY = 4;
    double omega = 1;
    double eps = 1e-5;

    // In the window's calling order, without the method.
    EllipticProblem build() const
    {
        EllipticProblem p;
        const std::string constants = bindingText({{"bx", bx}, {"by", by}, {"c", c}});
        p.bx = bx;
        p.by = by;
        p.c = c;
        p.f = FunctionOfXY(f, constants);
        p.alpha1 = alpha[0];
        p.beta1 = beta[0];
        p.phi1 = FunctionOfY(phi[0], constants);
        p.alpha2 = alpha[1];
        p.beta2 = beta[1];
        p.phi2 = FunctionOfY(phi[1], constants);
        p.alpha3 = alpha[2];
        p.beta3 = beta[2];
        p.phi3 = FunctionOfX(phi[2], constants);
        p.alpha4 = alpha[3];
        p.beta4 = beta[3];
        p.phi4 = FunctionOfX(phi[3], constants);
        p.setN1(stepsX + 1);
        p.setN2(stepsY + 1);
        p.setLx(lx);
        p.setLy(ly);
        p.omega = omega;
        p.eps = eps;
        return p;
    }
};

// A method that counts its sweeps and leaves them to M.
template <class M>
class Counting final : public Method {
public:
    void iterate(GridFunction& next, const GridFunction& previous) override
    {
        ++sweeps;
        inner.problem = problem;
        inner.iterate(next, previous);
    }
    void forgetNodeValues() override
    {
        Method::forgetNodeValues();
        inner.forgetNodeValues();
    }
    int sweeps = 0;

private:
    M inner;
};
