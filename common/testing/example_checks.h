#pragma once

// The checks every program's examples test makes on its real window: each
// example chosen from the menu fills the inputs it names, calculates with
// "Расчет завершен", lands on the result page and stays within its stated
// accuracy; Enter in every input of the input page calculates; the README's
// worked example is the first example of the table.

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "testing/modal_boxes.h"
#include "window/examples_menu.h"

class QWidget;
class QwtPlot;

// The menu entry of example i triggered, as the user does it; the boxes.
std::vector<BoxRecord> chooseExample(QWidget* window, int index);
// "Расчет" clicked; the boxes.
std::vector<BoxRecord> pressCalculate(QWidget* window);
// The current page of the window's tab widget: 0 input, 1 result.
int currentPage(QWidget* window);
QWidget* currentPageWidget(QWidget* window, int page);
void showPage(QWidget* window, int page);

// The boxes are exactly the success box.
bool onlySuccess(const std::vector<BoxRecord>& boxes);
// The boxes are exactly one error box.
bool onlyError(const std::vector<BoxRecord>& boxes);

// Every widget the example names holds the value it gives (spin boxes by
// value, line edits by text, radio buttons checked, tables cell by cell).
void expectHoldsExample(QWidget* window, const Example& example);

// The largest |y| over every curve attached to the plot.
double largestOrdinate(const QwtPlot* plot);

// The measure of an example's error the program's window shows.
using ErrorMeasure = std::function<double(QWidget* window, const Example& example)>;

// Every example of the table: chosen, holding its values, calculated with
// the success box, on the result page, its error below its accuracy.
void expectEveryExampleCalculates(QWidget* window, const std::vector<Example>& examples,
                                  const ErrorMeasure& error);

// The examples button lies on the input page and covers no other widget; its
// menu lists the examples by title.
void expectExamplesButtonFits(QWidget* window, const std::vector<Example>& examples);

// With the first example typed: Enter in each visible line edit and spin box
// of the input page calculates (the success box, then the result page).
void expectEnterCalculatesEverywhere(QWidget* window, QWidget* inputPage);

// The values of every input of the window (spin boxes, line edits, radio
// buttons, table cells), by object name: to see that nothing changed.
std::vector<std::pair<std::string, std::string>> inputSnapshot(QWidget* window);

// Examples that do not fit the window (an unknown name, a value out of range,
// more decimals than the box shows, a radio button given another value) are
// refused with one box "Ошибка" and change no input.
void expectMisfitsRefused(QWidget* window);
// After a failed calculation the window stays on the input page.
void expectFailureStaysOnInputPage(QWidget* window);
// Enter in the analytic solution on the result page redraws there: no box,
// no calculation, the page stays.
void expectEnterInSolutionOnlyRedraws(QWidget* window);
// An example and then "Очистить": the start values again.
void expectClearRestoresStartValues(QWidget* window);

// The worked example of the program in the README: the rows name → value of
// the table under the heading "### <program>" of "Working with the programs".
std::vector<std::pair<std::string, std::string>> readmeWorkedExample(const char* program);
void expectReadmeShowsFirstExample(const char* program, const Example& first);

template <class Window>
constexpr auto hasLogFile(int) -> decltype(std::declval<const Window&>().logFile(), bool())
{
    return true;
}
template <class Window>
constexpr bool hasLogFile(long)
{
    return false;
}

// The log a window wrote, where it has one of its own.
template <class Window>
void removeLogOf(const Window& window)
{
    if constexpr (hasLogFile<Window>(0))
        std::remove(window.logFile());
}

// The examples tests of a program, on its real window Widget; measure is an
// ErrorMeasure.
#define TARVOLEN_EXAMPLES_TESTS(Fixture, program, measure)                                  \
    class Fixture : public ::testing::Test {                                                \
    protected:                                                                              \
        void TearDown() override { removeLogOf(window); }                                   \
        Widget window;                                                                      \
    };                                                                                      \
    TEST_F(Fixture, EveryExampleCalculatesWithinItsAccuracy)                                \
    {                                                                                       \
        expectEveryExampleCalculates(&window, programExamples(), measure);                 \
    }                                                                                       \
    TEST_F(Fixture, TheExamplesButtonCoversNothing)                                         \
    {                                                                                       \
        expectExamplesButtonFits(&window, programExamples());                              \
    }                                                                                       \
    TEST_F(Fixture, EnterInEveryInputCalculatesAndShowsTheResult)                           \
    {                                                                                       \
        expectEnterCalculatesEverywhere(&window, currentPageWidget(&window, 0));            \
    }                                                                                       \
    TEST_F(Fixture, AFailedCalculationStaysOnTheInputPage)                                  \
    {                                                                                       \
        expectFailureStaysOnInputPage(&window);                                             \
    }                                                                                       \
    TEST_F(Fixture, EnterInTheSolutionOnlyRedraws) { expectEnterInSolutionOnlyRedraws(&window); } \
    TEST_F(Fixture, ClearRestoresTheStartValuesAfterAnExample)                              \
    {                                                                                       \
        expectClearRestoresStartValues(&window);                                            \
    }                                                                                       \
    TEST_F(Fixture, ValuesThatDoNotFitAreRefused) { expectMisfitsRefused(&window); }        \
    TEST_F(Fixture, TheReadmeShowsTheFirstExample)                                          \
    {                                                                                       \
        expectReadmeShowsFirstExample(program, programExamples().front());                 \
    }
