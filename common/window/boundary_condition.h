#pragma once

// The coefficients α and β of a boundary condition α·u' + β·u = φ. A
// condition whose α and β both nearly vanish fixes nothing.

#include <exception>
#include <utility>
#include <vector>

#include "window/input_marks.h"

class QDoubleSpinBox;

// Raises IncorrectBoundaryConditions when |α| + |β| < 1e-5.
void checkBoundaryCondition(double alpha, double beta);
// Reads α and β from their spin boxes and checks them before anything is
// stored: a window reads each condition before it compiles its φ.
void readBoundaryCondition(const QDoubleSpinBox* alphaBox, const QDoubleSpinBox* betaBox,
                           double& alpha, double& beta);

// For IncorrectBoundaryConditions: the first condition, in the order they
// are read, whose α and β nearly vanish; otherwise none.
InputFault locateBoundaryCondition(
    std::exception_ptr failure,
    const std::vector<std::pair<QDoubleSpinBox*, QDoubleSpinBox*>>& conditions);
