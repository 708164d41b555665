#include "numerics/linalg.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <iostream>
#include <utility>

namespace {

#ifdef TARVOLEN_LINALG_TRACE
constexpr bool traceEnabled = true;
#else
constexpr bool traceEnabled = false;
#endif

// Trace output: labels and numbers go through the standard error stream in
// its default format, each line flushed; matrix rows are printed with a
// fixed-point format into the same stream. Without the trace these compile
// to nothing.
template <typename... Parts>
void traceText(const Parts&... parts)
{
    if constexpr (traceEnabled)
        ((std::cerr << parts), ...);
}

template <typename... Parts>
void traceLine(const Parts&... parts)
{
    if constexpr (traceEnabled) {
        ((std::cerr << parts), ...);
        std::cerr << std::endl;
    }
}

void traceBlankLine()
{
    if constexpr (traceEnabled)
        std::cerr << std::endl << std::endl;
}

void traceRows(const Matrix& a, const char* entryFormat)
{
    if constexpr (traceEnabled) {
        for (const Vector& row : a) {
            for (double value : row)
                std::fprintf(stderr, entryFormat, value);
            std::fprintf(stderr, "\n");
        }
    } else {
        (void)a;
        (void)entryFormat;
    }
}

// "1 2 3": each entry followed by a space, the last by the line end.
void traceEntries(const char* label, const Vector& x)
{
    if constexpr (traceEnabled) {
        std::cerr << label;
        for (std::size_t i = 0; i < x.size(); ++i) {
            std::cerr << x[i];
            if (i + 1 < x.size())
                std::cerr << ' ';
        }
        std::cerr << std::endl;
    } else {
        (void)label;
        (void)x;
    }
}

// The larger of two magnitudes, where a NaN wins: an estimate that is not a
// number must never look small enough to stop an iteration.
double largerOf(double current, double candidate)
{
    if (std::isnan(candidate) || candidate > current)
        return candidate;
    return current;
}

Vector unitVector(std::size_t size, std::size_t i)
{
    Vector e(size);
    e[i] = 1.0;
    return e;
}

}  // namespace

// --- Matrix --------------------------------------------------------------

Matrix::Matrix(size_type size) : rows(size, Vector(size)) {}

Matrix::Matrix(std::initializer_list<Vector> values) : rows(values)
{
    for (const Vector& row : rows)
        if (row.size() != rows.size())
            throw MatrixWrongDimensions();
}

Vector& Matrix::operator[](size_type i)
{
    if (i >= rows.size())
        throw MatrixIndexOutOfBound();
    return rows[i];
}

const Vector& Matrix::operator[](size_type i) const
{
    if (i >= rows.size())
        throw MatrixIndexOutOfBound();
    return rows[i];
}

void Matrix::swapRows(size_type i, size_type j)
{
    if (i >= rows.size() || j >= rows.size())
        throw MatrixIndexOutOfBound();
    std::swap(rows[i], rows[j]);
}

void Matrix::swapColumns(size_type i, size_type j)
{
    if (i >= rows.size() || j >= rows.size())
        throw MatrixIndexOutOfBound();
    for (Vector& row : rows)
        std::swap(row[i], row[j]);
}

void Matrix::setColumn(size_type j, const Vector& v)
{
    if (j >= rows.size())
        throw MatrixIndexOutOfBound();
    if (v.size() != rows.size())
        throw MatrixWrongDimensions();
    for (size_type i = 0; i < rows.size(); ++i)
        rows[i][j] = v[i];
}

// --- Construction and elementwise operations -----------------------------

Matrix identity(Matrix::size_type size)
{
    Matrix e(size);
    for (std::size_t i = 0; i < size; ++i)
        e[i][i] = 1.0;
    return e;
}

Matrix transpose(const Matrix& a)
{
    const std::size_t n = a.size();
    Matrix t(n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            t[j][i] = a[i][j];
    return t;
}

namespace {

template <typename Operation>
Matrix combineEntries(const Matrix& a, const Matrix& b, Operation operation)
{
    if (a.size() != b.size())
        throw MatrixWrongDimensions();
    const std::size_t n = a.size();
    Matrix c(n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            c[i][j] = operation(a[i][j], b[i][j]);
    return c;
}

template <typename Operation>
Vector combineEntries(const Vector& u, const Vector& v, Operation operation)
{
    if (u.size() != v.size())
        throw MatrixWrongDimensions();
    Vector w(u.size());
    for (std::size_t i = 0; i < u.size(); ++i)
        w[i] = operation(u[i], v[i]);
    return w;
}

}  // namespace

Matrix operator+(const Matrix& a, const Matrix& b) { return combineEntries(a, b, std::plus<>()); }

Matrix operator-(const Matrix& a, const Matrix& b) { return combineEntries(a, b, std::minus<>()); }

Matrix operator*(const Matrix& a, const Matrix& b)
{
    if (a.size() != b.size())
        throw MatrixWrongDimensions();
    const std::size_t n = a.size();
    Matrix c(n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            double sum = 0.0;
            for (std::size_t k = 0; k < n; ++k)
                sum += a[i][k] * b[k][j];
            c[i][j] = sum;
        }
    return c;
}

Matrix operator*(const Matrix& a, double s)
{
    Matrix c = a;
    for (std::size_t i = 0; i < c.size(); ++i)
        for (double& value : c[i])
            value *= s;
    return c;
}

Vector operator*(const Matrix& a, const Vector& v)
{
    if (a.size() != v.size())
        throw MatrixWrongDimensions();
    const std::size_t n = a.size();
    Vector w(n);
    for (std::size_t i = 0; i < n; ++i) {
        double sum = 0.0;
        for (std::size_t j = 0; j < n; ++j)
            sum += a[i][j] * v[j];
        w[i] = sum;
    }
    return w;
}

Vector operator+(const Vector& u, const Vector& v) { return combineEntries(u, v, std::plus<>()); }

Vector operator-(const Vector& u, const Vector& v) { return combineEntries(u, v, std::minus<>()); }

#ifndef TARVOLEN_LINALG_TRACE
Vector operator*(const Vector& u, double s)
{
    Vector w = u;
    for (double& value : w)
        value *= s;
    return w;
}

Vector operator/(const Vector& u, double s)
{
    Vector w = u;
    for (double& value : w)
        value /= s;
    return w;
}
#endif

double dot(const Vector& u, const Vector& v)
{
    if (u.size() != v.size())
        throw VectorWrongDimensions();
    double sum = 0.0;
    for (std::size_t i = 0; i < u.size(); ++i)
        sum += u[i] * v[i];
    return sum;
}

Matrix outer(const Vector& u, const Vector& v)
{
    if (u.size() != v.size())
        throw VectorWrongDimensions();
    const std::size_t n = u.size();
    Matrix c(n);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            c[i][j] = u[i] * v[j];
    return c;
}

// --- Norms and tests ------------------------------------------------------

double normMax(const Vector& v)
{
    double largest = 0.0;
    for (double value : v)
        largest = largerOf(largest, std::fabs(value));
    return largest;
}

double sumOfSquares(const Vector& v)
{
    double sum = 0.0;
    for (double value : v)
        sum += value * value;
    return sum;
}

double normRowSum(const Matrix& a)
{
    double largest = 0.0;
    for (const Vector& row : a) {
        double sum = 0.0;
        for (double value : row)
            sum += std::fabs(value);
        largest = largerOf(largest, sum);
    }
    return largest;
}

double lowerTriangleNorm(const Matrix& a)
{
    double sum = 0.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            sum += a[i][j] * a[i][j];
    return std::sqrt(sum);
}

bool isTridiagonal(const Matrix& a)
{
    const std::size_t n = a.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            if ((i > j + 1 || j > i + 1) && !(a[i][j] == 0.0))
                return false;
    return true;
}

bool isSymmetric(const Matrix& a)
{
    const std::size_t n = a.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (!(std::fabs(a[i][j] - a[j][i]) <= 1e-5))
                return false;
    return true;
}

double sign(double x) { return x >= 0.0 ? 1.0 : -1.0; }

double roundTo(double x, int digits)
{
    const double scale = std::pow(10.0, digits);
    return std::round(x * scale) / scale;
}

void roundEntries(Matrix& a)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        for (double& value : a[i])
            value = roundTo(value, 2);
}

// --- Tridiagonal sweep ----------------------------------------------------

Vector solveTridiagonalMatrix(const Matrix& a, const Vector& d)
{
    if (a.size() != d.size())
        throw MatrixWrongDimensions();
    traceLine("Tridiagonal matrix algorithm start.");
    if (!isTridiagonal(a))
        throw MatrixIsNotTridiagonal();

    // p[k], q[k] belong to row k − 1, so the sweep writes them with the
    // trace's numbering; p[n] stays unused.
    const Vector& first = a[0];
    const std::size_t n = a.size();
    Vector p(n + 1);
    Vector q(n + 1);
    if (n > 1) {
        p[1] = -first[1] / first[0];
        traceText("P[1] = ", p[1], "     ");
    }
    q[1] = d[0] / first[0];
    traceLine("Q[1] = ", q[1]);

    for (std::size_t i = 1; i < n; ++i) {
        const std::size_t k = i + 1;
        const double lower = a[i][i - 1];
        const double denominator = lower * p[i] + a[i][i];
        if (i < n - 1) {
            p[k] = -a[i][i + 1] / denominator;
            traceText("P[", k, "] = ", p[k], "     ");
        }
        q[k] = (d[i] - lower * q[i]) / denominator;
        traceLine("Q[", k, "] = ", q[k]);
    }
    traceLine();

    Vector x(n);
    x[n - 1] = q[n];
    for (std::size_t i = n - 1; i-- > 0;)
        x[i] = p[i + 1] * x[i + 1] + q[i + 1];

    for (std::size_t j = 1; j <= n; ++j)
        traceLine("result[", j, "] = ", x[j - 1]);
    traceText("Tridiagonal matrix algorithm stop.");
    traceBlankLine();
    return x;
}

// --- LUP ------------------------------------------------------------------

LUPDecomposition decomposeLUP(const Matrix& a)
{
    const std::size_t n = a.size();
    LUPDecomposition lup{identity(n), a, identity(n), 0};
    Matrix& L = lup.L;
    Matrix& U = lup.U;
    Matrix& P = lup.P;
    for (std::size_t k = 0; k < n; ++k) {
        // The first row with the strictly largest magnitude is the pivot.
        double largest = -1.0;
        std::size_t pivot = k;
        for (std::size_t i = k; i < n; ++i)
            if (std::fabs(U[i][k]) > largest) {
                largest = std::fabs(U[i][k]);
                pivot = i;
            }
        if (largest < 1e-8)
            throw MatrixIsSingular();

        // The multipliers already in L move with their rows; exchanging the
        // columns as well keeps L's unit diagonal.
        U.swapRows(k, pivot);
        P.swapRows(k, pivot);
        L.swapRows(k, pivot);
        L.swapColumns(k, pivot);
        if (pivot != k)
            ++lup.exchanges;

        for (std::size_t i = k + 1; i < n; ++i) {
            const double m = U[i][k] / U[k][k];
            L[i][k] = m;
            for (std::size_t j = k; j < n; ++j)
                U[i][j] -= m * U[k][j];
        }
    }
    return lup;
}

Vector substituteLUP(const Matrix& L, const Matrix& U, const Matrix& P, const Vector& b)
{
    Vector y = P * b;
    const std::size_t n = y.size();
    for (std::size_t i = 0; i < n; ++i) {
        double sum = 0.0;
        for (std::size_t j = 0; j < i; ++j)
            sum += L[i][j] * y[j];
        y[i] -= sum;
    }
    Vector x(n);
    for (std::size_t i = n; i-- > 0;) {
        double sum = 0.0;
        for (std::size_t j = i + 1; j < n; ++j)
            sum += U[i][j] * x[j];
        x[i] = (y[i] - sum) / U[i][i];
    }
    return x;
}

Vector solveLUP(const Matrix& a, const Vector& b)
{
    traceLine("LUP decomposition start.");
    const LUPDecomposition lup = decomposeLUP(a);
    if constexpr (traceEnabled) {
        traceText("L:\n");
        traceRows(lup.L, "%7.3lf ");
        traceText("U:\n");
        traceRows(lup.U, "%7.3lf ");
        traceText("P:\n");
        traceRows(lup.P, "%7.3lf ");
        // Printed as computed: this is A only when P is its own inverse.
        const Matrix product = lup.P * lup.L * lup.U;
        traceText("P * L * U:\n");
        traceRows(product, "%7.3lf ");
        traceText("LUP decomposition stop.");
        traceBlankLine();
    }
    return substituteLUP(lup.L, lup.U, lup.P, b);
}

double determinant(const Matrix& a)
{
    const LUPDecomposition lup = decomposeLUP(a);
    double product = 1.0;
    for (std::size_t i = 0; i < a.size(); ++i)
        product *= lup.U[i][i];
    return lup.exchanges % 2 == 1 ? -product : product;
}

Matrix inverse(const Matrix& a)
{
    const std::size_t n = a.size();
    const LUPDecomposition lup = decomposeLUP(a);
    Matrix result(n);
    for (std::size_t i = 0; i < n; ++i)
        result.setColumn(i, substituteLUP(lup.L, lup.U, lup.P, unitVector(n, i)));
    return result;
}

// --- QR -------------------------------------------------------------------

QRDecomposition decomposeQR(const Matrix& a)
{
    const std::size_t n = a.size();
    QRDecomposition qr{identity(n), a};
    for (std::size_t k = 0; k + 1 < n; ++k) {
        double column = 0.0;
        for (std::size_t i = k; i < n; ++i)
            column += qr.R[i][k] * qr.R[i][k];
        const double s = std::sqrt(column);
        Vector v(n);
        v[k] = qr.R[k][k] + s * sign(qr.R[k][k]);
        for (std::size_t i = k + 1; i < n; ++i)
            v[i] = qr.R[i][k];
        const double length = dot(v, v);
        // A column that is zero from the diagonal down needs no reflection
        // (and 2 / 0 would turn everything into NaN).
        if (length == 0.0)
            continue;
        const Matrix H = identity(n) - outer(v, v) * (2.0 / length);
        qr.Q = qr.Q * H;
        qr.R = H * qr.R;
    }
    return qr;
}

QREigenvalues eigenvaluesQR(const Matrix& a, double eps)
{
    const std::size_t n = a.size();
    traceLine("QR algorithm start.");
    if constexpr (traceEnabled) {
        const QRDecomposition first = decomposeQR(a);
        traceLine("Q:");
        traceRows(first.Q, "%10.6lf ");
        traceLine("R:");
        traceRows(first.R, "%10.6lf ");
        traceLine("Q * R:");
        traceRows(first.Q * first.R, "%10.6lf ");
        traceLine("Q * Q^T:");
        traceRows(first.Q * transpose(first.Q), "%10.6lf ");
        traceLine();
    }

    Matrix current = a;
    std::vector<std::complex<double>> roots(n);
    std::vector<std::complex<double>> previous(n);
    int t = 1;
    for (;; ++t) {
        const QRDecomposition qr = decomposeQR(current);
        current = qr.R * qr.Q;
        traceLine("Iteration: ", t);
        traceLine("Matrix:");
        traceRows(current, "%10.6lf ");
        traceLine("Roots of characteristic polynomial:");

        double realSum = 0.0;
        double complexEps = -1.0;
        bool realFound = false;
        bool pairFound = false;
        for (std::size_t i = 0; i < n;) {
            if (i + 1 < n && std::fabs(current[i + 1][i]) > 1e-8) {
                const double p = -(current[i][i] + current[i + 1][i + 1]);
                const double q =
                    current[i][i] * current[i + 1][i + 1] - current[i + 1][i] * current[i][i + 1];
                const std::complex<double> root = std::sqrt(std::complex<double>(p * p - 4.0 * q));
                roots[i] = (-p + root) / 2.0;
                roots[i + 1] = (-p - root) / 2.0;
                for (std::size_t m = i; m < i + 2; ++m) {
                    traceLine(roots[m].real(), " + i*(", roots[m].imag(), ")");
                    if (t > 1)
                        complexEps = largerOf(complexEps, std::abs(roots[m] - previous[m]));
                }
                pairFound = true;
                i += 2;
            } else {
                roots[i] = current[i][i];
                traceLine(current[i][i]);
                for (std::size_t k = i + 1; k < n; ++k)
                    realSum += current[k][i] * current[k][i];
                realFound = true;
                i += 1;
            }
        }
        const double realEps = std::sqrt(realSum);
        if (realFound)
            traceLine("Epsilon (for real roots): ", realEps);
        if (pairFound) {
            if (t > 1)
                traceLine("Epsilon (for complex roots): ", complexEps);
            else
                traceLine("Epsilon (for complex roots): ", "(none)");
        }
        traceLine();

        if (t > 1) {
            if (eps > realEps && eps > complexEps)
                break;
            if (t == linalgIterationLimit)
                throw MaxItersCountAchieved();
        }
        previous = roots;
    }
    traceText("QR algorithm stop (target accuracy achieved).");
    traceBlankLine();
    return {roots, t};
}

// --- Iterative methods ----------------------------------------------------

namespace {

// x = α·x + β with α = E − D⁻¹·A and β = D⁻¹·b, D the diagonal of A.
struct IterationForm {
    Matrix alpha;
    Vector beta;
};

IterationForm iterationForm(const Matrix& a, const Vector& b)
{
    const std::size_t n = a.size();
    Matrix inverseDiagonal(n);
    for (std::size_t i = 0; i < n; ++i)
        inverseDiagonal[i][i] = 1.0 / a[i][i];
    return {identity(n) - inverseDiagonal * a, inverseDiagonal * b};
}

// The per-iteration trace and the stop rule the two methods share; true
// when the target accuracy is reached.
bool finishIteration(int t, const Vector& x, double estimate, double eps)
{
    traceLine("Iteration: ", t);
    traceEntries("Result: ", x);
    traceText("Epsilon: ", estimate);
    traceBlankLine();
    if (eps > estimate)
        return true;
    if (t == linalgIterationLimit)
        throw MaxItersCountAchieved();
    return false;
}

}  // namespace

IterativeSolution solveSimpleIterations(const Matrix& a, const Vector& b, double eps)
{
    if (a.size() != b.size())
        throw MatrixWrongDimensions();
    const IterationForm form = iterationForm(a, b);
    const double q = normRowSum(form.alpha);
    const double factor = q < 1.0 ? q / (1.0 - q) : 1.0;

    // The right-hand side itself is the first approximation.
    Vector previous = b;
    Vector x;
    traceLine("Simple iterations method start.");
    int t = 1;
    for (;; ++t) {
        x = form.alpha * previous + form.beta;
        const double estimate = factor * normMax(x - previous);
        if (finishIteration(t, x, estimate, eps))
            break;
        previous = x;
    }
    traceText("Simple iterations method stop (target accuracy achieved).");
    traceBlankLine();
    return {x, t};
}

IterativeSolution solveSeidel(const Matrix& a, const Vector& b, double eps)
{
    if (a.size() != b.size())
        throw MatrixWrongDimensions();
    const std::size_t n = a.size();
    const IterationForm form = iterationForm(a, b);
    const double q = normRowSum(form.alpha);
    Matrix upper(n);  // α's upper triangle with its diagonal
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i; j < n; ++j)
            upper[i][j] = form.alpha[i][j];
    const double factor = q < 1.0 ? normRowSum(upper) / (1.0 - q) : 1.0;

    Vector x = b;
    traceLine("Seidel method start.");
    int t = 1;
    for (;; ++t) {
        const Vector previous = x;
        // In place: the rows above j already hold this sweep's values.
        for (std::size_t j = 0; j < n; ++j) {
            double sum = 0.0;
            for (std::size_t m = 0; m < n; ++m)
                sum += form.alpha[j][m] * x[m];
            x[j] = sum + form.beta[j];
        }
        const double estimate = factor * normMax(x - previous);
        if (finishIteration(t, x, estimate, eps))
            break;
    }
    traceText("Seidel method stop (target accuracy achieved).");
    traceBlankLine();
    return {x, t};
}

// --- Jacobi rotations -----------------------------------------------------

JacobiEigensystem eigenJacobi(const Matrix& a, double eps)
{
    traceLine("Jacobi method start.");
    if (!isSymmetric(a))
        throw MatrixIsNotSymmetrical();
    const std::size_t n = a.size();
    Matrix current = a;
    Matrix vectors = identity(n);
    int t = 1;
    for (;; ++t) {
        // The first entry of the strictly largest magnitude, row by row.
        double largest = -1.0;
        std::size_t row = 0;
        std::size_t column = 0;
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j)
                if (i != j && std::fabs(current[i][j]) > largest) {
                    largest = std::fabs(current[i][j]);
                    row = i;
                    column = j;
                }
        if (largest < 0.0)
            break;  // a 1×1 matrix has nothing to rotate away

        const double aij = current[row][column];
        const double difference = current[row][row] - current[column][column];
        // A diagonal matrix with equal diagonal entries would give 0 / 0:
        // it needs no rotation at all.
        const double phi =
            aij == 0.0 && difference == 0.0 ? 0.0 : 0.5 * std::atan(2.0 * aij / difference);
        Matrix rotation = identity(n);
        rotation[row][row] = std::cos(phi);
        rotation[column][column] = std::cos(phi);
        rotation[row][column] = -std::sin(phi);
        rotation[column][row] = std::sin(phi);
        current = transpose(rotation) * current * rotation;
        vectors = vectors * rotation;
        const double estimate = lowerTriangleNorm(current);

        traceLine("Iteration: ", t);
        traceLine("Angle: ", phi);
        traceLine("Epsilon: ", estimate);
        traceLine("Matrix:");
        traceRows(current, "%10.6lf ");
        traceLine();
        if (eps > estimate)
            break;
        if (t == linalgIterationLimit)
            throw MaxItersCountAchieved();
    }
    traceText("Jacobi method stop (target accuracy achieved).");
    traceBlankLine();

    Vector values(n);
    for (std::size_t i = 0; i < n; ++i)
        values[i] = current[i][i];
    return {values, vectors, t};
}
