#pragma once

// The compact tridiagonal matrix of the implicit schemes and its sweep solver
// (forward sweep with the coefficients P and Q, then back substitution).

#include <cstddef>
#include <optional>
#include <vector>

class TridiagonalMatrix {
public:
    explicit TridiagonalMatrix(int order);

    double at(int i, int j) const;
    // Stores into the three diagonals only; any other position raises
    // TridiagonalMatrixIncorrectAssignment and changes nothing.
    void set(int i, int j, double value);
    int size() const { return static_cast<int>(main.size()); }

    std::vector<double> lower;  // lower[j]: row j + 1, column j
    std::vector<double> main;   // main[i]:  row i, column i
    std::vector<double> upper;  // upper[i]: row i, column i + 1
};

// The sweep of a matrix worked out once, for any number of right-hand sides:
// P and the pivots, with the pivot test. Every system it solves gets the
// solution solveTridiagonal gives, to the last bit: the same operations in
// the same order.
class TridiagonalSweep {
public:
    // A pivot (the first diagonal element or a sweep denominator) below 1e-8
    // in magnitude raises MatrixIsNotTridiagonal. Needs order ≥ 1.
    explicit TridiagonalSweep(const TridiagonalMatrix& matrix);

    int size() const { return static_cast<int>(e.size()); }

    // Unknown i of system s is v[i·unknownStride + s·systemStride], for
    // s = 0 … count − 1: its right-hand side, replaced by the solution. The
    // systems are carried through side by side, row by row, not as one long
    // chain of dependent divisions per system.
    void solve(double* v, std::size_t unknownStride, std::size_t systemStride,
               std::size_t count) const;

    // One system, unknown i at v[i]: its right-hand side, replaced by the
    // solution, except that the rows from ≤ i < to are made by row(i) only
    // when the forward sweep reaches them. The sweep is a chain of divisions,
    // each waiting for the one before; work on the rows that does not wait
    // for it runs beside it. The same operations as solve.
    template <class Row>
    void solveOne(double* v, std::size_t from, std::size_t to, Row row) const
    {
        const std::size_t n = e.size();
        double q = (from == 0 && to > 0 ? row(std::size_t{0}) : v[0]) / first;
        v[0] = q;
        for (std::size_t i = 1; i < n; ++i) {
            const double rhs = from <= i && i < to ? row(i) : v[i];
            q = (rhs - lower[i - 1] * q) / e[i];
            v[i] = q;
        }
        double x = q;
        for (std::size_t i = n - 1; i-- > 0;) {
            x = P[i] * x + v[i];
            v[i] = x;
        }
    }

private:
    friend std::vector<double> solveTridiagonal(const TridiagonalMatrix&,
                                                const std::vector<double>&);
    // The sweep worked out with one system's forward sweep carried along in
    // the same pass (x: its right-hand side, then Q), as a single system is
    // solved fastest.
    TridiagonalSweep(const TridiagonalMatrix& matrix, double* x);
    void factor(const TridiagonalMatrix& matrix, double* x);
    void substituteBack(double* v, std::size_t unknownStride, std::size_t systemStride,
                        std::size_t count) const;

    std::vector<double> lower;  // lower[i − 1]: row i, column i − 1
    double first;               // the first pivot
    std::vector<double> P;      // P[i], i < n − 1
    std::vector<double> e;      // e[i], the pivot of row i ≥ 1
};

// x with matrix · x = rhs. A pivot (the first diagonal element or a sweep
// denominator) below 1e-8 in magnitude raises MatrixIsNotTridiagonal; a
// right-hand side of another length LinearSystemWrongDimensions.
std::vector<double> solveTridiagonal(const TridiagonalMatrix& matrix,
                                     const std::vector<double>& rhs);

// The systems of a march, solved one after another. Constant coefficients and
// conditions give the same matrix on every layer: its sweep is worked out
// once and kept while each next matrix equals it bit for bit; a matrix that
// differs in any bit (−0.0 from 0.0 too) is factored anew, pivot test
// included. Every solution is the one solveTridiagonal gives, to the last
// bit, and every failure the one it raises.
class RepeatedTridiagonalSolver {
public:
    // v: the right-hand side, replaced by the solution.
    void solve(const TridiagonalMatrix& matrix, std::vector<double>& v)
    {
        solve(matrix, v, 0, 0, [](std::size_t) { return 0.0; });
    }
    // The same, with the rows from ≤ i < to of the right-hand side made by
    // row(i) as the sweep reaches them (TridiagonalSweep::solveOne).
    template <class Row>
    void solve(const TridiagonalMatrix& matrix, std::vector<double>& v, std::size_t from,
               std::size_t to, Row row)
    {
        if (prepare(matrix, v.size()))
            sweep->solveOne(v.data(), from, to, row);
    }

private:
    // The sweep of matrix ready; false for a system of no unknowns.
    bool prepare(const TridiagonalMatrix& matrix, std::size_t unknowns);

    TridiagonalMatrix factored{0};  // the matrix sweep belongs to
    std::optional<TridiagonalSweep> sweep;
};
