#include "window/calculation_keys.h"

#include <QLineEdit>
#include <QTabWidget>

void calculateOnEnter(QWidget* inputPage, QPushButton* calcButton)
{
    // A spin box's own line edit is among them: the spin box passes Enter on
    // to it as returnPressed once it has taken the typed value.
    for (QLineEdit* edit : inputPage->findChildren<QLineEdit*>())
        QObject::connect(edit, &QLineEdit::returnPressed, calcButton, &QPushButton::click);
}

void showCalculationOutcome(QWidget* window, bool succeeded)
{
    if (!succeeded)
        return;
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("tabWidget"),
                                                Qt::FindDirectChildrenOnly);
    if (tabs)
        tabs->setCurrentIndex(1);
}
