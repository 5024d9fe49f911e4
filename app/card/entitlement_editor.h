// The in-place editor of the entitlement grid's "Дни" and "Начало" cells. While a day count is
// typed, Insert and Delete belong to the grid's "Добавить строку" and "Удалить строку", so the
// editor neither claims them as shortcuts nor acts on them itself; a start date is text to edit,
// and there Delete deletes a character. Esc belongs to the editor: it closes it, and only the next
// one reaches the card's own Esc.
#pragma once

#include <QLineEdit>

class EntitlementEditor : public QLineEdit {
    Q_OBJECT
public:
    enum class RowKeys { ForTheGrid, ForTheText };

    explicit EntitlementEditor(QWidget *parent = nullptr, RowKeys rowKeys = RowKeys::ForTheGrid);

    static bool isRowKey(const QKeyEvent *event);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    RowKeys m_rowKeys;
};
