#include "testing/plot_driver.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QMouseEvent>
#include <qwt_plot.h>
#include <qwt_scale_widget.h>

namespace {

void send(QWidget* w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
          Qt::KeyboardModifiers modifiers, QPoint at)
{
    QMouseEvent event(type, at, w->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(w, &event);
}

// As the student picks it: with the keyboard in the dialog's file type box,
// so that the dialog announces the choice as it does for a user.
void chooseFilter(QFileDialog* dialog, const QString& filter)
{
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    if (!types) {
        dialog->selectNameFilter(filter);
        return;
    }
    auto press = [types](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(types, &event);
    };
    press(Qt::Key_Home);
    for (int k = 0; k < types->count() && types->currentText() != filter; ++k)
        press(Qt::Key_Down);
}

}  // namespace

void drag(QWidget* canvas, Qt::MouseButton button, Qt::KeyboardModifiers modifiers,
          QPoint from, QPoint to)
{
    send(canvas, QEvent::MouseButtonPress, button, button, modifiers, from);
    send(canvas, QEvent::MouseMove, Qt::NoButton, button, modifiers, (from + to) / 2);
    send(canvas, QEvent::MouseMove, Qt::NoButton, button, modifiers, to);
    send(canvas, QEvent::MouseButtonRelease, button, Qt::NoButton, modifiers, to);
    QApplication::processEvents();
}

void click(QWidget* canvas, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint at)
{
    send(canvas, QEvent::MouseButtonPress, button, button, modifiers, at);
    send(canvas, QEvent::MouseButtonRelease, button, Qt::NoButton, modifiers, at);
    QApplication::processEvents();
}

void zoomIntoMiddle(QwtPlot* plot)
{
    const QRect r = plot->canvas()->rect();
    drag(plot->canvas(), Qt::LeftButton, Qt::NoModifier,
         QPoint(r.width() / 4, r.height() / 4), QPoint(3 * r.width() / 4, 3 * r.height() / 4));
}

QMenu* requestContextMenu(QwtPlot* plot, QWidget* target, QPoint at)
{
    for (QMenu* menu : plot->findChildren<QMenu*>())
        menu->hide();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    // Sent through the application, so that it travels up to the plot as a
    // right click does.
    QApplication::sendEvent(target, &event);
    QApplication::processEvents();
    for (QMenu* menu : plot->findChildren<QMenu*>())
        if (menu->isVisible())
            return menu;
    return nullptr;
}

Scales scalesOf(const QwtPlot* plot)
{
    return {plot->axisInterval(QwtPlot::xBottom), plot->axisInterval(QwtPlot::yLeft)};
}

bool autoScaled(const QwtPlot* plot)
{
    return plot->axisAutoScale(QwtPlot::xBottom) && plot->axisAutoScale(QwtPlot::yLeft);
}

SaveDialogDriver::SaveDialogDriver(const QString& path, const QString& filter)
    : path(path), filter(filter)
{
    connect(&timer, &QTimer::timeout, this, &SaveDialogDriver::poll);
    timer.start(1);
}

void SaveDialogDriver::poll()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The dialog's own question whether to replace a file: yes.
        auto* question = qobject_cast<QMessageBox*>(w);
        if (question && question->isVisible() &&
            qobject_cast<QFileDialog*>(question->parentWidget())) {
            replaceQuestions.push_back(question->text());
            question->button(QMessageBox::Yes)->click();
            continue;
        }
        auto* dialog = qobject_cast<QFileDialog*>(w);
        if (!dialog || !dialog->isVisible() || dialog->property("tarvolenSeen").toBool())
            continue;
        dialog->setProperty("tarvolenSeen", true);
        SaveDialogRecord r;
        r.title = dialog->windowTitle();
        r.saving = dialog->acceptMode() == QFileDialog::AcceptSave;
        r.filters = dialog->nameFilters();
        r.selectedFile = dialog->selectedFiles().value(0);
        seen.push_back(r);
        if (path.isEmpty()) {
            dialog->reject();
            continue;
        }
        if (!filter.isEmpty())
            chooseFilter(dialog, filter);
        dialog->selectFile(path);
        // As the dialog's own button does, and later: the dialog may ask
        // whether to replace the file, and this poll must be over to see it.
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
    }
}

namespace {

bool triggerMenuEntry(QwtPlot* plot, const char* text)
{
    QwtScaleWidget* axis = plot->axisWidget(QwtPlot::xBottom);
    QMenu* menu = requestContextMenu(plot, axis, axis->rect().center());
    if (!menu)
        return false;
    for (QAction* action : menu->actions())
        if (action->text() == QString::fromUtf8(text) && action->isEnabled()) {
            menu->hide();
            action->trigger();
            return true;
        }
    menu->hide();
    return false;
}

}  // namespace

bool saveDataThroughMenu(QwtPlot* plot, SaveDialogDriver&)
{
    return triggerMenuEntry(plot, "Сохранить данные…");
}

std::vector<std::vector<std::string>> readCsv(const QString& path)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(path.toLocal8Bit().constData(), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> fields(1);
        bool quoted = false;
        for (std::size_t k = 0; k < line.size(); ++k) {
            const char c = line[k];
            if (quoted && c == '"' && k + 1 < line.size() && line[k + 1] == '"')
                fields.back() += line[++k];
            else if (c == '"')
                quoted = !quoted;
            else if (c == ',' && !quoted)
                fields.emplace_back();
            else
                fields.back() += c;
        }
        rows.push_back(fields);
    }
    return rows;
}

double csvValue(const std::string& field)
{
    if (field.empty())
        return std::nan("");
    double v = 0;
    const char* end = field.data() + field.size();
    const std::from_chars_result r = std::from_chars(field.data(), end, v);
    return r.ec == std::errc() && r.ptr == end ? v : std::nan("");
}

bool sameBits(double a, double b)
{
    std::uint64_t p, q;
    std::memcpy(&p, &a, sizeof p);
    std::memcpy(&q, &b, sizeof q);
    return p == q;
}

bool saveThroughMenu(QwtPlot* plot, SaveDialogDriver&)
{
    QwtScaleWidget* axis = plot->axisWidget(QwtPlot::xBottom);
    QMenu* menu = requestContextMenu(plot, axis, axis->rect().center());
    if (!menu)
        return false;
    for (QAction* action : menu->actions())
        if (action->text() == QString::fromUtf8("Сохранить изображение…")) {
            menu->hide();
            action->trigger();
            return true;
        }
    return false;
}
