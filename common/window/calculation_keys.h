#pragma once

// The keys and the page after a calculation: Enter in any input of the input
// page does what "Расчет" does, and a calculation that succeeded is followed
// by its result page once the success box is closed.

#include <QPushButton>

// Every line edit and spin box on the input page, made before this call,
// presses calcButton on Enter. Inputs that come later (the editor of a table
// cell) keep Enter to themselves: it commits the cell.
void calculateOnEnter(QWidget* inputPage, QPushButton* calcButton);

// After a calculation started from the input page of the window: on success
// its result page (the second page of its "tabWidget"); after a failure the
// window stays on the page it shows. This is the one place where what follows
// a calculation is decided.
void showCalculationOutcome(QWidget* window, bool succeeded);
