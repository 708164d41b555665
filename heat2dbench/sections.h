#pragma once

// The sections the result page draws. Every section is a line through the
// grid (x, y, t) fixed by two grid indices:
//   kind 0, "xy": x index and y index fixed, the curve runs over t;
//   kind 1, "xt": x index and time index fixed, the curve runs over y;
//   kind 2, "yt": y index and time index fixed, the curve runs over x.
// The error curve runs over the same coordinate as the sections of its kind.

#include "engine/function_of.h"
#include "numerics/section_curves.h"

class ParabolicProblem2D;

enum SliceKind { sliceXY = 0, sliceXT = 1, sliceYT = 2 };

// The largest first and second index a section of the kind may have.
int firstIndexMaximum(const ParabolicProblem2D& problem, int kind);
int secondIndexMaximum(const ParabolicProblem2D& problem, int kind);
// The coordinate a first or second index stands for.
double firstCoordinate(const ParabolicProblem2D& problem, int kind, int index);
double secondCoordinate(const ParabolicProblem2D& problem, int kind, int index);

// The section at first index g and second index s, with the analytic solution
// U beside the numerical one. Indices outside the computed grid raise
// IncorrectPlotTime. Needs a solved problem.
SectionCurves computeSection(const ParabolicProblem2D& problem, int kind, int g, int s,
                             FunctionOfXYT& U);

// For every coordinate the section curves of the kind run over, the largest
// |u − U| over all nodes of the grid that share it. Needs a solved problem.
ErrorCurve computeError(const ParabolicProblem2D& problem, int kind, FunctionOfXYT& U);
