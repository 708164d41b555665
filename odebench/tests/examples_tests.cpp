// odebench's examples through the real window.
#include "widget.h"

#include <QLineEdit>

#include "testing/example_checks.h"

namespace {

// The largest deviation from y(x) over the nodes, as the result page shows it.
double shownDeviation(QWidget* window, const Example&)
{
    return window->findChild<QLineEdit*>(QStringLiteral("deltaError"))->text().toDouble();
}

TARVOLEN_EXAMPLES_TESTS(OdebenchExamples, "odebench", shownDeviation)

}  // namespace
