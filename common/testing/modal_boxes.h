#pragma once

// Test support for the real windows: every modal box that opens while a
// ModalBoxWatcher lives is recorded (title, text, buttons, parent, modality)
// and closed by clicking its Ok button, so the real handlers run to the end.

#include <functional>
#include <vector>

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

struct BoxRecord {
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    bool hasDefaultButton = false;
    bool hasParent = false;
    bool applicationModal = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

class ModalBoxWatcher : public QObject {
    Q_OBJECT
public:
    ModalBoxWatcher();
    const std::vector<BoxRecord>& boxes() const { return seen; }
    void clear() { seen.clear(); }

private slots:
    void poll();

private:
    QTimer timer;
    std::vector<BoxRecord> seen;
};

// Runs the action and returns the boxes it opened, in order.
std::vector<BoxRecord> collectBoxes(const std::function<void()>& action);
