// laplacebench's examples through the real window.
#include "widget.h"

#include <qwt_plot.h>

#include "testing/example_checks.h"

namespace {

// The largest deviation from U on any layer, as the error plot shows it.
double plottedError(QWidget* window, const Example&)
{
    return largestOrdinate(window->findChild<QwtPlot*>(QStringLiteral("plot_error")));
}

TARVOLEN_EXAMPLES_TESTS(LaplacebenchExamples, "laplacebench", plottedError)

}  // namespace
