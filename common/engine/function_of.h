#pragma once

// Argument adapters: a compiled formula evaluated for a fixed list of
// argument names. The observable contract is that of binding the text
// "x = %lg t = %lg" and evaluating: every argument takes part rounded to six
// significant digits, a NaN or infinite argument fails with
// ExpressionBadResult before anything is evaluated, and the constants text given
// at construction stays bound. The arguments are rounded numerically and put
// straight into the formula's slots; an argument that repeats (x along a row,
// t over a whole layer) is not rounded again.

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/expression.h"
#include "engine/number_format.h"

// "a = %lg b = %lg c = %lg" from name/value pairs.
std::string bindingText(std::initializer_list<std::pair<const char*, double>> pairs);

inline bool isFiniteArgument(double v) { return std::fabs(v) <= DBL_MAX; }

namespace engine {

// Lines of arguments rounded to six significant digits, the last few kept by
// the bits of all their values: a solver gives the same abscissas layer
// after layer.
class LineRounder {
public:
    // rounded[m] = the rounding of x[m], m < count ≤ kRowWidth; false where
    // some x[m] is not finite (rounded then means nothing).
    bool operator()(const double* x, std::size_t count, double* rounded);

private:
    static constexpr std::size_t kLines = 4;
    struct Line {
        std::size_t count = 0;  // 0: empty
        double x[kRowWidth];
        double rounded[kRowWidth];
    };
    Line lines[kLines];
    std::size_t next = 0;
    std::size_t last = 0;
    SixDigitRounder round;
};

}  // namespace engine

template <std::size_t N>
class ArgumentAdapter {
public:
    ArgumentAdapter(const std::string& formula, const std::array<const char*, N>& names)
        : expression(formula)
    {
        attach(names);
    }
    ArgumentAdapter(const std::string& formula, const std::string& constants,
                    const std::array<const char*, N>& names)
        : expression(formula, constants)
    {
        attach(names);
    }

protected:
    // The formula at `count` points that differ only in argument `varying`,
    // which takes values[0], values[1], ...: out[m] is exactly what at()
    // gives for that point, the points taken in that order, and the first
    // point that fails throws what at() would throw there. values and out
    // may not overlap.
    void along(std::size_t varying, std::array<double, N> args, const double* values,
               std::size_t count, double* out)
    {
        std::size_t m = 0;
        if (slot[varying] < 0) {
            // A formula that does not use the varying argument is the same
            // at every point its argument is finite at.
            while (m < count && (m == 0 || isFiniteArgument(values[m]))) {
                args[varying] = values[m];
                out[m] = m == 0 ? at(args) : out[0];
                ++m;
            }
            if (m > 0)
                last[varying] = engine::bitsOf(values[m - 1]);
        } else {
            double rounded[engine::kRowWidth];
            while (m < count) {
                const std::size_t n = std::min(count - m, engine::kRowWidth);
                // A point with an argument that is not finite fails as a
                // point call, which says which one.
                if (!bindStanding(varying, args) || !roundLine(values + m, n, rounded))
                    break;
                if (!expression.evaluateAlong(slot[varying], rounded, n, out + m)) {
                    // Not prepared yet, or a result that fails: point by
                    // point from the first of these, bound as a point call
                    // leaves it.
                    expression.rebindArgument(slot[varying], rounded[0]);
                    last[varying] = engine::bitsOf(values[m]);
                    break;
                }
                last[varying] = engine::bitsOf(values[m + n - 1]);
                m += n;
            }
        }
        for (; m < count; ++m) {
            args[varying] = values[m];
            out[m] = at(args);
        }
    }

    double at(const std::array<double, N>& args)
    {
        // An argument whose bits did not change passed the check before:
        // last only ever holds the bits of a finite value. One the formula
        // does not use is checked as well, and binds nothing.
        for (std::size_t i = 0; i < N; ++i) {
            const std::uint64_t bits = engine::bitsOf(args[i]);
            if (bits == last[i])
                continue;
            if (!isFiniteArgument(args[i]))
                failAt(args);
            if (slot[i] >= 0)
                expression.rebindArgument(slot[i], round(args[i]));
            last[i] = bits;
        }
        return expression.evaluate();
    }

private:
    // The arguments but `varying` bound as at() binds them; false, with
    // nothing bound, where one of them is not finite.
    bool bindStanding(std::size_t varying, const std::array<double, N>& args)
    {
        for (std::size_t i = 0; i < N; ++i)
            if (i != varying && !isFiniteArgument(args[i]))
                return false;
        for (std::size_t i = 0; i < N; ++i) {
            const std::uint64_t bits = engine::bitsOf(args[i]);
            if (i == varying || bits == last[i])
                continue;
            if (slot[i] >= 0)
                expression.rebindArgument(slot[i], round(args[i]));
            last[i] = bits;
        }
        return true;
    }
    bool roundLine(const double* x, std::size_t n, double* rounded)
    {
        return roundLines(x, n, rounded);
    }

    // A non-finite argument: the error carries all of them, so that a
    // window can say where. (A bad value carries those the formula uses.)
    [[noreturn]] void failAt(const std::array<double, N>& args) const
    {
        ArgumentsFault::Arguments named;
        for (std::size_t i = 0; i < N; ++i)
            named.emplace_back(argumentNames[i], args[i]);
        ExpressionBadResult e;
        e.setArguments(std::move(named));
        throw e;
    }

    void attach(const std::array<const char*, N>& names)
    {
        argumentNames = names;
        for (std::size_t i = 0; i < N; ++i) {
            slot[i] = expression.slotOf(names[i]);
            if (slot[i] >= 0) {
                // Bound now to 0, which is its own rounding, so that a call
                // only ever binds anew.
                expression.markArgument(slot[i]);
                expression.bindSlot(slot[i], 0.0);
            }
            last[i] = engine::bitsOf(0.0);
        }
    }

    Expression expression;
    std::array<const char*, N> argumentNames;
    int slot[N];
    std::uint64_t last[N];
    SixDigitRounder round;
    engine::LineRounder roundLines;
};

class FunctionOfX : public ArgumentAdapter<1> {
public:
    explicit FunctionOfX(const std::string& formula = "0") : ArgumentAdapter(formula, {"x"}) {}
    FunctionOfX(const std::string& formula, const std::string& constants)
        : ArgumentAdapter(formula, constants, {"x"}) {}
    double operator()(double x) { return at({x}); }
};

class FunctionOfY : public ArgumentAdapter<1> {
public:
    explicit FunctionOfY(const std::string& formula = "0") : ArgumentAdapter(formula, {"y"}) {}
    FunctionOfY(const std::string& formula, const std::string& constants)
        : ArgumentAdapter(formula, constants, {"y"}) {}
    double operator()(double y) { return at({y}); }
};

class FunctionOfT : public ArgumentAdapter<1> {
public:
    explicit FunctionOfT(const std::string& formula = "0") : ArgumentAdapter(formula, {"t"}) {}
    FunctionOfT(const std::string& formula, const std::string& constants)
        : ArgumentAdapter(formula, constants, {"t"}) {}
    double operator()(double t) { return at({t}); }
};

class FunctionOfXT : public ArgumentAdapter<2> {
public:
    explicit FunctionOfXT(const std::string& formula = "0") : ArgumentAdapter(formula, {"x", "t"}) {}
    FunctionOfXT(const std::string& formula, const std::string& constants)
        : ArgumentAdapter(formula, constants, {"x", "t"}) {}
    double operator()(double x, double t) { return at({x, t}); }
    // The formula at (xs[m], t), m < count, into out[m]: a layer's sources.
    void alongX(const double* xs, std::size_t count, double t, double* out)
    {
        along(0, {0.0, t}, xs, count, out);
    }
};

class FunctionOfXY : public ArgumentAdapter<2> {
public:
    explicit FunctionOfXY(const std::string& formula = "0") : ArgumentAdapter(formula, {"x", "y"}) {}
    FunctionOfXY(const std::string& formula, const std::string& constants)
        : ArgumentAdapter(formula, constants, {"x", "y"}) {}
    double operator()(double x, double y) { return at({x, y}); }
    // The formula at (xs[m], y), m < count, into out[m]: a row of nodes.
    void alongX(const double* xs, std::size_t count, double y, double* out)
    {
        along(0, {0.0, y}, xs, count, out);
    }
};

class FunctionOfYT : public ArgumentAdapter<2> {
public:
    explicit FunctionOfYT(const std::string& formula = "0") : ArgumentAdapter(formula, {"y", "t"}) {}
    FunctionOfYT(const std::string& formula, const std::string& constants)
        : ArgumentAdapter(formula, constants, {"y", "t"}) {}
    double operator()(double y, double t) { return at({y, t}); }
};

class FunctionOfYZ : public ArgumentAdapter<2> {
public:
    explicit FunctionOfYZ(const std::string& formula = "0") : ArgumentAdapter(formula, {"y", "z"}) {}
    double operator()(double y, double z) { return at({y, z}); }
};

class FunctionOfXYT : public ArgumentAdapter<3> {
public:
    explicit FunctionOfXYT(const std::string& formula = "0")
        : ArgumentAdapter(formula, {"x", "y", "t"}) {}
    FunctionOfXYT(const std::string& formula, const std::string& constants)
        : ArgumentAdapter(formula, constants, {"x", "y", "t"}) {}
    double operator()(double x, double y, double t) { return at({x, y, t}); }
    // The formula along a line of nodes of one layer: at (xs[m], y, t) or
    // at (x, ys[m], t), m < count, into out[m].
    void alongX(const double* xs, std::size_t count, double y, double t, double* out)
    {
        along(0, {0.0, y, t}, xs, count, out);
    }
    void alongY(double x, const double* ys, std::size_t count, double t, double* out)
    {
        along(1, {x, 0.0, t}, ys, count, out);
    }
};

class FunctionOfXYZ : public ArgumentAdapter<3> {
public:
    explicit FunctionOfXYZ(const std::string& formula = "0")
        : ArgumentAdapter(formula, {"x", "y", "z"}) {}
    double operator()(double x, double y, double z) { return at({x, y, z}); }
};

// A vector x1, x2, ... bound as "x1 = %lg x2 = %lg ...".
class FunctionOfVector {
public:
    FunctionOfVector(const std::string& formula, std::size_t size);
    double operator()(const std::vector<double>& x);

private:
    Expression expression;
    std::vector<int> slot;
};
