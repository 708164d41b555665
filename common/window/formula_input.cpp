#include "window/formula_input.h"

#include <QLineEdit>

std::string formulaText(const QLineEdit* edit, const char* whenEmpty)
{
    const QString text = edit->text();
    return text.isEmpty() ? std::string(whenEmpty) : text.toUtf8().toStdString();
}
