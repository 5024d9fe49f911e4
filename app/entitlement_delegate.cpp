#include "entitlement_delegate.h"

#include "entitlement_editor.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPersistentModelIndex>

void EntitlementDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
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
        const bool title = index.row() == 0;
        const QRect textRect = cell.adjusted(2, title ? 0 : 2, -2, 0);
        painter->drawText(textRect, alignment | (title ? Qt::TextSingleLine : Qt::TextWordWrap), text);
    }

    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    if (view && view->currentIndex() == index && view->hasFocus()) {
        QPen frame(QColor(0, 0, 128));
        frame.setWidth(2);
        painter->setPen(frame);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(cell.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

QWidget *EntitlementDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &index) const
{
    auto *editor = new EntitlementEditor(parent);
    editor->setFont(index.data(Qt::FontRole).value<QFont>());
    const QPersistentModelIndex cell(index);
    connect(editor, &QLineEdit::textEdited, this, [this, cell](const QString &text) {
        if (cell.isValid())
            emit editTextChanged(cell.column(), cell.row(), text);
    });
    return editor;
}

// The editor opens empty: a typed count always replaces the old one.
void EntitlementDelegate::setEditorData(QWidget *, const QModelIndex &) const {}

// Every keystroke has already been applied; closing the editor has nothing left to write.
void EntitlementDelegate::setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const {}

void EntitlementDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                               const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
