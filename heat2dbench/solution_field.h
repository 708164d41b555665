#pragma once

// heat2dbench's field: u over (x, y) at one layer of the kept problem, U from
// the result page's solution line with the coefficients of the calculation.

#include <string>

#include "window/field_grid.h"

class ParabolicProblem2D;
class QLineEdit;

// The layer k, or the last one where the result has fewer; an empty grid
// before any calculation.
FieldGrid solutionField(const ParabolicProblem2D& problem, int k, const QLineEdit* solution,
                        const std::string& constants);
