#pragma once

// Errors of the older programs (approxbench, odebench): plain marker classes
// without a common base. The window handler catches each type it knows and
// supplies the Russian text itself (older_reporting.h); only the name of an
// unknown variable and the abscissa of a failed spline evaluation travel with
// the error.

#include <string>

#include "errors/formula_faults.h"

class ExpressionWrongFormat : public FormatFault {
public:
    using FormatFault::FormatFault;
};
class ExpressionBadResult : public ArgumentsFault {};

class ExpressionUnknownVariable {
public:
    explicit ExpressionUnknownVariable(std::string variable) : name(std::move(variable)) {}
    std::string name;
};

class MatrixIsSingular {};
class MatrixIsNotTridiagonal {};
class MatrixIndexOutOfBound {};
class MatrixWrongDimensions {};
class VectorWrongDimensions {};
class MatrixIsNotSymmetrical {};
class MaxItersCountAchieved {};

// odebench
class LargeStepException {};
class IncorrectBordersException {};
class IncorrectBoundaryConditionsException {};

// approxbench
class EqualPointsException {};

class SplineUndefinedException {
public:
    explicit SplineUndefinedException(double at) : x(at) {}
    double x;
};
