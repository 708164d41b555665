#pragma once

// The function objects through which the solvers evaluate the user's
// formulas. FunctionOfX ("x = %lg") and FunctionOfYZ ("y = %lg z = %lg") are
// the suite's argument adapters; OdeSystem is the right-hand side of the
// first-order system y' = z, z' = F(x, y, z).

#include <string>

#include "engine/function_of.h"
#include "numerics/linalg.h"

class OdeSystem {
public:
    // F is one formula in x, y and z.
    explicit OdeSystem(const std::string& formula);

    // (z, F(x, y, z)) for the state (y, z). The first entry is the state's
    // own z at full precision; F sees x, y and z with six significant digits.
    // A NaN or infinite x, y or z fails with ExpressionBadResult.
    Vector derivative(double x, const Vector& state);
    // The second entry alone, F(x, y, z), for callers that keep y and z apart.
    double acceleration(double x, double y, double z) { return F(x, y, z); }

private:
    FunctionOfXYZ F;
};
