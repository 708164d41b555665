#pragma once

// "Сохранить данные…" in every plot's context menu: the curves of the plot
// as a table. Curves that share their abscissae share one x column; each
// curve has a column titled as its legend shows it.

#include <string>

class QMenu;
class QString;
class QwtPlot;

// The table of the curves attached to the plot, in their order: one x column
// per distinct set of abscissae (named after the bottom axis, numbered when
// there are several), after it the columns of the curves over it; a shorter
// column ends in empty fields. A curve without a title takes the plot's.
std::string plotCurvesCsv(const QwtPlot* plot);

// Writes the table; a failure is shown in a box. Returns success.
bool savePlotData(const QwtPlot* plot, const QString& fileName);

// The entry in the plot's menu, enabled while the plot shows a curve; it
// asks for the file and saves the table there.
void addSaveDataAction(QMenu* menu, QwtPlot* plot);
