#include "testing/modal_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

ModalBoxWatcher::ModalBoxWatcher()
{
    connect(&timer, &QTimer::timeout, this, &ModalBoxWatcher::poll);
    timer.start(1);
}

void ModalBoxWatcher::poll()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->isVisible() || box->property("tarvolenSeen").toBool())
            continue;
        box->setProperty("tarvolenSeen", true);
        BoxRecord r;
        r.title = box->windowTitle();
        r.text = box->text();
        r.buttons = box->standardButtons();
        r.hasDefaultButton = box->defaultButton() != nullptr;
        r.hasParent = box->parentWidget() != nullptr;
        r.applicationModal = box->windowModality() == Qt::ApplicationModal || box->isModal();
        r.icon = box->icon();
        seen.push_back(r);
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }
}

std::vector<BoxRecord> collectBoxes(const std::function<void()>& action)
{
    ModalBoxWatcher watcher;
    action();
    return watcher.boxes();
}
