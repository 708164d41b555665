#pragma once

// The fixture of the window tests: the real window, built in a working
// directory of its own (its log goes there and goes with it), and the moves a
// student makes on it. Include it after the program's widget.h.

#include <vector>

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "testing/modal_boxes.h"
#include "testing/widget_finder.h"
#include "testing/work_dir.h"

inline QString utf8(const char* text) { return QString::fromUtf8(text); }

template <class Window>
class WindowFixture : public ::testing::Test {
protected:
    template <class T>
    T* child(const char* name)
    {
        return ::child<T>(window, name);
    }

    void set(const char* box, double value) { child<QDoubleSpinBox>(box)->setValue(value); }
    void setInt(const char* box, int value) { child<QSpinBox>(box)->setValue(value); }
    void type(const char* edit, const char* text) { child<QLineEdit>(edit)->setText(utf8(text)); }
    void choose(const char* button) { child<QRadioButton>(button)->click(); }
    void click(const char* button) { child<QAbstractButton>(button)->click(); }

    std::vector<BoxRecord> calculate()
    {
        return collectBoxes([this] { click("calcButton"); });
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

    // Made before the window and removed after it.
    OwnWorkingDirectory directory;
    Window window;
};
