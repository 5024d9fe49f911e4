// A save refused because a colleague changed the employee meanwhile: the two versions side by
// side, one line a differing field, and a choice per line of which to keep; what is chosen is
// saved against the colleague's version.
#pragma once

#include "store/row_differences.h"
#include "store/store_error.h"

#include <QDialog>
#include <vector>

class QRadioButton;

class ConflictDialog : public QDialog {
    Q_OBJECT
public:
    ConflictDialog(const RowConflict &conflict, QWidget *parent = nullptr);

    // The row as the user chose it: the colleague's, with the fields chosen from the user's own.
    ScheduleRow chosenRow() const;
    // Each differing field's choice; true keeps the user's own text. For the tests, as clicks are.
    const std::vector<RowField> &fields() const { return m_fields; }

private:
    RowConflict m_conflict;
    std::vector<RowField> m_fields;
    std::vector<QRadioButton *> m_mine;
};
