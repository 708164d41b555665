#include "window/decimal_spin_box.h"

#include <QLocale>

DecimalSpinBox::DecimalSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {}

QString DecimalSpinBox::withOwnSeparator(QString text) const
{
    // In the "C" locale "," is the group separator: "6,5" would read as 65.
    const QChar own = locale().decimalPoint();
    const QChar other = own == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    text.replace(other, own);
    return text;
}

QValidator::State DecimalSpinBox::validate(QString& input, int& pos) const
{
    // The same length: the cursor stays where it was.
    input = withOwnSeparator(input);
    return QDoubleSpinBox::validate(input, pos);
}

double DecimalSpinBox::valueFromText(const QString& text) const
{
    return QDoubleSpinBox::valueFromText(withOwnSeparator(text));
}

void DecimalSpinBox::fixup(QString& input) const
{
    input = withOwnSeparator(input);
    QDoubleSpinBox::fixup(input);
}
