// An employee's history in the store: who changed what and when, the old and the new text, and
// the document a move was made on, newest first.
#pragma once

#include "store/store_history.h"

#include <QDialog>
#include <vector>

class HistoryDialog : public QDialog {
    Q_OBJECT
public:
    HistoryDialog(const QString &employee, const std::vector<HistoryEntry> &entries, QWidget *parent = nullptr);
};
