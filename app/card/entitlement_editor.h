// The in-place editor of the entitlement grid's "Дни" cells. Insert and Delete belong to the grid's
// "Добавить строку" and "Удалить строку" while it is open, so the editor neither claims them as
// shortcuts nor acts on them itself. Esc belongs to the editor: it closes it, and only the next one
// reaches the card's own Esc.
#pragma once

#include <QLineEdit>

class EntitlementEditor : public QLineEdit {
    Q_OBJECT
public:
    explicit EntitlementEditor(QWidget *parent = nullptr);

    static bool isRowKey(const QKeyEvent *event);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};
