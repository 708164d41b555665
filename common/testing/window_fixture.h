#pragma once

// The fixture of the heatbench and wavebench window tests: the real window
// and the moves a student makes on it. Include it after the program's
// widget.h.

#include <cstdio>
#include <string>
#include <vector>

#include <QDoubleSpinBox>
#include <QLCDNumber>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "testing/layer_checks.h"
#include "testing/modal_boxes.h"
#include "testing/work_dir.h"

inline QString utf8(const char* text) { return QString::fromUtf8(text); }

template <class Window>
class WindowFixture : public ::testing::Test {
protected:
    void TearDown() override { std::remove(window.logFile()); }

    template <class T>
    T* child(const char* name)
    {
        T* w = window.template findChild<T*>(QString::fromLatin1(name));
        if (!w)
            ADD_FAILURE() << "no widget " << name;
        return w;
    }

    void set(const char* box, double value) { child<QDoubleSpinBox>(box)->setValue(value); }
    void setInt(const char* box, int value) { child<QSpinBox>(box)->setValue(value); }
    void type(const char* edit, const char* text) { child<QLineEdit>(edit)->setText(utf8(text)); }
    void choose(const char* button) { child<QRadioButton>(button)->click(); }
    double shown(const char* display) { return child<QLCDNumber>(display)->value(); }

    // u = 0 at both ends: conditions the calculation accepts.
    void dirichlet()
    {
        set("beta", 1);
        set("delta", 1);
    }

    std::vector<BoxRecord> calculate()
    {
        return collectBoxes([this] { child<QPushButton>("calcButton")->click(); });
    }
    std::vector<BoxRecord> pressEnterInSolution()
    {
        return collectBoxes(
            [this] { QTest::keyClick(child<QLineEdit>("solution"), Qt::Key_Return); });
    }

    std::vector<const QwtPlotCurve*> curves(const char* plot)
    {
        std::vector<const QwtPlotCurve*> result;
        for (QwtPlotItem* item : child<QwtPlot>(plot)->itemList(QwtPlotItem::Rtti_PlotCurve))
            result.push_back(static_cast<const QwtPlotCurve*>(item));
        return result;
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
            EXPECT_EQ(child<QSpinBox>(selector)->maximum(), 0) << selector;
        EXPECT_TRUE(curves("plot_graph").empty());
        EXPECT_TRUE(curves("plot_error").empty());
    }

    std::vector<std::string> logRows() { return lines(readFile(window.logFile())); }

    Window window;
};
