#include "methods.h"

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

void Method::sweep(GridFunction& next, const GridFunction& read, const GridFunction& previous)
{
    EllipticProblem& p = *problem;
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

    for (int j = 1; j < n2 - 1; ++j)
        next[0][j] = left.value(p.phi1(j * hy), read[2][j], read[1][j]);

    for (int i = 1; i < n1 - 1; ++i) {
        const double x = i * hx;
        // In place (Seidel) `out` and `here` are the same row, so the west
        // and south neighbours are already the new values.
        double* out = next[i].data();
        const double* here = read[i].data();
        const double* east = read[i + 1].data();
        const double* west = read[i - 1].data();
        const double* old = previous[i].data();

        out[0] = bottom.value(p.phi3(x), here[2], here[1]);
        for (int j = 1; j < n2 - 1; ++j) {
            const double g = (sourceWeight * p.f(x, j * hy) + eastWeight * east[j] +
                              westWeight * west[j] + northWeight * here[j + 1] +
                              southWeight * here[j - 1]) /
                             centreWeight;
            out[j] = omega * g + keep * old[j];
        }
        out[n2 - 1] = top.value(p.phi4(x), here[n2 - 2], here[n2 - 3]);
    }

    for (int j = 1; j < n2 - 1; ++j)
        next[n1 - 1][j] = right.value(p.phi2(j * hy), read[n1 - 2][j], read[n1 - 3][j]);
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
