#include "entitlement_delegate.h"

#include "entitlement_editor.h"
#include "model_cell_painting.h"

#include <QPainter>
#include <QPersistentModelIndex>

void EntitlementDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index) const
{
    painter->save();
    const bool title = index.row() == 0;
    const QRect textRect = option.rect.adjusted(2, title ? 0 : 2, -2, 0);
    paintModelCell(painter, option.rect, textRect, index,
                   title ? Qt::TextSingleLine : Qt::TextWordWrap);
    paintCurrentCellFrame(painter, option, index, UnfocusedFrame::Hidden);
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
