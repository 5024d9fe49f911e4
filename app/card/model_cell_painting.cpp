#include "app/card/model_cell_painting.h"

#include <QAbstractItemView>
#include <QPainter>

void paintModelCell(QPainter *painter, const QRect &cell, const QRect &textRect, const QModelIndex &index,
                    int textFlags)
{
    painter->fillRect(cell, index.data(Qt::BackgroundRole).value<QBrush>());
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return;
    painter->setFont(index.data(Qt::FontRole).value<QFont>());
    painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
    painter->drawText(textRect, index.data(Qt::TextAlignmentRole).toInt() | textFlags, text);
}

void paintCurrentCellFrame(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                           UnfocusedFrame unfocused)
{
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    if (!view || view->currentIndex() != index)
        return;
    if (!view->hasFocus() && unfocused == UnfocusedFrame::Hidden)
        return;
    QPen frame(view->hasFocus() ? QColor(0, 0, 128) : QColor(0, 0, 128, 110));
    frame.setWidth(2);
    painter->setPen(frame);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
}
