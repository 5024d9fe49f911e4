// "Перенести…" on a period of the card: the new start (typed, or a day clicked on the card's
// calendar while the dialog is open), how many of its days move, and the document the move is
// made on. The card's rules judge it; what they refuse is said in the dialog, which stays open.
#pragma once

#include "calendar/part_move.h"

#include <QDate>
#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class PartMoveDialog : public QDialog {
    Q_OBJECT
public:
    // Period `part` of `days` days, starting on `start` now; `planningYear` is the year whose
    // vacation it is, so a start in the year after is named as the move into the next year.
    PartMoveDialog(int part, int days, const QDate &start, int planningYear, QWidget *parent = nullptr);

    // Applies a move (throws CoreError when the card refuses it); set before the dialog is shown.
    std::function<void(const PartMove &)> apply;

    // A day clicked on the card's calendar: the new start.
    void setNewStart(const QDate &day);
    int part() const { return m_part; }

private:
    void onApply();
    void showNextYearNote();
    // The move as typed; throws CoreError for a start or a date that is none.
    PartMove typedMove() const;

    int m_part;
    int m_planningYear;
    QLineEdit *m_newStartEdit = nullptr;
    QSpinBox *m_movedDaysBox = nullptr;
    QComboBox *m_basisKindBox = nullptr;
    QLineEdit *m_basisNumberEdit = nullptr;
    QLineEdit *m_basisDateEdit = nullptr;
    QLabel *m_nextYearLine = nullptr;
    QLabel *m_errorLine = nullptr;
    QPushButton *m_applyButton = nullptr;
};
