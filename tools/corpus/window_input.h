#pragma once

// Inputs typed into a real window by object name, as a student would: the
// corpus and the screenshot drivers fill their windows with it. All in this
// header, so that whatever compiles the screenshots' typical calculation
// needs nothing more to link.

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QWidget>

// An object name and what goes into it: the text of a line edit, the value
// of a spin box, or nothing for a button, which is clicked. "table[r,c]" is
// the cell (r, c) of the table widget "table"; "@edit" is the line edit
// "edit", given the text and then Enter.
struct Input {
    const char* name;
    const char* value;
};

// False if the window has no such input.
inline bool enterInput(QWidget& window, const Input& input)
{
    const QString name = QString::fromLatin1(input.name);
    const QString value = QString::fromUtf8(input.value ? input.value : "");
    static const QRegularExpression cellPattern(QStringLiteral("^(\\w+)\\[(\\d+),(\\d+)\\]$"));
    const QRegularExpressionMatch cell = cellPattern.match(name);
    if (cell.hasMatch()) {
        auto* table = window.findChild<QTableWidget*>(cell.captured(1));
        const int row = cell.captured(2).toInt(), column = cell.captured(3).toInt();
        if (!table || row >= table->rowCount() || column >= table->columnCount())
            return false;
        // What the table's spin box editor leaves in the cell.
        if (!table->item(row, column))
            table->setItem(row, column, new QTableWidgetItem);
        table->item(row, column)->setData(Qt::EditRole, value.toDouble());
        return true;
    }
    if (name.startsWith(QLatin1Char('@'))) {
        auto* edit = window.findChild<QLineEdit*>(name.mid(1));
        if (!edit)
            return false;
        edit->setText(value);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &press);
        QCoreApplication::sendEvent(edit, &release);
        return true;
    }
    QWidget* widget = window.findChild<QWidget*>(name);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        edit->setText(value);
    else if (auto* real = qobject_cast<QDoubleSpinBox*>(widget))
        real->setValue(value.toDouble());
    else if (auto* integer = qobject_cast<QSpinBox*>(widget))
        integer->setValue(value.toInt());
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        // Any other spin box reads its text as the student's typing.
        if (auto* text = spin->findChild<QLineEdit*>())
            text->setText(value);
        spin->interpretText();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        button->click();
    else
        return false;
    return true;
}
