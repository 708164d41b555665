#pragma once

// The editor of every cell of the node table: a spin box with five decimals
// in -999.99999 ... 999.99999.

#include <QItemDelegate>

class SpinBoxDelegate : public QItemDelegate {
    Q_OBJECT

public:
    explicit SpinBoxDelegate(QObject* parent = nullptr) : QItemDelegate(parent) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};
