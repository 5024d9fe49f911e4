#include "app/list/list_delegate.h"

#include "app/list/list_model.h"

#include <QAbstractItemView>
#include <QPainter>

void ListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, selected ? option.palette.highlight() : option.palette.base());

    const QString text = index.data(Qt::DisplayRole).toString();
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    const QVariant foreground = index.data(Qt::ForegroundRole);
    painter->setPen(foreground.isValid() ? foreground.value<QColor>() : QColor(Qt::black));
    painter->setFont(option.font);

    const bool oneLine = index.column() == ListModel::ColOrder || index.column() == ListModel::ColPersonnel;
    if (oneLine) {
        const QString shown = option.fontMetrics.elidedText(text, Qt::ElideRight, option.rect.width() - 2 * TextMargin);
        painter->drawText(option.rect.adjusted(TextMargin, 0, -TextMargin, 0),
                          int(alignment | Qt::AlignVCenter | Qt::TextSingleLine), shown);
    } else {
        // Each stored line break starts exactly one new text line: the row heights and the blank
        // lines above a name are counted that way.
        const QRect area = option.rect.adjusted(TextMargin, TextMargin, -TextMargin, 0);
        painter->setClipRect(option.rect);
        painter->drawText(area, int((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop | Qt::TextWordWrap), text);
    }
    // An employee the checks have findings about gets a red corner, as a spreadsheet marks a note.
    if (index.column() == ListModel::ColName && !index.data(ListModel::FindingsRole).toStringList().isEmpty()) {
        const QRect r = option.rect;
        const QPoint corner = r.topRight();
        const QPoint points[3] = {corner - QPoint(MarkerSize, 0), corner, corner + QPoint(0, MarkerSize)};
        painter->setClipRect(r);
        painter->setPen(Qt::NoPen);
        painter->setBrush(QColor(220, 30, 30));
        painter->setRenderHint(QPainter::Antialiasing);
        painter->drawPolygon(points, 3);
        painter->setRenderHint(QPainter::Antialiasing, false);
    }
    // While the list has the keyboard, the employee Enter would open is framed.
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    if (view && view->hasFocus() && view->currentIndex().row() == index.row()) {
        painter->setClipping(false);
        painter->setPen(QPen(QColor(0, 0, 128), 1));
        const QRect r = option.rect.adjusted(0, 0, -1, -1);
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.bottomLeft(), r.bottomRight());
        if (index.column() == 0)
            painter->drawLine(r.topLeft(), r.bottomLeft());
        if (index.column() == index.model()->columnCount() - 1)
            painter->drawLine(r.topRight(), r.bottomRight());
    }
    painter->restore();
}
