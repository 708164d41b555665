#pragma once

// What the solve targets share: a window's inputs read from fuzz bytes as
// its spin boxes and line edits can hold them, and the verdict on one
// calculation. A calculation either succeeds with finite values only, or
// ends in one of the system's own errors that an input can provoke; a
// tridiagonal store off the diagonals, a system of mismatched size, memory
// exhaustion on a small grid or anything else is a fault.

#include <cmath>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "errors/exception.h"
#include "input.h"
#include "outcome.h"

// The program's own log goes nowhere: only the numbers are of interest.
constexpr const char* kLogPath = "/dev/null";

class WindowInputs {
public:
    explicit WindowInputs(FuzzInput& in) : in(in) {}

    // A QDoubleSpinBox value: min ... max in steps of 10^-decimals, both
    // ends included, exactly the double the spin box holds.
    double real(double min, double max, int decimals)
    {
        const double scale = std::pow(10.0, decimals);
        const long long low = std::llround(min * scale);
        const long long high = std::llround(max * scale);
        const long long k = low + static_cast<long long>(in.word() % static_cast<std::uint64_t>(
                                                                          high - low + 1));
        return static_cast<double>(k) / scale;
    }
    // The coefficient boxes of every window: −99.99 … 99.99.
    double coefficient() { return real(-99.99, 99.99, 2); }
    int integer(int min, int max)
    {
        return min + static_cast<int>(in.word() % static_cast<std::uint32_t>(max - min + 1));
    }
    int choice(int count) { return in.byte() % count; }
    // The α, β pairs of the four boundary conditions of the two-dimensional
    // programs; false when the window refuses one of them (|α| + |β| < 1e-5).
    bool conditions(double (&alphaBeta)[8])
    {
        for (double& v : alphaBeta)
            v = coefficient();
        for (int k = 0; k < 4; ++k)
            if (std::fabs(alphaBeta[2 * k]) + std::fabs(alphaBeta[2 * k + 1]) < 1e-5)
                return false;
        return true;
    }
    // A formula line edit: an empty one stands for "0".
    std::string formula()
    {
        std::string text = in.text();
        return text.empty() ? std::string("0") : text;
    }

private:
    FuzzInput& in;
};

// Runs one step of a calculation: true on success, false on one of the
// system's own errors that an input may provoke.
template <class F>
bool calculation(const char* what, F&& step)
{
    try {
        step();
        return true;
    } catch (const TridiagonalMatrixIncorrectAssignment&) {
        fault(std::string(what) + ": a store off the three diagonals");
    } catch (const LinearSystemWrongDimensions&) {
        fault(std::string(what) + ": a system whose right-hand side has another size");
    } catch (const Exception&) {
        return false;
    } catch (const std::bad_alloc&) {
        fault(std::string(what) + ": memory exhausted on a small grid");
    } catch (...) {
        fault(std::string(what) + ": an error that is not one of the system's own");
    }
}

inline void expectFinite(const std::vector<double>& values, const std::string& what)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!std::isfinite(values[i]))
            fault(what + ": value " + std::to_string(i) + " is not finite after a success");
}
