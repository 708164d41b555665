#pragma once

// The whole computed field of a calculation on its grid: the numerical
// solution u at every node, the analytic U where the student typed one that
// can be evaluated, and the error u − U. The horizontal axis is x; the other
// is t (heatbench, wavebench) or y (laplacebench, heat2dbench at one layer).

#include <functional>
#include <string>
#include <vector>

#include <QString>

// Nodes at i·step for i = 0 … count − 1.
struct FieldAxis {
    QString name;  // "x", "t" or "y"
    int count = 0;
    double step = 0;

    double at(int i) const { return i * step; }
    double end() const { return at(count - 1); }
    // The node nearest to the coordinate, within the axis.
    int nearest(double coordinate) const;
};

enum class FieldQuantity { Numeric, Analytic, Error };  // u, U, u − U

class FieldGrid {
public:
    // No result: no nodes, and the note says so.
    FieldGrid();
    // u = 0 at every node until set.
    FieldGrid(FieldAxis x, FieldAxis y);

    bool empty() const { return u.empty(); }
    const FieldAxis& xAxis() const { return x; }
    const FieldAxis& yAxis() const { return y; }

    double& numeric(int i, int j) { return u[index(i, j)]; }
    double value(FieldQuantity q, int i, int j) const { return values(q)[index(i, j)]; }
    // Row by row: the node (i, j) at j·count(x) + i. Empty for U and u − U
    // without an analytic solution.
    const std::vector<double>& values(FieldQuantity q) const;
    bool hasAnalytic() const { return !U.empty(); }

    // U from the solution line of the result page. An empty line, a formula
    // that does not compile (compile throws) or a value that cannot be
    // evaluated or is not finite at some node leave only u, with a note
    // saying why.
    using AnalyticAt = std::function<double(double x, double y)>;
    void setAnalytic(const QString& solutionText, const std::function<AnalyticAt()>& compile);

    // Why only u or nothing is shown; empty when all is.
    const QString& note() const { return why; }

    // heat2dbench: the layer this grid is of, among how many, at what time.
    int layer = 0;
    int layerCount = 1;
    double time = 0;

private:
    std::size_t index(int i, int j) const
    {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(x.count) +
               static_cast<std::size_t>(i);
    }

    FieldAxis x;
    FieldAxis y;
    std::vector<double> u;
    std::vector<double> U;
    std::vector<double> error;
    QString why;
};
