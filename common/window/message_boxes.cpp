#include "window/message_boxes.h"

#include <QMessageBox>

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
