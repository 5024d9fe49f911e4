// The checks of the schedule against the labour rules as the window runs them: on the schedule
// whenever it or the rules' settings change (a load's a moment after its list has painted), with
// the settings remembered for the workbook, their findings shown on the three pages that show them
// (the "Проверка" page, the list's markers, the card's line of findings), a finding's card opened
// through the navigator, and the findings counted in the report of "Расчёт". The window owns it
// and wires the pages' signals to it.
#pragma once

#include "app/window/navigator.h"
#include "calendar/recalculate_all.h"
#include "check/away_limit.h"
#include "check/recalc_report.h"
#include "records/schedule_row.h"

#include <QObject>
#include <QString>
#include <vector>

class CardPage;
class CheckPanel;
class ListPage;
class QWidget;
class Session;
class WorkbookCheck;

class ChecksController : public QObject {
    Q_OBJECT
public:
    ChecksController(Session &session, ListPage *list, CheckPanel *checkPage, CardPage *card, Navigator &navigator,
                     QWidget *window);

    // Runs the checks on the schedule as it stands and shows what they found. Checks that
    // cannot run (a calendar that does not build) leave nothing marked, and their error is thrown
    // on to the guard of the command that ran them.
    void runChecks();
    // The checks a load has put off, if they have not run yet: before anything that shows findings.
    void runPendingChecks();
    // After a load: the findings of the workbook before go at once, and the new ones come once
    // the list has painted (or soon, when it does not), so that a large workbook shows its list
    // first. onListPainted is the list's word that it has.
    void scheduleChecks();
    void onListPainted();
    // After a switch of the planning year: the checks of the whole workbook run again once the list
    // has painted the year, as a load's do; the findings of the year before stand until then.
    void recheckAfterPaint();
    // Two employees' rows changed places: their findings go with them.
    void rowsSwapped(RowRef a, RowRef b);

    // The norm and the away limits remembered for the workbook just loaded, on the "Проверка" page.
    void restoreSettings();
    // The user changed them on the page: remembered for the workbook, and the checks run again.
    void onSettingsChanged();
    // The away limit set for a worksheet, for the overview.
    AwayLimit awayLimitOf(const QString &sheetName) const;

    // A finding double-clicked on "Проверка": the card of the employee of this row, its worksheet
    // shown first; its "Список" leads back to the findings (or to `returnTo`).
    void openFindingCard(RowRef row, Navigator::Page returnTo = Navigator::Page::Checks);
    // The checks' findings of the card's working copy, on the card's line of findings.
    void showCardFindings();
    // What "Расчёт" says once the list shows its work, with the findings of the rows it left.
    RecalcReport recalcReport(const std::vector<RecalcFailure> &failures);

    // Where the guarded handlers of its timers send what ended them: on to failed().
    void reportError(const QString &message) { emit failed(message); }

signals:
    void failed(const QString &message);

private:
    // The findings as they stand on the "Проверка" page and the list's markers.
    void showFindings();

    Session &m_session;
    ListPage *m_list;
    CheckPanel *m_checkPage;
    CardPage *m_card;
    Navigator &m_navigator;
    QWidget *m_window;
    WorkbookCheck *m_checks;
    // A load's checks wait for its list to paint.
    bool m_pending = false;
};
