#pragma once

// Classic problems with known solutions, one menu per window: choosing one
// fills the window's inputs on both pages as a student would type them, so
// that the first "Расчет" already gives a result to look at. The examples are
// compiled into each program (its examples.cpp); its tests calculate every one
// of them through the real window.

#include <functional>
#include <vector>

#include <QString>

class QToolButton;
class QWidget;

// One input of an example: the object name of a widget of the window and the
// value as it is typed, with "." as the decimal separator.
//   QDoubleSpinBox / QSpinBox  a number within the box's range, with no more
//                              decimals than the box shows
//   QLineEdit                  the formula text
//   QRadioButton               "1": the button is chosen
//   QTableWidget               the rows, separated by ";", each the numbers of
//                              its cells separated by spaces; the table must
//                              already have exactly that shape
struct ExampleValue {
    const char* name;
    const char* value;
};

struct Example {
    const char* title;  // Russian, says what the problem is
    // The inputs the example types after the start values ("Очистить"), in
    // the order a student types them: radio buttons first where choosing one
    // rearranges the page.
    std::vector<ExampleValue> values;
    // The largest error against the analytic solution that the calculation
    // stays below: what the method and the grid promise.
    double accuracy;
    // Where the window does not compare with a solution itself (approxbench's
    // spline, derivatives and integrals): the exact value the result is
    // compared with.
    double knownValue = 0;
};

// Each program's table of examples, defined in its examples.cpp.
const std::vector<Example>& programExamples();

// What an example does to its window, beside the values themselves.
struct ExampleHooks {
    std::function<void()> restoreStartValues;  // as "Очистить" does for the inputs
    std::function<void()> clearResults;        // as a new calculation does
};

// The values checked against the window's widgets; an empty text when all of
// them fit, else what does not: an unknown name, a value out of range, more
// decimals than the box shows, a table of another shape. Nothing is changed.
QString checkExample(const QWidget* window, const Example& example);

// The example typed into the window: the start values, then its values, then
// no results. A value that does not fit is refused with one box "Ошибка" and
// the window keeps what it had; nothing is ever rounded or clamped. Returns
// whether the example was typed.
bool applyExample(QWidget* window, const Example& example, const ExampleHooks& hooks);

// The tool button "Примеры" at (x, y) of the parent with a menu of the
// examples; its actions are named "example0", "example1", … The button covers
// no sibling (coveredSibling).
QToolButton* addExamplesButton(QWidget* window, QWidget* parent, int x, int y,
                               const std::vector<Example>& examples, ExampleHooks hooks);
