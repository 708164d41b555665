#include "window/plot_menu.h"

#include <utility>

#include <QAction>
#include <QMenu>
#include <QString>

#include "window/plot_explorer.h"

QAction* addPlotMenuAction(QwtPlot* plot, const char* name, const char* text,
                           std::function<void()> handler)
{
    installPlotExplorer(plot);
    QMenu* menu = plotExplorer(plot)->menu();
    QAction* action = menu->addAction(QString::fromUtf8(text));
    action->setObjectName(QString::fromLatin1(name));
    QObject::connect(action, &QAction::triggered, menu,
                     [handler = std::move(handler)] { handler(); });
    return action;
}
