#include "window/examples_menu.h"

#include <memory>
#include <utility>

#include <QAbstractItemDelegate>
#include <QAction>
#include <QDoubleSpinBox>
#include <QFont>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QStringList>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QToolButton>

#include "window/form_widgets.h"
#include "window/frame.h"

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

// A number as typed: digits with at most one "." and no exponent, so that
// the decimals it shows are the decimals it has.
bool readNumber(const QString& text, double& value, int& decimals)
{
    if (text.isEmpty() || text.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return false;
    bool ok = false;
    value = text.toDouble(&ok);
    const int point = text.indexOf(QLatin1Char('.'));
    decimals = point < 0 ? 0 : text.size() - point - 1;
    return ok;
}

// A cell of a table value: the number and the decimals it was typed with.
struct Cell {
    double value;
    int decimals;
};

// The rows of a table value, each its cells; ok is false when a cell is not
// a number.
std::vector<std::vector<Cell>> readTable(const QString& text, bool& ok)
{
    std::vector<std::vector<Cell>> rows;
    ok = true;
    for (const QString& row : text.split(QLatin1Char(';'))) {
        std::vector<Cell> cells;
        for (const QString& cell : row.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            Cell c{};
            if (!readNumber(cell, c.value, c.decimals)) {
                ok = false;
                return {};
            }
            cells.push_back(c);
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

QString fault(const ExampleValue& v, const char* what)
{
    return QStringLiteral("%1 = %2: %3").arg(QLatin1String(v.name), utf8(v.value), utf8(what));
}

// What is wrong with one value, or an empty text.
QString checkValue(const QWidget* window, const ExampleValue& v)
{
    const QString name = QString::fromLatin1(v.name);
    const QString text = utf8(v.value);
    QWidget* widget = window->findChild<QWidget*>(name);
    if (!widget)
        return fault(v, "нет такого поля");
    double value;
    int decimals;
    if (auto* box = qobject_cast<QDoubleSpinBox*>(widget)) {
        if (!readNumber(text, value, decimals))
            return fault(v, "не число");
        if (decimals > box->decimals())
            return fault(v, "больше знаков после точки, чем показывает поле");
        if (value < box->minimum() || value > box->maximum())
            return fault(v, "вне допустимого диапазона");
        return {};
    }
    if (auto* box = qobject_cast<QSpinBox*>(widget)) {
        if (!readNumber(text, value, decimals) || decimals > 0)
            return fault(v, "не целое число");
        if (value < box->minimum() || value > box->maximum())
            return fault(v, "вне допустимого диапазона");
        return {};
    }
    if (qobject_cast<QLineEdit*>(widget))
        return {};
    if (qobject_cast<QRadioButton*>(widget))
        return text == QLatin1String("1") ? QString() : fault(v, "переключатель только выбирают");
    if (qobject_cast<QTableWidget*>(widget)) {
        bool ok;
        readTable(text, ok);
        return ok ? QString() : fault(v, "не таблица чисел");
    }
    return fault(v, "поле не для ввода");
}

// The table's cells from the value, when its shape is the table's.
bool fillTable(QTableWidget* table, const QString& text)
{
    bool ok;
    const std::vector<std::vector<Cell>> rows = readTable(text, ok);
    if (!ok || static_cast<int>(rows.size()) != table->rowCount())
        return false;
    for (const std::vector<Cell>& row : rows)
        if (static_cast<int>(row.size()) != table->columnCount())
            return false;
    // Each cell takes what the editor of its row would take.
    for (int i = 0; i < table->rowCount(); ++i) {
        QAbstractItemDelegate* delegate = table->itemDelegateForRow(i);
        if (!delegate)
            continue;
        const QModelIndex index = table->model()->index(i, 0);
        std::unique_ptr<QWidget> editor(
            delegate->createEditor(table->viewport(), QStyleOptionViewItem(), index));
        const auto* box = qobject_cast<const QDoubleSpinBox*>(editor.get());
        if (!box)
            continue;
        for (const Cell& c : rows[static_cast<std::size_t>(i)])
            if (c.decimals > box->decimals() || c.value < box->minimum() ||
                c.value > box->maximum())
                return false;
    }
    for (int i = 0; i < table->rowCount(); ++i)
        for (int j = 0; j < table->columnCount(); ++j) {
            QTableWidgetItem* item = table->item(i, j);
            if (!item) {
                item = new QTableWidgetItem();
                table->setItem(i, j, item);
            }
            item->setData(Qt::DisplayRole,
                          rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].value);
        }
    return true;
}

}  // namespace

QString checkExample(const QWidget* window, const Example& example)
{
    QStringList faults;
    for (const ExampleValue& v : example.values) {
        const QString f = checkValue(window, v);
        if (!f.isEmpty())
            faults << f;
    }
    return faults.join(QLatin1Char('\n'));
}

bool applyExample(QWidget* window, const Example& example, const ExampleHooks& hooks)
{
    const QString faults = checkExample(window, example);
    if (!faults.isEmpty()) {
        showError(utf8("Пример не подходит к полям окна:\n") + faults);
        return false;
    }
    hooks.restoreStartValues();
    for (const ExampleValue& v : example.values) {
        QWidget* widget = window->findChild<QWidget*>(QString::fromLatin1(v.name));
        const QString text = utf8(v.value);
        if (auto* box = qobject_cast<QDoubleSpinBox*>(widget))
            box->setValue(text.toDouble());
        else if (auto* box = qobject_cast<QSpinBox*>(widget))
            box->setValue(text.toInt());
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            edit->setText(text);
        else if (auto* button = qobject_cast<QRadioButton*>(widget))
            button->click();
        else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            // The shape follows from the choices before it (the task, the
            // degree), so it is known only now: a table of another shape
            // leaves the window at its start values.
            if (!fillTable(table, text)) {
                hooks.restoreStartValues();
                hooks.clearResults();
                showError(utf8("Пример не подходит к полям окна:\n") +
                          fault(v, "таблица другого размера или не по редактору ячеек"));
                return false;
            }
        }
    }
    hooks.clearResults();
    return true;
}

QToolButton* addExamplesButton(QWidget* window, QWidget* parent, int x, int y,
                               const std::vector<Example>& examples, ExampleHooks hooks)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("examplesButton"));
    button->setText(utf8("Примеры"));
    button->setToolTip(utf8("Заполнить поля одной из классических задач с известным решением"));
    button->setPopupMode(QToolButton::InstantPopup);
    // Small beside the 12 pt inputs: it is an aid, not one of them.
    QFont font = button->font();
    font.setPointSize(10);
    button->setFont(font);
    auto* menu = new QMenu(button);
    menu->setObjectName(QStringLiteral("examplesMenu"));
    for (std::size_t i = 0; i < examples.size(); ++i) {
        QAction* action = menu->addAction(utf8(examples[i].title));
        action->setObjectName(QStringLiteral("example%1").arg(i));
        const Example* example = &examples[i];
        QObject::connect(action, &QAction::triggered, window,
                         [window, example, hooks] { applyExample(window, *example, hooks); });
    }
    button->setMenu(menu);
    const QSize size = button->sizeHint();
    button->setGeometry(x, y, size.width(), size.height());
    Q_ASSERT_X(!coveredSibling(button), "addExamplesButton", "the button covers a control");
    return button;
}
