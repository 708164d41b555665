#pragma once

// The nodes read from the window's table, put in order and tested before any
// numerical class sees them.

#include "point.h"

// Sorts by x, or by y where two abscissas lie within 1e-8 of each other;
// then two neighbours closer than 1e-8 in x raise EqualPointsException.
void sortNodes(Points& nodes);

// The abscissas of a drawn curve: count values evenly spaced from the first
// to the last node, or from x_0 - 1 to x_0 + 1 for a single node.
std::vector<double> sampleAbscissas(const Points& nodes, int count);
