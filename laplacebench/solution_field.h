#pragma once

// laplacebench's field: u over (x, y) from the kept problem, U from the
// result page's solution line with the coefficients of the calculation.

#include <string>

#include "window/field_grid.h"

class EllipticProblem;
class QLineEdit;

// An empty grid before any calculation.
FieldGrid solutionField(const EllipticProblem& problem, const QLineEdit* solution,
                        const std::string& constants);
