#pragma once

// The compact tridiagonal matrix of the implicit schemes and its sweep solver
// (forward sweep with the coefficients P and Q, then back substitution).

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

// x with matrix · x = rhs. A pivot (the first diagonal element or a sweep
// denominator) below 1e-8 in magnitude raises MatrixIsNotTridiagonal; a
// right-hand side of another length LinearSystemWrongDimensions.
std::vector<double> solveTridiagonal(const TridiagonalMatrix& matrix,
                                     const std::vector<double>& rhs);
