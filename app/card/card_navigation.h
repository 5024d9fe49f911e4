// The card's way between employees and out of its state: its working copy saved into the
// schedule or cancelled back to the stored row, back to where the card was opened from, and the next
// or the previous employee of the worksheet. Each closes an open count editor first.
#pragma once

#include <QObject>

class CardEditing;
class CardPage;
class Session;

class CardNavigation : public QObject {
    Q_OBJECT
public:
    CardNavigation(CardPage &page, CardEditing &editing, Session &session);

    // "Сохр.": the working copy into the schedule, the card reopened on it with its current row
    // kept. The workbook is not written.
    void onSaveCard();
    // The card opened again on its stored line, the row of periods that was current kept.
    void reopenKeepingRow();
    // "Отмена": back to the stored line.
    void onCancelCard();
    // "Список": the user leaves the card.
    void onBackToList();
    void onNextEmployee();
    void onPreviousEmployee();

    // Where its guarded handlers send what ended them: the page's failed().
    void reportError(const QString &message);

signals:
    void backRequested();
    // The card moved to employee `row` of the worksheet.
    void employeeChanged(int row);
    // «Сохр.»: the working copy went into the schedule's row `row`.
    void cardStored(int row);

private:
    // The card of employee `row` opened, the list told to select it.
    void moveToEmployee(int row);

    CardPage &m_page;
    CardEditing &m_editing;
    Session &m_session;
};
