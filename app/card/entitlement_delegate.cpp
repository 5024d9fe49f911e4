#include "app/card/entitlement_delegate.h"

#include "app/card/entitlement_editor.h"
#include "app/card/entitlement_model.h"
#include "app/card/model_cell_painting.h"

#include <QPainter>
#include <QPersistentModelIndex>
#include <QValidator>
#include <functional>

namespace {

// "dd.mm.yyyy" with blanks around it; anything longer is no date.
constexpr int MaxStartLength = 20;

// A day count is typed in digits. Anything else is refused keystroke by keystroke, so the editor
// keeps the count it last applied, and the refusal is reported rather than passed on. A minus in
// front is let through: the card refuses the negative count it makes, where dropping the minus
// alone would turn "-5" into 5.
class DayCountValidator : public QValidator {
public:
    DayCountValidator(std::function<void(const QString &)> refused, QObject *parent)
        : QValidator(parent), m_refused(std::move(refused))
    {}
    State validate(QString &input, int &) const override
    {
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if ((c < QChar(u'0') || c > QChar(u'9')) && !(i == 0 && c == QChar(u'-'))) {
                m_refused(input);
                return Invalid;
            }
        }
        return Acceptable;
    }

private:
    std::function<void(const QString &)> m_refused;
};

} // namespace

void EntitlementDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    const bool title = index.row() == 0;
    const QRect textRect = option.rect.adjusted(2, title ? 0 : 2, -2, 0);
    paintModelCell(painter, option.rect, textRect, index, title ? Qt::TextSingleLine : Qt::TextWordWrap);
    paintCurrentCellFrame(painter, option, index, UnfocusedFrame::Hidden);
    painter->restore();
}

QWidget *EntitlementDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                           const QModelIndex &index) const
{
    if (index.column() == EntitlementModel::StartColumn) {
        auto *editor = new EntitlementEditor(parent, EntitlementEditor::RowKeys::ForTheText);
        editor->setFont(index.data(Qt::FontRole).value<QFont>());
        editor->setMaxLength(MaxStartLength);
        emit editingStarted(index.column(), index.row());
        return editor;
    }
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

// A count's editor opens empty: a typed count always replaces the old one. A start's opens on the
// start, all of it selected, so a date typed replaces it and a few keys mend it.
void EntitlementDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (line == nullptr || index.column() != EntitlementModel::StartColumn)
        return;
    line->setText(index.data(Qt::EditRole).toString());
    line->selectAll();
}

// Every keystroke of a count has already been applied; a start is given when its editor commits.
void EntitlementDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    const auto *line = qobject_cast<QLineEdit *>(editor);
    if (line != nullptr && index.column() == EntitlementModel::StartColumn)
        emit startEntered(index.row(), line->text());
}

void EntitlementDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                               const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
