#include "window/message_boxes.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "window/qt_translation.h"

// Every program shows these boxes, so this is linked into every one of them.
Q_COREAPP_STARTUP_FUNCTION(installQtTranslation)

void showMessageBox(const QString& title, const QString& text)
{
    QMessageBox::information(nullptr, title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void showError(const QString& text) { showMessageBox(QString::fromUtf8("Ошибка"), text); }

void showSuccess()
{
    showMessageBox(QString::fromUtf8("Сообщение"), QString::fromUtf8("Расчет завершен"));
}

void showHelp(const QString& text) { showMessageBox(QString::fromUtf8("Справка"), text); }
