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
    // `shown`: the row the user's edit started from; a field the user changed from it starts with
    // the user's text chosen, one only the colleague changed with the colleague's.
    ConflictDialog(const RowConflict &conflict, const ScheduleRow &shown, QWidget *parent = nullptr);

    // The row as the user chose it: the colleague's, with the fields chosen from the user's own.
    ScheduleRow chosenRow() const;
    // The fields the two versions differ in, one line each.
    const std::vector<RowField> &fields() const { return m_fields; }

private:
    RowConflict m_conflict;
    std::vector<RowField> m_fields;
    std::vector<QRadioButton *> m_mine;
};
