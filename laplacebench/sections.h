#pragma once

// The sections the result page draws: at a fixed x the curve runs over y
// (direction 0), at a fixed y over x (direction 1). The error curve runs over
// the same coordinate as the sections.

#include "engine/function_of.h"
#include "numerics/section_curves.h"

class EllipticProblem;

enum SectionDirection { sectionsAtX = 0, sectionsAtY = 1 };

// The largest index a section of the direction may have.
int sectionIndexMaximum(const EllipticProblem& problem, int direction);
// The coordinate the section at the index fixes.
double sectionCoordinate(const EllipticProblem& problem, int direction, int index);

// The section at the index, U beside the numerical solution. An index outside
// the computed grid raises IncorrectPlotTime. Needs a solved problem.
SectionCurves computeSection(const EllipticProblem& problem, int direction, int index,
                             FunctionOfXY& U);
// For every coordinate the sections run over, the largest |u − U| over the
// nodes that share it. Needs a solved problem.
ErrorCurve computeError(const EllipticProblem& problem, int direction, FunctionOfXY& U);
