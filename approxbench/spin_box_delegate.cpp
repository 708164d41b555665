#include "spin_box_delegate.h"

#include "window/decimal_spin_box.h"

QWidget* SpinBoxDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex&) const
{
    auto* editor = new DecimalSpinBox(parent);
    editor->setDecimals(5);
    editor->setRange(-999.99999, 999.99999);
    editor->setSingleStep(0.00001);
    editor->setValue(0);
    return editor;
}
