#include "dsolver.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// A step is taken from x while x ≤ b − h + 1e-8: the tolerance keeps the
// last node of an accumulated grid that lands a rounding error past b.
bool stepFits(double x, double b, double h) { return x <= b - h + 1e-8; }

// The state (y, z) inside the solvers. Its arithmetic is that of a
// two-entry Vector, entry by entry in the same order, without a heap
// allocation for every intermediate result.
struct State {
    double y;
    double z;
};
State operator+(State u, State v) { return {u.y + v.y, u.z + v.z}; }
State operator-(State u, State v) { return {u.y - v.y, u.z - v.z}; }
State operator*(State u, double s) { return {u.y * s, u.z * s}; }
State operator/(State u, double s) { return {u.y / s, u.z / s}; }

State toState(const Vector& v)
{
    // A state has exactly two entries; Vector arithmetic would refuse others.
    if (v.size() != 2)
        throw MatrixWrongDimensions();
    return {v[0], v[1]};
}

// OdeSystem::derivative: (z, F(x, y, z)).
State derivative(OdeSystem& F, double x, State s) { return {s.z, F.acceleration(x, s.y, s.z)}; }

Vector firstEntries(const std::vector<State>& states)
{
    Vector y;
    y.reserve(states.size());
    for (const State& state : states)
        y.push_back(state.y);
    return y;
}

// The classical fourth-order method with degraded steps; returns every
// state, the initial one first.
std::vector<State> rungeKuttaRun(OdeSystem& F, State initial, double a, double b, double h)
{
    std::vector<State> states{initial};
    State previousIncrement{0, 0};
    for (double x = a; stepFits(x, b, h); x = x + h) {
        const State Y = states.back();
        // A failed evaluation leaves its k and all later ones out; the step
        // then uses the classical weights of the k's it has.
        State k1{}, k2{}, k3{}, k4{};
        int computed = 0;
        try {
            k1 = derivative(F, x, Y) * h;
            computed = 1;
            const double middle = h * 0.5 + x;
            k2 = derivative(F, middle, Y + k1 / 2) * h;
            computed = 2;
            k3 = derivative(F, middle, Y + k2 / 2) * h;
            computed = 3;
            k4 = derivative(F, x + h, Y + k3) * h;
            computed = 4;
        } catch (...) {
        }
        State increment;
        switch (computed) {
        case 4: increment = (k1 + k2 * 2 + k3 * 2 + k4) / 6; break;
        case 3: increment = (k1 + k2 * 2 + k3 * 2) / 5; break;
        case 2: increment = (k1 + k2 * 2) / 3; break;
        case 1: increment = k1; break;
        default: increment = previousIncrement; break;
        }
        states.push_back(Y + increment);
        previousIncrement = increment;
    }
    return states;
}

}  // namespace

Vector eulerSolve(OdeSystem F, const Vector& initial, double a, double b, double h)
{
    State state = toState(initial);
    Vector y{state.y};
    for (double x = a; stepFits(x, b, h); x = x + h) {
        state = state + derivative(F, x, state) * h;
        y.push_back(state.y);
    }
    return y;
}

std::vector<Vector> rungeKuttaStates(OdeSystem F, const Vector& initial, double a, double b,
                                     double h)
{
    const std::vector<State> run = rungeKuttaRun(F, toState(initial), a, b, h);
    std::vector<Vector> states;
    states.reserve(run.size());
    for (const State& s : run)
        states.push_back(Vector{s.y, s.z});
    return states;
}

Vector rungeKuttaSolve(OdeSystem F, const Vector& initial, double a, double b, double h)
{
    return firstEntries(rungeKuttaRun(F, toState(initial), a, b, h));
}

Vector adamsSolve(OdeSystem F, const Vector& initial, double a, double b, double h)
{
    std::vector<State> states = rungeKuttaRun(F, toState(initial), a, std::min(b, a + 3 * h), h);
    // The start has four nodes whenever an Adams step fits; the size test
    // only guards against a start that a rounding error cut short.
    for (double x = a + 3 * h; states.size() >= 4 && stepFits(x, b, h); x = x + h) {
        const std::size_t k = states.size() - 1;
        const State fk = derivative(F, x, states[k]);
        const State fk1 = derivative(F, x - h, states[k - 1]);
        const State fk2 = derivative(F, x - 2 * h, states[k - 2]);
        const State fk3 = derivative(F, x - 3 * h, states[k - 3]);
        states.push_back(states[k] + (fk * 55 - fk1 * 59 + fk2 * 37 - fk3 * 9) * (h / 24));
    }
    return firstEntries(states);
}

Vector rungeRombergEstimate(const Vector& fine, const Vector& coarse, double h, double H,
                            int order)
{
    // The coarse run of the same interval with H = 2h always reaches the
    // node ⌊i/2⌋; anything shorter cannot be compared.
    if (!fine.empty() && coarse.size() <= (fine.size() - 1) / 2)
        throw MatrixWrongDimensions();
    const double divisor = std::pow(H / h, order) - 1;
    Vector estimate(fine.size());
    for (std::size_t i = 0; i < fine.size(); ++i)
        estimate[i] = (coarse[i / 2] - fine[i]) / divisor;
    return estimate;
}

Vector shootingSolve(OdeSystem F, FunctionOfX g, FunctionOfYZ phi, double a, double b, double h,
                     double eps, bool betaIsZero, std::vector<double>* etas)
{
    double previousEta = 1;
    double eta = 1;
    State previousEnd{0, 0};
    for (int integrations = 1;; ++integrations) {
        if (etas)
            etas->push_back(eta);
        const State start = betaIsZero ? State{g(eta), eta} : State{eta, g(eta)};
        const std::vector<State> states = rungeKuttaRun(F, start, a, b, h);
        const State end = states.back();
        if (eps > std::fabs(phi(end.y, end.z)))
            return firstEntries(states);
        if (integrations >= shootingIntegrationLimit)
            throw MaxItersCountAchieved();

        double nextEta;
        if (integrations == 1) {
            nextEta = 2;
        } else {
            const double residual = phi(end.y, end.z);
            const double denominator = phi(end.y, end.z) - phi(previousEnd.y, previousEnd.z);
            nextEta = eta - residual * (eta - previousEta) / denominator;
        }
        previousEnd = end;
        previousEta = eta;
        eta = nextEta;
    }
}

FiniteDifferenceSystem finiteDifferenceSystem(FunctionOfX r, FunctionOfX p, FunctionOfX q,
                                              FunctionOfX m, double alpha, double beta,
                                              double y0, double delta, double gamma, double y1,
                                              double a, double b, double h)
{
    // Truncation toward zero; a grid that does not fit the interval has no
    // nodes to speak of.
    const double steps = (b - a) / h + 1e-8;
    if (!(steps >= 2))
        throw LargeStepException();
    // No grid this fine could be stored; keeps the conversion below defined.
    if (steps >= 1e15)
        throw std::bad_alloc();
    const std::size_t n = static_cast<std::size_t>(steps) + 1;

    // Rows 0 and n − 1 reach two places off the diagonal, the others one.
    FiniteDifferenceSystem system{BandMatrix(n, 2, 2), Vector(n)};
    BandMatrix& A = system.matrix;
    Vector& d = system.rhs;

    // α·y(a) + β·y'(a) = y0 with y'(a) ≈ (−3y_0 + 4y_1 − y_2)/(2h), times 2h.
    A.set(0, 0, 2 * h * alpha - 3 * beta);
    A.set(0, 1, 4 * beta);
    A.set(0, 2, -beta);
    d[0] = 2 * h * y0;

    // δ·y(b) + γ·y'(b) = y1 with y'(b) ≈ (y_{n−3} − 4y_{n−2} + 3y_{n−1})/(2h).
    A.set(n - 1, n - 3, gamma);
    A.set(n - 1, n - 2, -4 * gamma);
    A.set(n - 1, n - 1, 2 * h * delta + 3 * gamma);
    d[n - 1] = 2 * h * y1;

    const double hh = h * h;
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const double x = static_cast<double>(i) * h + a;
        const double ri = r(x);
        const double px = p(x);
        const double qi = q(x);
        const double mi = m(x);
        A.set(i, i - 1, ri - px * h / 2);
        A.set(i, i, qi * hh - 2 * ri);
        A.set(i, i + 1, px * h * 0.5 + ri);
        d[i] = mi * hh;
    }
    return system;
}

Vector finiteDifferenceSolve(FunctionOfX r, FunctionOfX p, FunctionOfX q, FunctionOfX m,
                             double alpha, double beta, double y0, double delta, double gamma,
                             double y1, double a, double b, double h)
{
    const FiniteDifferenceSystem system =
        finiteDifferenceSystem(std::move(r), std::move(p), std::move(q), std::move(m), alpha,
                               beta, y0, delta, gamma, y1, a, b, h);
    return solveBandLUP(system.matrix, system.rhs);
}
