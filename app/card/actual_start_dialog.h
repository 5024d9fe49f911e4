// "Начат…" on a period of the card: the day the vacation actually began, a fact the officer
// records once the employee has gone (never a day after today). The card's rules judge it; what
// they refuse is said in the dialog, which stays open.
#pragma once

#include <QDate>
#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;

class ActualStartDialog : public QDialog {
    Q_OBJECT
public:
    // Period `part`, its start as it stands now `start` (proposed when it is not after `today`).
    ActualStartDialog(int part, const QDate &start, const QDate &today, QWidget *parent = nullptr);

    // Records the start (throws CoreError when the card refuses it); set before the dialog is shown.
    std::function<void(const QDate &)> apply;

private:
    void onApply();

    QLineEdit *m_actualStartEdit = nullptr;
    QLabel *m_errorLine = nullptr;
};
