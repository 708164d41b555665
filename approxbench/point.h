#pragma once

// A node of a tabulated function. A point set is a std::vector<Point> sorted
// by increasing x, no two abscissas closer than 1e-8: the window sorts and
// tests the nodes it reads before any numerical class sees them.

#include <vector>

struct Point {
    double x = 0;
    double y = 0;
};

using Points = std::vector<Point>;
