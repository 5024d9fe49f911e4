#include "app/card/entitlement_delegate.h"

#include "app/card/entitlement_editor.h"
#include "app/card/model_cell_painting.h"

#include <QPainter>
#include <QPersistentModelIndex>
#include <QValidator>
#include <functional>

namespace {

// A day count is typed in digits. Anything else is refused keystroke by keystroke, so the editor
// keeps the count it last applied, and the refusal is reported rather than passed on.
class DayCountValidator : public QValidator {
public:
    DayCountValidator(std::function<void(const QString &)> refused, QObject *parent)
        : QValidator(parent), m_refused(std::move(refused))
    {
    }
    State validate(QString &input, int &) const override
    {
        for (const QChar c : input)
            if (c < QChar(u'0') || c > QChar(u'9')) {
                m_refused(input);
                return Invalid;
            }
        return Acceptable;
    }

private:
    std::function<void(const QString &)> m_refused;
};

} // namespace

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
    editor->setValidator(new DayCountValidator(
        [this, cell](const QString &text) {
            if (cell.isValid())
                emit editTextRefused(cell.column(), cell.row(), text);
        },
        editor));
    connect(editor, &QLineEdit::textEdited, this, [this, cell](const QString &text) {
        if (cell.isValid())
            emit editTextChanged(cell.column(), cell.row(), text);
    });
    emit editingStarted(index.column(), index.row());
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
