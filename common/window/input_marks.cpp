#include "window/input_marks.h"

#include <QAbstractSpinBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVariant>
#include <QWidget>

namespace {

// The page of the tab widget that holds the input, made current.
void showPageOf(QWidget* input)
{
    for (QWidget* child = input; child && child->parentWidget(); child = child->parentWidget()) {
        QWidget* stack = child->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
            const int index = tabs->indexOf(child);
            if (index >= 0)
                tabs->setCurrentIndex(index);
        }
    }
}

QString frameStyle(const QWidget* input)
{
    return QString::fromLatin1("%1 { border: 2px solid #d00000; }")
        .arg(QString::fromLatin1(input->metaObject()->className()));
}

// Any edit of the input, by the user or by the program.
template <class Slot>
QMetaObject::Connection onEdit(QWidget* input, Slot slot)
{
    if (auto* edit = qobject_cast<QLineEdit*>(input))
        return QObject::connect(edit, &QLineEdit::textChanged, slot);
    if (auto* real = qobject_cast<QDoubleSpinBox*>(input))
        return QObject::connect(real, qOverload<double>(&QDoubleSpinBox::valueChanged), slot);
    if (auto* whole = qobject_cast<QSpinBox*>(input))
        return QObject::connect(whole, qOverload<int>(&QSpinBox::valueChanged), slot);
    if (auto* table = qobject_cast<QTableWidget*>(input))
        return QObject::connect(table, &QTableWidget::cellChanged, slot);
    return {};
}

bool isWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || (static_cast<unsigned char>(c) & 0x80);
}

// Characters, counted from 1, up to the byte offset.
int characterPosition(const std::string& formula, std::size_t offset)
{
    offset = std::min(offset, formula.size());
    return QString::fromUtf8(formula.data(), static_cast<int>(offset)).size() + 1;
}

}  // namespace

InputMarks::~InputMarks()
{
    for (const QMetaObject::Connection& c : edits)
        QObject::disconnect(c);
}

void InputMarks::mark(const InputFault& fault)
{
    clear();
    if (!fault.found())
        return;
    for (QWidget* input : fault.inputs) {
        if (!input)
            continue;
        marks.push_back({input, input->toolTip(), input->styleSheet()});
        input->setProperty(property(), true);
        input->setStyleSheet(frameStyle(input));
        input->setToolTip(fault.tip);
        edits.push_back(onEdit(input, [this] { clear(); }));
    }
    QWidget* first = fault.inputs.front();
    showPageOf(first);
    first->setFocus(Qt::OtherFocusReason);
}

void InputMarks::clear()
{
    for (const QMetaObject::Connection& c : edits)
        QObject::disconnect(c);
    edits.clear();
    for (const Mark& m : marks) {
        if (!m.input)
            continue;
        m.input->setProperty(property(), QVariant());
        m.input->setStyleSheet(m.styleSheet);
        m.input->setToolTip(m.toolTip);
    }
    marks.clear();
}

bool runMarked(const MarkingGuard& guard, const std::function<void()>& body, InputMarks& marks,
               const FaultLocator& locate)
{
    std::exception_ptr failure;
    const bool done = guard([&] {
        try {
            body();
        } catch (...) {
            failure = std::current_exception();
            throw;
        }
    });
    // The box is closed by now: the mark comes after it.
    if (!done && failure && locate)
        marks.mark(locate(failure));
    return done;
}

QString formatFaultTip(const std::string& formula, const FormatFault& fault)
{
    if (!fault.placed())
        return QString::fromUtf8("Неправильный формат ввода выражения");
    const int at = characterPosition(formula, fault.offset());
    if (fault.token().empty())
        return QString::fromUtf8("Выражение не закончено (символ %1)").arg(at);
    return QString::fromUtf8("Неправильный формат: «%1» (символ %2)")
        .arg(QString::fromUtf8(fault.token().c_str()))
        .arg(at);
}

std::size_t findName(const std::string& formula, const std::string& name)
{
    if (name.empty())
        return std::string::npos;
    for (std::size_t at = formula.find(name); at != std::string::npos;
         at = formula.find(name, at + 1)) {
        const bool before = at > 0 && isWordCharacter(formula[at - 1]);
        const std::size_t end = at + name.size();
        const bool after = end < formula.size() && isWordCharacter(formula[end]);
        if (!before && !after)
            return at;
    }
    return std::string::npos;
}

QString unknownVariableTip(const std::string& formula, const std::string& name)
{
    QString tip = QString::fromUtf8("Неизвестная переменная: ") + QString::fromUtf8(name.c_str());
    const std::size_t at = findName(formula, name);
    if (at != std::string::npos)
        tip += QString::fromUtf8(" (символ %1)").arg(characterPosition(formula, at));
    return tip;
}

QString badValueTip(const ArgumentsFault::Arguments& arguments)
{
    QString tip = QString::fromUtf8("Значение не определено либо слишком велико");
    for (std::size_t i = 0; i < arguments.size(); ++i)
        tip += QString::fromUtf8(i == 0 ? " при " : ", ") +
               QString::fromUtf8(arguments[i].first.c_str()) + QStringLiteral(" = ") +
               QString::number(arguments[i].second, 'g', 6);
    return tip;
}
