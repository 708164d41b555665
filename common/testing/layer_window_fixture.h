#pragma once

// The fixture of the heatbench and wavebench window tests: the shared window
// fixture and what a window of time layers adds. Include it after the
// program's widget.h.

#include <cmath>
#include <string>
#include <vector>

#include <QLCDNumber>

#include "testing/layer_checks.h"
#include "testing/window_fixture.h"

template <class Window>
class LayerWindowFixture : public WindowFixture<Window> {
protected:
    using Base = WindowFixture<Window>;
    using Base::curves;
    using Base::set;
    using Base::window;

    double shown(const char* display) { return this->template child<QLCDNumber>(display)->value(); }

    // u = 0 at both ends: conditions the calculation accepts.
    void dirichlet()
    {
        set("beta", 1);
        set("delta", 1);
    }

    // The error curve when it is drawn, else null.
    const QwtPlotCurve* errorCurve()
    {
        const std::vector<const QwtPlotCurve*> attached = curves("plot_error");
        return attached.size() == 1 ? attached[0] : nullptr;
    }
    // Every sample of every curve on the plot is finite.
    bool allSamplesFinite(const char* plot)
    {
        for (const QwtPlotCurve* c : curves(plot))
            for (std::size_t i = 0; i < c->dataSize(); ++i)
                if (!std::isfinite(c->sample(i).x()) || !std::isfinite(c->sample(i).y()))
                    return false;
        return true;
    }

    // No result kept: the selectors offer layer 0 only and nothing is drawn.
    void expectNoResult()
    {
        for (const char* selector : {"plot_n1", "plot_n2", "plot_n3"})
            EXPECT_EQ(this->template child<QSpinBox>(selector)->maximum(), 0) << selector;
        EXPECT_TRUE(curves("plot_graph").empty());
        EXPECT_TRUE(curves("plot_error").empty());
    }

    std::vector<std::string> logRows() { return lines(readFile(window.logFile())); }
};
