#pragma once

// "^2" as the runtime library's pow(x, 2), bit for bit, at the price of a
// product where that is provably the same, and with a memory of the pow
// results by the bits of x where it is not: the grids give the same
// abscissas again and again, and pow is slow.

#include <cstdint>

namespace engine {

// x * x where it equals pow(x, 2) (p receives it); false where it may not.
bool squareIsTheProduct(double x, double& p);
// pow(x, 2) from the runtime library itself.
double libraryPowOfTwo(double x);

class SquareMemo {
public:
    SquareMemo();
    double operator()(double x)
    {
        double p;
        if (squareIsTheProduct(x, p))
            return p;
        return remembered(x);
    }

    // Off, every square that is not the product calls pow.
    void setEnabled(bool on) { enabled = on; }
    // The pow calls made and those the memory saved.
    std::uint64_t powCalls() const { return calls; }
    std::uint64_t powCallsSaved() const { return saved; }

private:
    double remembered(double x);

    static constexpr int kIndexBits = 5;
    // The bits of a NaN: no entry is ever made for a NaN.
    static constexpr std::uint64_t kNone = 0x7ff8dead00000000ull;
    struct Entry {
        std::uint64_t bits;
        double value;
    };
    Entry entries[1 << kIndexBits];
    bool enabled = true;
    std::uint64_t calls = 0;
    std::uint64_t saved = 0;
};

}  // namespace engine
