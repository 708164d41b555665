#pragma once

// A plot whose curves change while its page is hidden cannot ask for room for
// its new axis labels: a hidden widget's layout requests go nowhere. Laid out
// anew each time it is shown, it gives every axis the width its labels need,
// so no digit and no minus sign is cut off.

class QwtPlot;

// The plot lays itself out anew whenever it is shown.
void relayOutWhenShown(QwtPlot* plot);
