#include "methods.h"

#include <algorithm>

namespace {

// α·u_n + β·u = φ with the three-point one-sided difference for the normal
// derivative, solved for the value on the side. On the near sides (x = 0,
// y = 0) the difference is (−3·u0 + 4·u1 − u2) / (2h), on the far ones
// (3·u0 − 4·u1 + u2) / (2h); the coefficients depend only on α, β and h.
class NearSide {
public:
    NearSide(double alpha, double beta, double h)
        : weight(alpha / (2 * h)), denominator(beta - 3 * alpha / (2 * h)) {}
    double value(double phi, double second, double first) const
    {
        return (phi + weight * (second - 4 * first)) / denominator;
    }

private:
    double weight;
    double denominator;
};

class FarSide {
public:
    FarSide(double alpha, double beta, double h)
        : weight(alpha / (2 * h)), denominator(beta + 3 * alpha / (2 * h)) {}
    double value(double phi, double first, double second) const
    {
        return (phi + weight * (4 * first - second)) / denominator;
    }

private:
    double weight;
    double denominator;
};

}  // namespace

void Method::forgetNodeValues() { nodeValues = NodeValues(); }

void Method::sweep(GridFunction& next, const GridFunction& read, const GridFunction& previous)
{
    if (nodeValues.kept) {
        sweepWith<false>(next, read, previous);
        return;
    }
    const EllipticProblem& p = *problem;
    const std::size_t columns = static_cast<std::size_t>(std::max(p.N2 - 2, 0));
    const std::size_t rows = static_cast<std::size_t>(std::max(p.N1 - 2, 0));
    nodeValues.left.assign(columns, 0.0);
    nodeValues.right.assign(columns, 0.0);
    nodeValues.bottom.assign(rows, 0.0);
    nodeValues.top.assign(rows, 0.0);
    nodeValues.source.assign(rows * columns, 0.0);
    // A formula that fails leaves them unkept.
    sweepWith<true>(next, read, previous);
    nodeValues.kept = true;
}

namespace {

// The five-point stencil: hx²·hy²·f plus the weighted neighbours, over the
// weight of the node itself, relaxed by ω.
struct Stencil {
    explicit Stencil(const EllipticProblem& p, double hx2, double hy2)
        : sourceWeight(hx2 * hy2), eastWeight(hy2 * (1 + p.hx * p.bx / 2)),
          westWeight(hy2 * (1 - p.hx * p.bx / 2)), northWeight(hx2 * (1 + p.hy * p.by / 2)),
          southWeight(hx2 * (1 - p.hy * p.by / 2)),
          centreWeight(2 * hx2 + 2 * hy2 - p.c * hx2 * hy2), omega(p.omega), keep(1 - p.omega)
    {
    }

    double sourceWeight, eastWeight, westWeight, northWeight, southWeight, centreWeight;
    double omega, keep;
};

// One interior row of a sweep. In place (Seidel) `out` and `here` are the
// same row, and `west` the row just swept, so the west and south neighbours
// are already the new values.
struct SweptRow {
    double* out;
    const double* here;
    const double* east;
    const double* west;
    const double* old;
    const double* source;  // f at the row's inner nodes, from node 1

    void node(const Stencil& s, int j) const
    {
        const double g = (s.sourceWeight * source[j - 1] + s.eastWeight * east[j] +
                          s.westWeight * west[j] + s.northWeight * here[j + 1] +
                          s.southWeight * here[j - 1]) /
                         s.centreWeight;
        out[j] = s.omega * g + s.keep * old[j];
    }
};

}  // namespace

template <bool evaluate>
void Method::sweepWith(GridFunction& next, const GridFunction& read, const GridFunction& previous)
{
    EllipticProblem& p = *problem;
    NodeValues& v = nodeValues;
    const int n1 = p.N1;
    const int n2 = p.N2;
    const double hx = p.hx;
    const double hy = p.hy;
    const NearSide left(p.alpha1, p.beta1, hx);
    const FarSide right(p.alpha2, p.beta2, hx);
    const NearSide bottom(p.alpha3, p.beta3, hy);
    const FarSide top(p.alpha4, p.beta4, hy);
    const Stencil stencil(p, hx * hx, hy * hy);
    const std::size_t inner = static_cast<std::size_t>(n2 - 2);
    auto sweptRow = [&](int i) {
        return SweptRow{next[i].data(),     read[i].data(),     read[i + 1].data(),
                        read[i - 1].data(), previous[i].data(),
                        v.source.data() + static_cast<std::size_t>(i - 1) * inner};
    };
    auto bottomValue = [&](const SweptRow& r, int i) {
        r.out[0] = bottom.value(v.bottom[static_cast<std::size_t>(i - 1)], r.here[2], r.here[1]);
    };
    auto topValue = [&](const SweptRow& r, int i) {
        r.out[n2 - 1] =
            top.value(v.top[static_cast<std::size_t>(i - 1)], r.here[n2 - 2], r.here[n2 - 3]);
    };

    for (int j = 1; j < n2 - 1; ++j) {
        double& phi = v.left[static_cast<std::size_t>(j - 1)];
        if (evaluate)
            phi = p.phi1(j * hy);
        next[0][j] = left.value(phi, read[2][j], read[1][j]);
    }

    int i = 1;
    if (evaluate) {
        // The first sweep meets the formulas in the order of the grid: φ3,
        // f along the row, φ4, row after row.
        for (; i < n1 - 1; ++i) {
            const double x = i * hx;
            const SweptRow r = sweptRow(i);
            v.bottom[static_cast<std::size_t>(i - 1)] = p.phi3(x);
            bottomValue(r, i);
            double* source = v.source.data() + static_cast<std::size_t>(i - 1) * inner;
            for (int j = 1; j < n2 - 1; ++j) {
                source[j - 1] = p.f(x, j * hy);
                r.node(stencil, j);
            }
            v.top[static_cast<std::size_t>(i - 1)] = p.phi4(x);
            topValue(r, i);
        }
    } else if (&next == &read) {
        // In place, four rows at a time, each one node behind the row before
        // it: every node reads exactly the values it reads row by row (the
        // west and south neighbours new, the east and north ones old), yet
        // the four rows are four chains of dependent operations instead of
        // one, which the processor runs side by side.
        constexpr int kRows = 4;
        const int last = n2 - 2;  // the last inner node of a row
        for (; i + kRows - 1 < n1 - 1; i += kRows) {
            SweptRow rows[kRows];
            for (int r = 0; r < kRows; ++r) {
                rows[r] = sweptRow(i + r);
                bottomValue(rows[r], i + r);
            }
            for (int step = 1; step < last + kRows; ++step) {
                for (int r = 0; r < kRows; ++r) {
                    const int j = step - r;
                    if (j >= 1 && j <= last)
                        rows[r].node(stencil, j);
                }
            }
            for (int r = 0; r < kRows; ++r)
                topValue(rows[r], i + r);
        }
    }
    for (; i < n1 - 1; ++i) {
        const SweptRow r = sweptRow(i);
        bottomValue(r, i);
        for (int j = 1; j < n2 - 1; ++j)
            r.node(stencil, j);
        topValue(r, i);
    }

    for (int j = 1; j < n2 - 1; ++j) {
        double& phi = v.right[static_cast<std::size_t>(j - 1)];
        if (evaluate)
            phi = p.phi2(j * hy);
        next[n1 - 1][j] = right.value(phi, read[n1 - 2][j], read[n1 - 3][j]);
    }
}

void Method::fillCorners(GridFunction& u)
{
    EllipticProblem& p = *problem;
    const int n1 = p.N1;
    const int n2 = p.N2;
    const NearSide left(p.alpha1, p.beta1, p.hx);
    const FarSide right(p.alpha2, p.beta2, p.hx);
    u[0][0] = left.value(p.phi1(0), u[2][0], u[1][0]);
    u[0][n2 - 1] = left.value(p.phi1(p.ly), u[2][n2 - 1], u[1][n2 - 1]);
    u[n1 - 1][0] = right.value(p.phi2(0), u[n1 - 2][0], u[n1 - 3][0]);
    u[n1 - 1][n2 - 1] = right.value(p.phi2(p.ly), u[n1 - 2][n2 - 1], u[n1 - 3][n2 - 1]);
}

void LiebmannMethod::iterate(GridFunction& next, const GridFunction& previous)
{
    sweep(next, previous, previous);
}

void SeidelMethod::iterate(GridFunction& next, const GridFunction& previous)
{
    sweep(next, next, previous);
}
