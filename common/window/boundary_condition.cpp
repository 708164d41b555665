#include "window/boundary_condition.h"

#include <cmath>

#include <QDoubleSpinBox>

#include "errors/exception.h"

void checkBoundaryCondition(double alpha, double beta)
{
    if (std::fabs(alpha) + std::fabs(beta) < 1e-5)
        throw IncorrectBoundaryConditions();
}

void readBoundaryCondition(const QDoubleSpinBox* alphaBox, const QDoubleSpinBox* betaBox,
                           double& alpha, double& beta)
{
    const double a = alphaBox->value();
    const double b = betaBox->value();
    checkBoundaryCondition(a, b);
    alpha = a;
    beta = b;
}

InputFault locateBoundaryCondition(
    std::exception_ptr failure,
    const std::vector<std::pair<QDoubleSpinBox*, QDoubleSpinBox*>>& conditions)
{
    try {
        std::rethrow_exception(failure);
    } catch (const IncorrectBoundaryConditions& e) {
        for (const auto& c : conditions) {
            try {
                checkBoundaryCondition(c.first->value(), c.second->value());
            } catch (const IncorrectBoundaryConditions&) {
                return {{c.first, c.second}, QString::fromUtf8(e.message())};
            }
        }
    } catch (...) {
    }
    return {};
}
