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
    auto atNode = [this](std::size_t k) {
        const int i = static_cast<int>(k % static_cast<std::size_t>(x.count));
        const int j = static_cast<int>(k / static_cast<std::size_t>(x.count));
        return QStringLiteral(" (") + x.name + QStringLiteral(" = %1, ").arg(x.at(i)) + y.name +
               QStringLiteral(" = %1)").arg(y.at(j));
    };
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
                    why = QString::fromUtf8("Аналитическое решение не определено в точке") +
                          atNode(index(i, j)) + onlyU;
                    return;
                }
                analytic[index(i, j)] = v;
            }
    } catch (const Exception& e) {
        why = QString::fromUtf8("Аналитическое решение не вычисляется (") +
              QString::fromUtf8(e.message()) + QStringLiteral(")") + onlyU;
        return;
    }
    std::vector<double> difference(u.size());
    for (std::size_t k = 0; k < u.size(); ++k) {
        difference[k] = u[k] - analytic[k];
        // Both finite, their difference may still be too large for a double.
        if (!std::isfinite(difference[k])) {
            why = QString::fromUtf8("Погрешность u − U не определена в точке") + atNode(k) + onlyU;
            return;
        }
    }
    U = std::move(analytic);
    error = std::move(difference);
    why.clear();
}
