// The «Клавиши» list that F1 opens over any page: every key of the window and what it does, page by
// page, read from the key table the controls take their keys from.
#pragma once

#include "app/widgets/key_table.h"

#include <QDialog>

class QTreeWidget;

class KeysDialog : public QDialog {
    Q_OBJECT
public:
    // `current`: the place whose keys the list opens on.
    explicit KeysDialog(KeyPlace current, QWidget *parent = nullptr);

private:
    QTreeWidget *m_table = nullptr;
};
