#include "list_delegate.h"

#include "list_model.h"

#include <QPainter>

void ListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index) const
{
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());

    const QString text = index.data(Qt::DisplayRole).toString();
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    const QVariant foreground = index.data(Qt::ForegroundRole);
    painter->setPen(foreground.isValid() ? foreground.value<QColor>() : QColor(Qt::black));
    painter->setFont(option.font);

    const bool oneLine = index.column() == ListModel::ColOrder
        || index.column() == ListModel::ColPersonnel;
    if (oneLine) {
        const QString shown = option.fontMetrics.elidedText(text, Qt::ElideRight,
                                                            option.rect.width() - 2 * TextMargin);
        painter->drawText(option.rect.adjusted(TextMargin, 0, -TextMargin, 0),
                          int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    } else {
        // Each stored line break starts exactly one new text line: the row heights and the blank
        // lines above a name are counted that way.
        const QRect area = option.rect.adjusted(TextMargin, TextMargin, -TextMargin, 0);
        painter->setClipRect(option.rect);
        painter->drawText(area, int((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop
                                    | Qt::TextWordWrap), text);
    }
    painter->restore();
}
