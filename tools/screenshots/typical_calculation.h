#pragma once

// The one typical calculation each program is shown with: a problem whose
// analytic solution is known, typed into the real widgets of the window as a
// student would. Compiled once per program (TARVOLEN_<PROGRAM> names it).

#include <QString>
#include <QStringList>

class QWidget;

// Fills the input page. Returns the object names that the window lacks.
QStringList enterTypicalInputs(QWidget* window);
// After the calculation: picks the layers or sections the result page shows.
QStringList chooseTypicalResults(QWidget* window);
// The program's name, e.g. "heatbench".
QString programName();
