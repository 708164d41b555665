#pragma once

// The checks of the input marks (window/input_marks.h) on a real window: the
// input at fault is on the page shown, has the focus, the red frame and the
// tool tip that says what went wrong; nothing else is marked.

#include <QList>
#include <QString>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>
#include <gtest/gtest.h>

#include "window/input_marks.h"

inline QList<QWidget*> markedInputs(QWidget& window)
{
    QList<QWidget*> marked;
    for (QWidget* w : window.findChildren<QWidget*>())
        if (w->property(InputMarks::property()).toBool())
            marked << w;
    return marked;
}

inline QStringList markedNames(QWidget& window)
{
    QStringList names;
    for (QWidget* w : markedInputs(window))
        names << w->objectName();
    names.sort();
    return names;
}

// The inputs named are the ones marked, the first has the focus on the page
// shown, and each carries the tip.
inline void expectMarked(QWidget& window, const QStringList& names, const QString& tip)
{
    QStringList sorted = names;
    sorted.sort();
    ASSERT_EQ(markedNames(window), sorted);
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    ASSERT_NE(tabs, nullptr);
    auto* first = window.findChild<QWidget*>(names.front());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(tabs->currentWidget()->isAncestorOf(first)) << names.front().toStdString();
    EXPECT_EQ(window.focusWidget(), first) << names.front().toStdString();
    for (QWidget* w : markedInputs(window)) {
        EXPECT_EQ(w->toolTip().toStdString(), tip.toStdString()) << w->objectName().toStdString();
        EXPECT_TRUE(w->styleSheet().contains(QStringLiteral("border"))) << w->objectName().toStdString();
    }
}

inline void expectNothingMarked(QWidget& window)
{
    EXPECT_TRUE(markedNames(window).isEmpty()) << markedNames(window).join(QStringLiteral(", ")).toStdString();
}
