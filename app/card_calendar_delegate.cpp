#include "card_calendar_delegate.h"

#include <QAbstractItemView>
#include <QPainter>

void CardCalendarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    painter->save();
    const QRect cell = option.rect;
    painter->fillRect(cell, index.data(Qt::BackgroundRole).value<QBrush>());

    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        painter->setFont(index.data(Qt::FontRole).value<QFont>());
        painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
        const int alignment = index.data(Qt::TextAlignmentRole).toInt();
        // Month titles sit a little off the left edge; day numbers a little below the top.
        const QRect textRect = (alignment & Qt::AlignLeft) ? cell.adjusted(3, 0, -1, 0)
                                                           : cell.adjusted(0, 3, 0, 0);
        painter->drawText(textRect, alignment | Qt::TextSingleLine, text);
    }

    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    if (view && view->currentIndex() == index) {
        QPen frame(view->hasFocus() ? QColor(0, 0, 128) : QColor(0, 0, 128, 110));
        frame.setWidth(2);
        painter->setPen(frame);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(cell.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}
