#include "app/card/entitlement_editor.h"

#include <QKeyEvent>

EntitlementEditor::EntitlementEditor(QWidget *parent, RowKeys rowKeys) : QLineEdit(parent), m_rowKeys(rowKeys)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
}

bool EntitlementEditor::isRowKey(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Insert || event->key() == Qt::Key_Delete)
           && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool EntitlementEditor::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Left unaccepted, the override lets the grid's shortcuts take the key.
        if (isRowKey(key)) {
            if (m_rowKeys == RowKeys::ForTheText)
                event->accept();
            else
                event->ignore();
            return true;
        }
        // Esc closes the editor first; only a second one reaches the card's "Отмена".
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void EntitlementEditor::keyPressEvent(QKeyEvent *event)
{
    // Reached for a day count only when the grid's entry is disabled: the key then does nothing at all.
    if (isRowKey(event) && m_rowKeys == RowKeys::ForTheGrid) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
