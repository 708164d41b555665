#pragma once

// One time layer of the two-dimensional grid: N1 rows (x nodes) of N2 values
// (y nodes), stored in one block so that layer[i][j] is the value at x_i, y_j.

#include <cstddef>
#include <vector>

class Layer {
public:
    Layer() = default;
    Layer(int rows, int columns)
        : rowCount(rows), columnCount(columns),
          values(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns), 0.0)
    {
    }

    double* operator[](int i) { return values.data() + offset(i); }
    const double* operator[](int i) const { return values.data() + offset(i); }

    int rows() const { return rowCount; }
    int columns() const { return columnCount; }

private:
    std::size_t offset(int i) const
    {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(columnCount);
    }

    int rowCount = 0;
    int columnCount = 0;
    std::vector<double> values;
};
