#include "splitting_methods.h"

#include <algorithm>
#include <cstddef>

#include "parabolic_problem_2d.h"

namespace {

std::size_t index(int i) { return static_cast<std::size_t>(i); }

// The interior row r of a system: lower, main and upper coefficient.
void setInteriorRow(TridiagonalMatrix& m, int r, double lower, double main, double upper)
{
    m.lower[index(r - 1)] = lower;
    m.main[index(r)] = main;
    m.upper[index(r)] = upper;
}

// The matrix of every system along x: the interior rows, and rows 0 and
// N1 − 1 from conditions 1 and 2,
// (β1 − α1/hx)·w_0 + (α1/hx)·w_1 = φ1 and −(α2/hx)·w_{N1−2} + (α2/hx + β2)·w_{N1−1} = φ2.
TridiagonalMatrix matrixAlongX(const ParabolicProblem2D& p, double off, double main)
{
    TridiagonalMatrix m(p.N1);
    for (int i = 1; i <= p.N1 - 2; ++i)
        setInteriorRow(m, i, off, main, off);
    const int last = p.N1 - 1;
    m.main[0] = p.beta1 - p.alpha1 / p.hx;
    m.upper[0] = p.alpha1 / p.hx;
    m.lower[index(last - 1)] = -(p.alpha2 / p.hx);
    m.main[index(last)] = p.alpha2 / p.hx + p.beta2;
    return m;
}

// The same along y, from conditions 3 and 4.
TridiagonalMatrix matrixAlongY(const ParabolicProblem2D& p, double off, double main)
{
    TridiagonalMatrix m(p.N2);
    for (int j = 1; j <= p.N2 - 2; ++j)
        setInteriorRow(m, j, off, main, off);
    const int last = p.N2 - 1;
    m.main[0] = p.beta3 - p.alpha3 / p.hy;
    m.upper[0] = p.alpha3 / p.hy;
    m.lower[index(last - 1)] = -(p.alpha4 / p.hy);
    m.main[index(last)] = p.alpha4 / p.hy + p.beta4;
    return m;
}

}  // namespace

// Every system of a direction has the same matrix, step after step; only the
// right-hand sides differ. Its sweep is worked out once per calculation and
// carries every right-hand side through, each to the solution
// solveTridiagonal gives for it.
void Method::prepare(double offX, double mainX, double offY, double mainY)
{
    const ParabolicProblem2D& q = *problem;
    systemX = matrixAlongX(q, offX, mainX);
    systemY = matrixAlongY(q, offY, mainY);
    sweepX.reset();
    sweepY.reset();
    xs.resize(index(q.N1));
    for (int i = 0; i < q.N1; ++i)
        xs[index(i)] = i * q.hx;
    ys.resize(index(q.N2));
    for (int j = 0; j < q.N2; ++j)
        ys[index(j)] = j * q.hy;
    sources.resize(index(std::max(q.N1, q.N2)));
}

const TridiagonalSweep& Method::sweepAlongX()
{
    if (!sweepX)
        sweepX.emplace(systemX);
    return *sweepX;
}

const TridiagonalSweep& Method::sweepAlongY()
{
    if (!sweepY)
        sweepY.emplace(systemY);
    return *sweepY;
}

void AlternativeDirectionsMethod::start()
{
    const ParabolicProblem2D& q = *problem;
    const double hx2 = q.hx * q.hx;
    const double hy2 = q.hy * q.hy;
    prepare(-(q.a / hx2), 2 / q.tau + 2 * q.a / hx2, -(q.b / hy2), 2 / q.tau + 2 * q.b / hy2);
    intermediate = Layer(q.N1, q.N2);
}

// Each half step first gathers the right-hand sides of all its systems, in
// the order the formulas were always evaluated in (system after system: the
// sources, then the two boundary functions), then solves them together. The
// matrix is the same for every system, so its pivot test is made where the
// first system used to be solved: a singular matrix is reported after the
// formulas of the first system, before those of the second.
void AlternativeDirectionsMethod::step(Layer& n, const Layer& p, double t)
{
    ParabolicProblem2D& q = *problem;
    const int N1 = q.N1;
    const int N2 = q.N2;
    const double tau = q.tau;
    const double hx = q.hx;
    const double hy = q.hy;
    const double hx2 = hx * hx;
    const double hy2 = hy * hy;
    const double halfTime = t + tau / 2;
    const double endTime = t + tau;
    const double twoOverTau = 2 / tau;
    const double a = q.a;
    const double b = q.b;
    double* const f = sources.data();
    Layer& v = intermediate;

    // Implicit in x at t + τ/2 for the interior columns; the solutions are
    // the intermediate values v, whose column j is the system of column j.
    const std::size_t width = index(N2);
    if (N2 > 2) {
        for (int j = 1; j <= N2 - 2; ++j) {
            const double y = ys[index(j)];
            q.f.alongX(xs.data() + 1, index(N1 - 2), y, halfTime, f + 1);
            for (int i = 1; i <= N1 - 2; ++i) {
                const double* c = p[i] + j;
                v[i][j] = twoOverTau * c[0] + b * ((c[1] - 2 * c[0] + c[-1]) / hy2) + f[i];
            }
            v[0][j] = q.phi1(y, halfTime);
            v[N1 - 1][j] = q.phi2(y, halfTime);
            sweepAlongX();
        }
        sweepAlongX().solve(v[0] + 1, width, 1, index(N2 - 2));
    }

    // Implicit in y at t + τ for the interior rows. The right-hand sides read
    // the intermediate values only, so they go straight into the new layer,
    // where their systems are solved.
    for (int i = 1; i <= N1 - 2; ++i) {
        const double x = xs[index(i)];
        const double* before = v[i - 1];
        const double* here = v[i];
        const double* after = v[i + 1];
        double* r = n[i];
        q.f.alongY(x, ys.data() + 1, index(N2 - 2), endTime, f + 1);
        for (int j = 1; j <= N2 - 2; ++j)
            r[j] = twoOverTau * here[j] + a * ((after[j] - 2 * here[j] + before[j]) / hx2) + f[j];
        r[0] = q.phi3(x, endTime);
        r[N2 - 1] = q.phi4(x, endTime);
        sweepAlongY();
    }
    if (N1 > 2)
        sweepAlongY().solve(n[1], 1, width, index(N1 - 2));
    // The x boundary between the corners is that of the first half step.
    std::copy(v[0] + 1, v[0] + N2 - 1, n[0] + 1);
    std::copy(v[N1 - 1] + 1, v[N1 - 1] + N2 - 1, n[N1 - 1] + 1);

    fillCorners(n, endTime);
}

void AlternativeDirectionsMethod::fillCorners(Layer& n, double time)
{
    ParabolicProblem2D& q = *problem;
    const int lastRow = q.N1 - 1;
    const int lastColumn = q.N2 - 1;
    n[0][0] = (q.phi1(0, time) - (q.alpha1 / q.hx) * n[1][0]) / (q.beta1 - q.alpha1 / q.hx);
    n[0][lastColumn] = (q.phi1(q.ly, time) - (q.alpha1 / q.hx) * n[1][lastColumn]) /
                       (q.beta1 - q.alpha1 / q.hx);
    n[lastRow][0] = (q.phi2(0, time) + (q.alpha2 / q.hx) * n[lastRow - 1][0]) /
                    (q.alpha2 / q.hx + q.beta2);
    n[lastRow][lastColumn] =
        (q.phi2(q.ly, time) + (q.alpha2 / q.hx) * n[lastRow - 1][lastColumn]) /
        (q.alpha2 / q.hx + q.beta2);
}

void FractionalStepsMethod::start()
{
    const ParabolicProblem2D& q = *problem;
    const double hx2 = q.hx * q.hx;
    const double hy2 = q.hy * q.hy;
    prepare(-(q.a / hx2), 1 / q.tau + 2 * q.a / hx2, -(q.b / hy2), 1 / q.tau + 2 * q.b / hy2);
}

void FractionalStepsMethod::step(Layer& n, const Layer& p, double t)
{
    ParabolicProblem2D& q = *problem;
    const int N1 = q.N1;
    const int N2 = q.N2;
    const double tau = q.tau;
    const double halfTime = t + tau / 2;
    const double endTime = t + tau;
    double* const f = sources.data();

    // Implicit in x for every column, boundary columns included, as in
    // alternating directions gathered in n first, column j the system of
    // column j.
    for (int j = 0; j < N2; ++j) {
        const double y = ys[index(j)];
        q.f.alongX(xs.data() + 1, index(N1 - 2), y, halfTime, f + 1);
        for (int i = 1; i <= N1 - 2; ++i)
            n[i][j] = p[i][j] / tau + f[i] / 2;
        n[0][j] = q.phi1(y, halfTime);
        n[N1 - 1][j] = q.phi2(y, halfTime);
        sweepAlongX();
    }
    sweepAlongX().solve(n[0], index(N2), 1, index(N2));

    // Implicit in y for every row, boundary rows included; each row reads
    // only its own intermediate values, so its right-hand side and then its
    // solution take their place.
    for (int i = 0; i < N1; ++i) {
        const double x = xs[index(i)];
        double* r = n[i];
        q.f.alongY(x, ys.data() + 1, index(N2 - 2), endTime, f + 1);
        for (int j = 1; j <= N2 - 2; ++j)
            r[j] = r[j] / tau + f[j] / 2;
        r[0] = q.phi3(x, endTime);
        r[N2 - 1] = q.phi4(x, endTime);
        sweepAlongY();
    }
    sweepAlongY().solve(n[0], 1, index(N2), index(N1));
}
