#include "window/plot_layout.h"

#include <QEvent>
#include <QObject>
#include <QVariant>
#include <qwt_plot.h>

namespace {

class RelayoutOnShow : public QObject {
public:
    explicit RelayoutOnShow(QwtPlot* plot) : QObject(plot), plot(plot) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == plot && event->type() == QEvent::Show) {
            plot->updateAxes();
            plot->updateLayout();
        }
        return false;
    }

private:
    QwtPlot* plot;
};

}  // namespace

void relayOutWhenShown(QwtPlot* plot)
{
    const char* const key = "tarvolenRelaidOutWhenShown";
    if (plot->property(key).toBool())
        return;
    plot->setProperty(key, true);
    plot->installEventFilter(new RelayoutOnShow(plot));
}
