#pragma once

// A spin box for a real number that takes both "," and "." as the decimal
// separator: a student types whichever the keyboard gives, and the box shows
// the separator of its own locale (approxbench ",", the others "."). It keeps
// the class name QDoubleSpinBox for the widget tree and for qobject_cast.

#include <QDoubleSpinBox>

class DecimalSpinBox : public QDoubleSpinBox {
public:
    explicit DecimalSpinBox(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    double valueFromText(const QString& text) const override;
    void fixup(QString& input) const override;

private:
    // The other separator becomes the one the locale shows.
    QString withOwnSeparator(QString text) const;
};
