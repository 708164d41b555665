#pragma once

#include <QString>

// A modal information box without parent window, with the single button Ok
// and no default button. Every box of the suite is one of these.
void showMessageBox(const QString& title, const QString& text);
void showError(const QString& text);  // "Ошибка"
void showSuccess();                   // "Сообщение" / "Расчет завершен"
void showHelp(const QString& text);   // "Справка"
