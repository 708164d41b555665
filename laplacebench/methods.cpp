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

    // The five-point stencil: hx²·hy²·f plus the weighted neighbours, over
    // the weight of the node itself.
    const double hx2 = hx * hx;
    const double hy2 = hy * hy;
    const double sourceWeight = hx2 * hy2;
    const double eastWeight = hy2 * (1 + hx * p.bx / 2);
    const double westWeight = hy2 * (1 - hx * p.bx / 2);
    const double northWeight = hx2 * (1 + hy * p.by / 2);
    const double southWeight = hx2 * (1 - hy * p.by / 2);
    const double centreWeight = 2 * hx2 + 2 * hy2 - p.c * hx2 * hy2;
    const double omega = p.omega;
    const double keep = 1 - omega;

    for (int j = 1; j < n2 - 1; ++j) {
        double& phi = v.left[static_cast<std::size_t>(j - 1)];
        if (evaluate)
            phi = p.phi1(j * hy);
        next[0][j] = left.value(phi, read[2][j], read[1][j]);
    }

    for (int i = 1; i < n1 - 1; ++i) {
        const double x = i * hx;
        const std::size_t row = static_cast<std::size_t>(i - 1);
        double* source = v.source.data() + row * static_cast<std::size_t>(n2 - 2);
        // In place (Seidel) `out` and `here` are the same row, so the west
        // and south neighbours are already the new values.
        double* out = next[i].data();
        const double* here = read[i].data();
        const double* east = read[i + 1].data();
        const double* west = read[i - 1].data();
        const double* old = previous[i].data();

        if (evaluate)
            v.bottom[row] = p.phi3(x);
        out[0] = bottom.value(v.bottom[row], here[2], here[1]);
        for (int j = 1; j < n2 - 1; ++j) {
            double& f = source[j - 1];
            if (evaluate)
                f = p.f(x, j * hy);
            const double g = (sourceWeight * f + eastWeight * east[j] +
                              westWeight * west[j] + northWeight * here[j + 1] +
                              southWeight * here[j - 1]) /
                             centreWeight;
            out[j] = omega * g + keep * old[j];
        }
        if (evaluate)
            v.top[row] = p.phi4(x);
        out[n2 - 1] = top.value(v.top[row], here[n2 - 2], here[n2 - 3]);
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
