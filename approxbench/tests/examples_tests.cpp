// approxbench's examples through the real window.
#include "widget.h"

#include <cmath>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QRadioButton>

#include "testing/example_checks.h"

namespace {

double shown(QWidget* window, const char* name)
{
    return window->findChild<QLineEdit*>(QString::fromLatin1(name))->text().toDouble();
}

bool chosen(QWidget* window, const char* task)
{
    return window->findChild<QRadioButton*>(QString::fromLatin1(task))->isChecked();
}

// Interpolation: the error at X* the page shows against the formula; least
// squares: the sum of squared errors of the straight line; the spline, the
// derivative and the integral (with the finer step h2) against the known
// value.
double exampleError(QWidget* window, const Example& example)
{
    if (chosen(window, "checkInterpolation") || chosen(window, "checkMNK"))
        return shown(window, "eps1");
    if (chosen(window, "checkDifferentiation"))
        return std::fabs(shown(window, "res1") - example.knownValue);
    return std::fabs(shown(window, "res2") - example.knownValue);
}

TARVOLEN_EXAMPLES_TESTS(ApproxbenchExamples, "approxbench", exampleError)

}  // namespace

namespace {

// Enter in the editor of a table cell commits the cell and calculates nothing.
TEST_F(ApproxbenchExamples, EnterInATableCellOnlyCommitsIt)
{
    ASSERT_TRUE(chooseExample(&window, 0).empty());
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("tableFunc"));
    window.show();
    table->setCurrentCell(0, 1);
    table->editItem(table->item(0, 1));
    auto* editor = table->viewport()->findChild<QDoubleSpinBox*>();
    ASSERT_NE(editor, nullptr);
    editor->setValue(0.25);
    const std::vector<BoxRecord> boxes =
        collectBoxes([editor] {
            QTest::keyClick(editor, Qt::Key_Return);
            // The delegate commits the cell from the event loop.
            QApplication::processEvents();
        });
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(currentPage(&window), 0);
    EXPECT_EQ(table->item(0, 1)->data(Qt::DisplayRole).toDouble(), 0.25);
}

// A table of the wrong shape is refused once the task has set the shape: the
// window is back at its start values and nothing was calculated.
TEST_F(ApproxbenchExamples, ATableOfAnotherShapeIsRefused)
{
    const Example wrong{"misfit", {{"checkSpline", "1"}, {"tableFunc", "0 1 2; 0 1 4"}}, 0};
    int cleared = 0;
    const ExampleHooks hooks{[] {}, [&cleared] { ++cleared; }};
    bool typed = true;
    EXPECT_TRUE(onlyError(collectBoxes([&] { typed = applyExample(&window, wrong, hooks); })));
    EXPECT_FALSE(typed);
    EXPECT_EQ(cleared, 1);
    auto* table = window.findChild<QTableWidget*>(QStringLiteral("tableFunc"));
    EXPECT_EQ(table->columnCount(), 5);
    for (int j = 0; j < table->columnCount(); ++j)
        EXPECT_EQ(table->item(1, j)->data(Qt::DisplayRole).toDouble(), 0.0);
    // More decimals than the cell editor shows.
    const Example fine{"misfit", {{"checkSpline", "1"}, {"tableFunc", "0 1 2 3 4.0000001; 0 1 2 3 4"}}, 0};
    EXPECT_TRUE(onlyError(collectBoxes([&] { typed = applyExample(&window, fine, hooks); })));
    EXPECT_FALSE(typed);
}

}  // namespace
