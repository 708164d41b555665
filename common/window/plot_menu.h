#pragma once

// A program's own entries in a plot's context menu, after the explorer's
// ("Сохранить изображение…"). The menu is reached with the right button over
// the plot, so an entry covers nothing and changes no existing control.

#include <functional>

class QAction;
class QwtPlot;

// The entry with its object name and Russian text; triggered runs the
// handler. The plot gets its explorer if it has none yet.
QAction* addPlotMenuAction(QwtPlot* plot, const char* name, const char* text,
                           std::function<void()> handler);
