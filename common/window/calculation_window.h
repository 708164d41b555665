#pragma once

// The skeleton of every calculation window: a window of fixed size with the
// tabs "Ввод данных" and "Результат", the buttons "Расчет", "Очистить",
// "Справка" and "Выход" on the input page, and the handlers of those buttons.
// A program's form derives from CalculationForm, its window from
// CalculationWindow; the window reads its inputs into the problem, solves it
// and hands the result to a plot component (result_page.h, section_plots.h).

#include <exception>
#include <functional>

#include <QString>
#include <QWidget>

#include "log/calculation_log.h"
#include "window/input_marks.h"

class QGraphicsView;
class QLabel;
class QPushButton;
class QTabWidget;

class CalculationForm {
public:
    QTabWidget* tabWidget;
    QWidget* tab_input;
    QWidget* tab_result;
    QPushButton* calcButton;
    QPushButton* clearButton;
    QPushButton* helpButton;
    QPushButton* closeButton;
    QLabel* taskLabel;
    QGraphicsView* taskView;

protected:
    // The window "Widget" with its title and fixed size, the tab widget over
    // all of it in 12 pt, and its two pages (named "tab" and "tab_2" in
    // odebench's and approxbench's forms).
    void setupTabs(QWidget* window, const char* title, int width, int height,
                   const char* inputPageName = "tab_input",
                   const char* resultPageName = "tab_result");
    // The four buttons on the input page, the first at (x, y), each next one
    // (dx, dy) further on.
    void addButtons(int x, int y, int dx, int dy, int width = 131);
    // The input page shown first, the window's slots connected by name.
    void finishSetup(QWidget* window);
};

// The guard a handler runs in: the newer programs' runGuarded or one of the
// older programs' per-handler guards. Returns whether the body succeeded.
using ReportingGuard = std::function<bool(const std::function<void()>&)>;

// The calculation and then "Расчет завершен", both inside the guard: a
// failure anywhere shows its one box and no success.
bool runCalculation(const ReportingGuard& guard, const std::function<void()>& calculation);

class CalculationWindow : public QWidget {
    Q_OBJECT

public:
    // The log the calculations of this window write.
    const char* logFile() const { return logFileName; }

protected:
    // The log, prefix + the moment the window is made, e.g. "result-…".
    CalculationWindow(ReportingGuard guard, const char* logPrefix, QWidget* parent);

    // "Расчет": clearResults, the "C" locale, then calculate, in the guard
    // with the success box after it.
    virtual void calculate() = 0;
    // The start values of every input.
    virtual void clearInputs() = 0;
    // No result any more: the plots empty, the section or layer choice at 0.
    virtual void clearResults() = 0;
    virtual QString helpText() const = 0;
    // The input at fault for a failed calculation or redraw, or none: the
    // program's own table (input_marks.h).
    virtual InputFault locateFault(std::exception_ptr) const { return {}; }

    // A redraw from the kept result: the "C" locale, then the body, in the
    // guard; after a failure's box, the input at fault marked.
    bool redraw(const std::function<void()>& body);

    // body in the window's guard, as the handlers run: a failure shows its
    // one box. Returns whether body succeeded.
    bool guarded(const std::function<void()>& body) const { return guard(body); }

    LogName logFileName;
    InputMarks marks;

private slots:
    void on_calcButton_clicked();
    void on_clearButton_clicked();
    void on_helpButton_clicked();
    void on_closeButton_clicked();

private:
    ReportingGuard guard;
};
