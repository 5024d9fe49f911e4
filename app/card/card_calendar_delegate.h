// Draws the cells of the card's year calendar exactly as its model describes them (background,
// text colour, font, alignment), and marks the grid's current cell with a frame.
#pragma once

#include <QStyledItemDelegate>

class CardCalendarDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
