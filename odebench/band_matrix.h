#pragma once

// A square matrix that is zero outside a band of `lower` diagonals below and
// `upper` diagonals above the main one, and its solution by Gaussian
// elimination with partial pivoting on the band alone.
//
// solveBandLUP performs the nonzero arithmetic of the dense decomposeLUP and
// substituteLUP (linalg.h) in the same order: the same pivot rule (the first
// row with the strictly largest magnitude; below 1e-8 the matrix is
// singular), the same multipliers, the same updates, the same sums in the
// substitutions. Only products with entries that are zero outside the band
// are left out, so with finite entries it gives the values that the dense
// solveLUP gives, in O(n) memory and time instead of O(n²) and O(n³).

#include <cstddef>
#include <vector>

#include "numerics/linalg.h"

class BandMatrix {
public:
    BandMatrix(std::size_t size, std::size_t lower, std::size_t upper);

    std::size_t size() const { return n; }
    std::size_t lowerWidth() const { return kl; }
    std::size_t upperWidth() const { return ku; }

    // Entry (i, j); zero outside the band.
    double at(std::size_t i, std::size_t j) const;
    // Stores into the band; outside it MatrixIndexOutOfBound.
    void set(std::size_t i, std::size_t j, double value);

    // The same matrix as a dense Matrix, for comparisons.
    Matrix toDense() const;

private:
    friend Vector solveBandLUP(const BandMatrix& a, const Vector& b);

    // Every stored row keeps room for the fill that pivoting brings: columns
    // i − kl … i + kl + ku.
    bool holds(std::size_t i, std::size_t j) const { return j + kl >= i && j <= i + kl + ku; }
    double& entry(std::size_t i, std::size_t j) { return values[i * width + (j + kl - i)]; }
    double entry(std::size_t i, std::size_t j) const { return values[i * width + (j + kl - i)]; }

    std::size_t n;
    std::size_t kl;
    std::size_t ku;
    std::size_t width;
    std::vector<double> values;
};

// x with A·x = b. MatrixWrongDimensions if b has not n entries;
// MatrixIsSingular as in decomposeLUP.
Vector solveBandLUP(const BandMatrix& a, const Vector& b);
