#pragma once

// Tables a student takes into a report: comma-separated values in UTF-8,
// numbers with "." and every digit a double needs to be read back exactly,
// written only when asked and atomically (a failed write keeps the file that
// was there).

#include <string>

class QString;
class QWidget;

// The shortest text that reads back to the same double ("0.1", "1e-300",
// "-0", "inf", "nan"), whatever the locale.
std::string csvNumber(double value);
// The text as one field: in double quotes, its quotes doubled, when it holds
// a comma, a quote or a line end.
std::string csvField(const QString& text);

// Asks for the file with Qt's file dialog titled "Сохранить данные", the
// suggested name in the folder of the last table saved; ".csv" is added to a
// name without a suffix. Empty when the student cancels.
QString askCsvFileName(QWidget* parent, const QString& suggestedName);

// Writes the whole text or nothing: through a temporary file beside the
// target that replaces it only once every byte is written. A failure is
// shown in one box "Ошибка" naming the file. Returns success.
bool writeCsvFile(const QString& fileName, const std::string& text);
