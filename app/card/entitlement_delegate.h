// Draws the entitlement grid's cells as its model describes them (wrapping texts from the top of
// the cell) and gives the "Дни" cells an editor that opens empty and applies every keystroke:
// editTextChanged gets the column, the row and the editor's whole text each time it changes.
// The editor takes digits and a leading minus only (a minus is shown, so that "-5" is refused as
// such rather than taken as 5); a keystroke that would make the text something else is not taken,
// and editTextRefused says what the text would have become. editingStarted comes as an editor
// opens, before its first keystroke. The "Начало" cells get an editor that opens on the period's
// start and gives its text once, in startEntered, when the user commits it (Enter, Tab, a click
// elsewhere); Esc drops it.
#pragma once

#include <QStyledItemDelegate>

class EntitlementDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

signals:
    void editingStarted(int column, int row) const;
    void editTextChanged(int column, int row, const QString &text) const;
    void editTextRefused(int column, int row, const QString &text) const;
    void startEntered(int row, const QString &text) const;
};
