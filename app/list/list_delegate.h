// Draws a cell of the list grid: one-line cells centred in the cell, multi-line cells from the
// top-left with a small margin and wrapped at word breaks; text is black (the period column red for
// a marked employee) also in the selected row, which keeps the grid's selection background.
#pragma once

#include <QStyledItemDelegate>

class ListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int TextMargin = 2;
    static constexpr int MarkerSize = 8; // the red corner of a name with findings

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
