#include "solution_field.h"

#include <algorithm>
#include <memory>

#include <QLineEdit>

#include "parabolic_problem_2d.h"
#include "window/frame.h"

FieldGrid solutionField(const ParabolicProblem2D& p, int k, const QLineEdit* solution,
                        const std::string& constants)
{
    if (!p.hasSolution())
        return FieldGrid();
    const int layers = static_cast<int>(p.u.size());
    k = std::clamp(k, 0, layers - 1);
    const Layer& layer = p.u[static_cast<std::size_t>(k)];
    FieldGrid field(FieldAxis{QStringLiteral("x"), layer.rows(), p.hx},
                    FieldAxis{QStringLiteral("y"), layer.columns(), p.hy});
    field.layer = k;
    field.layerCount = layers;
    field.time = k * p.tau;
    for (int i = 0; i < layer.rows(); ++i)
        for (int j = 0; j < layer.columns(); ++j)
            field.numeric(i, j) = layer[i][j];
    const double t = field.time;
    field.setAnalytic(solution->text(), [&] {
        auto U = std::make_shared<FunctionOfXYT>(formulaText(solution), constants);
        return FieldGrid::AnalyticAt([U, t](double x, double y) { return (*U)(x, y, t); });
    });
    return field;
}
