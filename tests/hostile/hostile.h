#pragma once

// The hostile-input tables: what a student can throw at a window (malformed,
// enormous, deeply nested, non-ASCII, control-character and NaN-producing
// formulas, every spin box at both ends of its range, long runs of
// calculations, an unwritable working directory), and what must hold after
// each case: exactly one box of the program's own text, no value that is not
// finite on any curve, no success for a calculation that met one, and a
// following valid calculation that gives what a fresh window gives.
//
// hostile_tests.cpp holds the tables; each program's <program>_setups.cpp
// says what is particular to it (profile()).

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <QPointF>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include "testing/modal_boxes.h"
#include "testing/widget_finder.h"

class Widget;

// What a case must end with.
enum class Expect {
    Success,          // the box "Расчет завершен"
    Malformed,        // "Неправильный формат ввода выражения"
    BadValue,         // a value that is not a number or is infinite
    UnknownVariable,  // "Неизвестная переменная: " and a name
    Failure,          // any failure text of the program
    Any,              // success or any failure text of the program
};

struct HostileText {
    std::string name;
    QString text;
    Expect expect;
    // Thrown at one field only: its path is the same in every field, and
    // its box takes long to lay out.
    bool firstFieldOnly = false;
};

// The texts thrown at a formula that is evaluated for its argument v (a
// one-letter variable) at points between 0 and about 1, and at 0 itself.
std::vector<HostileText> hostileFormulas(const QString& v);

struct FormulaField {
    const char* name;
    const char* argument;
    // Some valid formulas make this field's problem ill-posed (r(x) = 0 in a
    // boundary-value problem), so a valid text may fail here too.
    bool validMayFail = false;
};

// A valid problem, quick to solve on a small grid.
struct ValidProblem {
    const char* name;
    // Puts every input of the window to this problem (choices included).
    std::function<void(Widget&)> apply;
    // The formula fields the calculation evaluates with this problem.
    std::vector<FormulaField> fields;
};

struct Profile {
    std::vector<ValidProblem> setups;
    // Every failure text that input can cause, in full, and those that go
    // on with data (a variable's name, an iteration limit, an abscissa).
    std::vector<QString> errors;
    std::vector<QString> errorPrefixes;
    // What a value that is not a number or is infinite is reported as.
    std::vector<QString> badValues;
    // A newer program: a log that cannot be written is reported, and the
    // program goes on.
    bool newer = true;
    // approxbench: the log is the trace on standard error.
    bool traceOnStandardError = false;
    // The log file of the window's calculations (approxbench: its trace).
    std::function<const char*(Widget&)> logFile;
    // A result display that a successful calculation may fill with a NaN
    // (approxbench's ε for h1 = h2).
    std::function<bool(Widget&, const QString& objectName)> mayShowNonFinite;
};

// Defined by each program's setups file.
const Profile& profile();

QString utf8(const char* text);

void setText(Widget& window, const char* edit, const QString& text);
void setText(Widget& window, const char* edit, const char* utf8Text);
void setValue(Widget& window, const char* spinBox, double value);
void choose(Widget& window, const char* button);

// One press of "Расчет": its boxes and the log it left.
struct Outcome {
    std::vector<BoxRecord> boxes;
    std::string log;
};
Outcome calculate(Widget& window);
std::vector<BoxRecord> pressEnterInSolution(Widget& window);

// Everything a calculation shows: result texts, displays, the result page's
// selectors, every curve on every plot, and the log.
struct CurveState {
    std::string plot;
    std::string title;
    std::vector<QPointF> samples;
};
struct WindowState {
    std::map<std::string, std::string> texts;
    std::map<std::string, double> displays;
    std::map<std::string, std::pair<int, int>> selectors;  // value, maximum
    std::vector<CurveState> curves;
    std::string log;
};
WindowState stateOf(Widget& window, const std::string& log);
void expectSameState(const WindowState& actual, const WindowState& expected);

// The boxes of a case against what it must end with.
::testing::AssertionResult endsWith(Widget& window, const std::vector<BoxRecord>& boxes,
                                    Expect expect);
bool isSuccess(const std::vector<BoxRecord>& boxes);
// Curves holding a sample that is not finite, by plot and title.
std::vector<std::string> curvesWithNonFiniteSamples(Widget& window);
// After a success: no NaN or infinity in the log, the result texts or the
// displays.
void expectOnlyFiniteResults(Widget& window, const std::string& log);

// What a fresh window shows after the calculation of setup k.
const WindowState& freshState(std::size_t k);
// The case just made: its boxes against what it must end with, every curve
// finite, and after a success every result too.
void expectCase(Widget& window, const Outcome& o, Expect expect);
// The window is still usable and remembers nothing of the case: setup k's
// calculation gives what a fresh window gives.
void expectRecovers(Widget& window, std::size_t k);

// The named spin boxes of a page (0 input, 1 result), and its radio buttons.
std::vector<std::string> spinBoxesOf(Widget& window, int page);
std::vector<std::string> radioButtonsOf(Widget& window, int page);

// Inside a death test's child: every box that opens is closed, and when the
// process ends one line "boxes <n>: <title>|<text>; ..." is written to the
// standard error the test started with (approxbench moves its own).
void reportBoxesAtExit();
