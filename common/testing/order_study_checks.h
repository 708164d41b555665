#pragma once

// Test support for the order study: its entry triggered from a plot's
// context menu as the user picks it, and the table of the window it opened
// read back as text.

#include <vector>

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QString>
#include <QTableWidget>
#include <qwt_plot.h>

#include "testing/modal_boxes.h"
#include "window/plot_explorer.h"

struct StudyRowText {
    QString method;
    QString steps;
    QString error;  // the error, the difference, or why the grid failed
    QString order;
    QString expected;
    double orderValue() const { return order.toDouble(); }
};

// The study window of a main window, null when none is open.
inline QDialog* studyWindowOf(QWidget* window)
{
    return window->findChild<QDialog*>(QStringLiteral("orderStudyWindow"));
}

// "Порядок сходимости…" from the plot's menu, every box it opened recorded
// into boxes; the rows of the study window, none if it did not open.
inline std::vector<StudyRowText> studyOrderFrom(QwtPlot* plot, std::vector<BoxRecord>& boxes)
{
    QWidget* window = plot->window();
    delete studyWindowOf(window);
    QAction* entry = plotExplorer(plot)->menu()->findChild<QAction*>(QStringLiteral("orderStudy"));
    if (!entry)
        return {};
    boxes = collectBoxes([entry] { entry->trigger(); });
    std::vector<StudyRowText> rows;
    QDialog* study = studyWindowOf(window);
    if (!study)
        return rows;
    auto* table = study->findChild<QTableWidget*>(QStringLiteral("orderTable"));
    for (int r = 0; r < table->rowCount(); ++r)
        rows.push_back({table->item(r, 0)->text(), table->item(r, 1)->text(),
                        table->item(r, 2)->text(), table->item(r, 3)->text(),
                        table->item(r, 4)->text()});
    return rows;
}

// The rule and notes the study window shows.
inline QString studyNotes(QWidget* window)
{
    QDialog* study = studyWindowOf(window);
    return study ? study->findChild<QLabel*>(QStringLiteral("orderRule"))->text() : QString();
}
