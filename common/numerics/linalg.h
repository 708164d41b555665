#pragma once

// Dense vectors and square matrices of doubles with direct and iterative
// solvers, for the older programs. One source, two builds:
//   TARVOLEN_LINALG_TRACE (approxbench): every solver writes an English trace
//     of its work to standard error, which approxbench has redirected into its
//     log; the iterative methods give up after 100001 iterations.
//   otherwise (odebench): no trace, 10001 iterations, and a vector can also be
//     multiplied and divided by a number.
// Errors are the older generation's plain classes (older_errors.h), thrown by
// value. Every operation returns a new value and leaves its arguments alone,
// except swapRows, swapColumns, setColumn and roundEntries.

#include <complex>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "errors/older_errors.h"

#ifdef TARVOLEN_LINALG_TRACE
constexpr int linalgIterationLimit = 100001;
#else
constexpr int linalgIterationLimit = 10001;
#endif

// A growable sequence of doubles, indexed from 0, with the std::vector
// interface the programs need. Indices are not checked.
class Vector {
public:
    using value_type = double;
    using size_type = std::size_t;
    using iterator = std::vector<double>::iterator;
    using const_iterator = std::vector<double>::const_iterator;

    Vector() = default;
    explicit Vector(size_type size, double value = 0.0) : entries(size, value) {}
    Vector(std::initializer_list<double> values) : entries(values) {}
    explicit Vector(std::vector<double> values) : entries(std::move(values)) {}

    size_type size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    double& operator[](size_type i) { return entries[i]; }
    const double& operator[](size_type i) const { return entries[i]; }
    double& front() { return entries.front(); }
    const double& front() const { return entries.front(); }
    double& back() { return entries.back(); }
    const double& back() const { return entries.back(); }
    double* data() { return entries.data(); }
    const double* data() const { return entries.data(); }

    void push_back(double value) { entries.push_back(value); }
    void pop_back() { entries.pop_back(); }
    void resize(size_type size, double value = 0.0) { entries.resize(size, value); }
    void reserve(size_type capacity) { entries.reserve(capacity); }
    void clear() { entries.clear(); }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    const_iterator cbegin() const { return entries.cbegin(); }
    const_iterator cend() const { return entries.cend(); }

    const std::vector<double>& values() const { return entries; }

    friend bool operator==(const Vector& u, const Vector& v) { return u.entries == v.entries; }
    friend bool operator!=(const Vector& u, const Vector& v) { return u.entries != v.entries; }

private:
    std::vector<double> entries;
};

// A square matrix: n rows, each a Vector of n values. Row access checks the
// row index (MatrixIndexOutOfBound); column indices are not checked, and the
// routines rely on every row keeping its n values.
class Matrix {
public:
    using size_type = std::size_t;
    using const_iterator = std::vector<Vector>::const_iterator;

    Matrix() = default;  // 0×0
    explicit Matrix(size_type size);  // n×n zeros
    // The rows as written; a row of another length than the row count raises
    // MatrixWrongDimensions.
    Matrix(std::initializer_list<Vector> rows);

    size_type size() const { return rows.size(); }
    Vector& operator[](size_type i);
    const Vector& operator[](size_type i) const;

    const_iterator begin() const { return rows.begin(); }
    const_iterator end() const { return rows.end(); }

    // In place; MatrixIndexOutOfBound unless both indices are below n.
    void swapRows(size_type i, size_type j);
    void swapColumns(size_type i, size_type j);
    // Column j := v in place; MatrixIndexOutOfBound unless j < n,
    // MatrixWrongDimensions unless v has n entries.
    void setColumn(size_type j, const Vector& v);

    friend bool operator==(const Matrix& a, const Matrix& b) { return a.rows == b.rows; }
    friend bool operator!=(const Matrix& a, const Matrix& b) { return a.rows != b.rows; }

private:
    std::vector<Vector> rows;
};

// Construction and elementwise operations. A size mismatch raises
// MatrixWrongDimensions (dot and outer: VectorWrongDimensions).
Matrix identity(Matrix::size_type size);
Matrix transpose(const Matrix& a);
Matrix operator+(const Matrix& a, const Matrix& b);
Matrix operator-(const Matrix& a, const Matrix& b);
Matrix operator*(const Matrix& a, const Matrix& b);
Matrix operator*(const Matrix& a, double s);
Vector operator*(const Matrix& a, const Vector& v);
Vector operator+(const Vector& u, const Vector& v);
Vector operator-(const Vector& u, const Vector& v);
#ifndef TARVOLEN_LINALG_TRACE
Vector operator*(const Vector& u, double s);
Vector operator/(const Vector& u, double s);
#endif
double dot(const Vector& u, const Vector& v);
Matrix outer(const Vector& u, const Vector& v);

// Norms and tests.
double normMax(const Vector& v);        // largest |v[i]|, 0 when empty
double sumOfSquares(const Vector& v);   // Σ v[i]², 0 when empty
double normRowSum(const Matrix& a);     // max over i of Σ_j |a[i][j]|, 0 when empty
double lowerTriangleNorm(const Matrix& a);  // √(Σ over i > j of a[i][j]²)
bool isTridiagonal(const Matrix& a);    // exact zeros off the three diagonals
bool isSymmetric(const Matrix& a);      // mirrored entries within 1e-5
double sign(double x);                  // 1 for x ≥ 0, else −1
double roundTo(double x, int digits);   // halves away from zero
void roundEntries(Matrix& a);           // every entry to two decimals, in place

// Solvers. A is n×n and b has n entries; no argument is changed.

// The sweep (P and Q per row, then back substitution), with trace; no pivot
// test. MatrixWrongDimensions (before any trace), MatrixIsNotTridiagonal,
// MatrixIndexOutOfBound for an empty system.
Vector solveTridiagonalMatrix(const Matrix& a, const Vector& b);

// P·A = L·U by Gaussian elimination with partial pivoting; a largest pivot
// below 1e-8 in magnitude raises MatrixIsSingular.
struct LUPDecomposition {
    Matrix L;
    Matrix U;
    Matrix P;
    int exchanges = 0;  // row exchanges made
};
LUPDecomposition decomposeLUP(const Matrix& a);
// x with L·U·x = P·b.
Vector substituteLUP(const Matrix& L, const Matrix& U, const Matrix& P, const Vector& b);
// x with A·x = b, with trace of L, U, P and P·L·U.
Vector solveLUP(const Matrix& a, const Vector& b);
double determinant(const Matrix& a);
Matrix inverse(const Matrix& a);

// A = Q·R by Householder reflections.
struct QRDecomposition {
    Matrix Q;
    Matrix R;
};
QRDecomposition decomposeQR(const Matrix& a);

// The QR algorithm, with trace: n eigenvalues (complex pairs from 2×2 blocks)
// and the iterations made. MaxItersCountAchieved at the iteration limit.
struct QREigenvalues {
    std::vector<std::complex<double>> values;
    int iterations = 0;
};
QREigenvalues eigenvaluesQR(const Matrix& a, double eps);

// Simple iterations and Seidel's method, with trace: the solution and the
// iterations made. MatrixWrongDimensions, MaxItersCountAchieved.
struct IterativeSolution {
    Vector x;
    int iterations = 0;
};
IterativeSolution solveSimpleIterations(const Matrix& a, const Vector& b, double eps);
IterativeSolution solveSeidel(const Matrix& a, const Vector& b, double eps);

// Jacobi rotations for a symmetric matrix, with trace: the eigenvalues, the
// eigenvectors as the columns of a matrix and the iterations made.
// MatrixIsNotSymmetrical, MaxItersCountAchieved.
struct JacobiEigensystem {
    Vector values;
    Matrix vectors;
    int iterations = 0;
};
JacobiEigensystem eigenJacobi(const Matrix& a, double eps);
