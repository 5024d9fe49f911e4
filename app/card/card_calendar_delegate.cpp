#include "app/card/card_calendar_delegate.h"

#include "app/card/model_cell_painting.h"

#include <QPainter>

void CardCalendarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const QRect cell = option.rect;
    // Month titles sit a little off the left edge; day numbers a little below the top.
    const bool monthTitle = index.data(Qt::TextAlignmentRole).toInt() & Qt::AlignLeft;
    const QRect textRect = monthTitle ? cell.adjusted(3, 0, -1, 0) : cell.adjusted(0, 3, 0, 0);
    paintModelCell(painter, cell, textRect, index, Qt::TextSingleLine);
    paintCurrentCellFrame(painter, option, index, UnfocusedFrame::Faint);
    painter->restore();
}
