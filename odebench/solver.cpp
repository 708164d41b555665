#include "solver.h"

OdeSystem::OdeSystem(const std::string& formula) : F(formula) {}

Vector OdeSystem::derivative(double x, const Vector& state)
{
    // The solvers only ever pass (y, z); anything else is a caller's fault.
    if (state.size() != 2)
        throw MatrixWrongDimensions();
    const double y = state[0];
    const double z = state[1];
    return Vector{z, acceleration(x, y, z)};
}
