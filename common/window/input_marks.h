#pragma once

// The input at fault after a failed calculation or redraw: once its box is
// closed, the window shows the input's page, gives it the focus and marks it
// with a red frame and a tool tip that says what is wrong. A mark goes when
// the input is edited and at the next calculation. When nothing is at fault
// the window stays where it is.

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <QPointer>
#include <QString>

#include "errors/formula_faults.h"

class QWidget;

struct InputFault {
    std::vector<QWidget*> inputs;  // the first gets the focus
    QString tip;

    bool found() const { return !inputs.empty() && inputs.front(); }
};

// The program's own table: the input at fault for a failure, or none.
using FaultLocator = std::function<InputFault(std::exception_ptr)>;

class InputMarks {
public:
    InputMarks() = default;
    InputMarks(const InputMarks&) = delete;
    InputMarks& operator=(const InputMarks&) = delete;
    ~InputMarks();

    void mark(const InputFault& fault);
    void clear();
    // Marked inputs carry this property, set to true.
    static const char* property() { return "inputFault"; }

private:
    struct Mark {
        QPointer<QWidget> input;
        QString toolTip;
        QString styleSheet;
    };
    std::vector<Mark> marks;
    std::vector<QMetaObject::Connection> edits;
};

// The guard a handler runs in (the newer programs' runGuarded, an older
// program's per-handler guard). Returns whether the body succeeded.
using MarkingGuard = std::function<bool(const std::function<void()>&)>;

// The body run in the guard; after the box of a failure, the input the
// locator names is marked (the marks before it cleared). A calculation clears
// the marks itself before it starts; a redraw that succeeds leaves them.
bool runMarked(const MarkingGuard& guard, const std::function<void()>& body, InputMarks& marks,
               const FaultLocator& locate);

// The tool tips. offset and positions are those of the formula's UTF-8 text;
// the tips count characters from 1.
//   "Неправильный формат: «)» (символ 7)", "Выражение не закончено (символ 9)"
QString formatFaultTip(const std::string& formula, const FormatFault& fault);
//   "Неизвестная переменная: y (символ 3)"
QString unknownVariableTip(const std::string& formula, const std::string& name);
//   "Значение не определено либо слишком велико при x = 0, t = 0.001"
QString badValueTip(const ArgumentsFault::Arguments& arguments);
// Where the name first stands in the formula as a whole word, or npos.
std::size_t findName(const std::string& formula, const std::string& name);
