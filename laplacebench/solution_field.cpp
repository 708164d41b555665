#include "solution_field.h"

#include <memory>

#include <QLineEdit>

#include "elliptic_problem.h"
#include "window/frame.h"

FieldGrid solutionField(const EllipticProblem& p, const QLineEdit* solution,
                        const std::string& constants)
{
    if (p.u.empty())
        return FieldGrid();
    FieldGrid field(FieldAxis{QStringLiteral("x"), p.N1, p.hx},
                    FieldAxis{QStringLiteral("y"), p.N2, p.hy});
    for (int i = 0; i < p.N1; ++i)
        for (int j = 0; j < p.N2; ++j)
            field.numeric(i, j) = p.u[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    field.setAnalytic(solution->text(), [&] {
        auto U = std::make_shared<FunctionOfXY>(formulaText(solution), constants);
        return FieldGrid::AnalyticAt([U](double x, double y) { return (*U)(x, y); });
    });
    return field;
}
