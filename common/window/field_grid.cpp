#include "window/field_grid.h"

#include <cmath>
#include <utility>

#include "errors/exception.h"

int FieldAxis::nearest(double coordinate) const
{
    if (count <= 1 || !(step > 0))
        return 0;
    const double position = std::round(coordinate / step);
    if (!(position > 0))
        return 0;
    return position < count - 1 ? static_cast<int>(position) : count - 1;
}

FieldGrid::FieldGrid() : why(QString::fromUtf8("Нет результата расчета")) {}

FieldGrid::FieldGrid(FieldAxis x, FieldAxis y)
    : x(std::move(x)), y(std::move(y)),
      u(static_cast<std::size_t>(this->x.count) * static_cast<std::size_t>(this->y.count), 0.0)
{
}

const std::vector<double>& FieldGrid::values(FieldQuantity q) const
{
    switch (q) {
    case FieldQuantity::Analytic:
        return U;
    case FieldQuantity::Error:
        return error;
    case FieldQuantity::Numeric:
        break;
    }
    return u;
}

void FieldGrid::setAnalytic(const QString& solutionText,
                            const std::function<AnalyticAt()>& compile)
{
    U.clear();
    error.clear();
    const QString onlyU = QString::fromUtf8(": показано только u");
    if (solutionText.isEmpty()) {
        why = QString::fromUtf8("Аналитическое решение не задано") + onlyU;
        return;
    }
    std::vector<double> analytic(u.size());
    try {
        AnalyticAt at = compile();
        for (int j = 0; j < y.count; ++j)
            for (int i = 0; i < x.count; ++i) {
                const double v = at(x.at(i), y.at(j));
                if (!std::isfinite(v)) {
                    why = QString::fromUtf8("Аналитическое решение не определено в точке (") +
                          x.name + QStringLiteral(" = %1, ").arg(x.at(i)) + y.name +
                          QStringLiteral(" = %1)").arg(y.at(j)) + onlyU;
                    return;
                }
                analytic[index(i, j)] = v;
            }
    } catch (const Exception& e) {
        why = QString::fromUtf8("Аналитическое решение не вычисляется (") +
              QString::fromUtf8(e.message()) + QStringLiteral(")") + onlyU;
        return;
    }
    error.resize(u.size());
    for (std::size_t k = 0; k < u.size(); ++k)
        error[k] = u[k] - analytic[k];
    U = std::move(analytic);
    why.clear();
}
