// The window on a shared schedule: «Открыть общий график…» (the dialog, a password the server
// asks for, the store opened as the session's source), every change written to the store at once
// (a card's «Сохр.», a move, a recalculation, a year switch, each one transaction), a save refused
// on a colleague's change settled field by field, a colleague's changes shown as they come, and
// the card's employee's history. The window owns it beside the workbook's controller; its dialogs
// are seams the tests replace.
#pragma once

#include "records/schedule.h"
#include "store/store_address.h"
#include "store/store_error.h"
#include "store/store_history.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CardPage;
class ListPage;
class QAction;
class QWidget;
class ScheduleWatcher;
class Session;
class StoreSource;
struct StoreOptions;

class StoreController : public QObject {
    Q_OBJECT
public:
    StoreController(Session &session, ListPage *listPage, CardPage *cardPage, QWidget *window);
    ~StoreController() override;

    // ---- seams for the tests; unset, the program's own dialogs ----
    // The open dialog given the recent stores, and the store's schedules as it asks for them
    // (nullopt: cancelled).
    std::function<std::optional<StoreAddress>(const QStringList &recent,
                                              const std::function<QStringList(const StoreAddress &)> &listSchedules)>
        chooseStore;
    // The server's password for this opening (empty: cancelled); never kept.
    std::function<QString(const QString &prompt)> askPassword;
    // A refused save, with the row the user's edit started from: the row the user keeps of the
    // two (nullopt: the colleague's as it is).
    std::function<std::optional<ScheduleRow>(const RowConflict &conflict, const ScheduleRow &shown)> chooseVersion;
    // The card's employee's history.
    std::function<void(const QString &employee, const std::vector<HistoryEntry> &entries)> showHistoryOf;
    // Whether the schedule shown may go (the workbook controller's question); unset: it may.
    std::function<bool()> mayDropSchedule;

    // ---- the commands (each throws what ends it, for the window's guard) ----
    void open();
    // The schedule at address (which names one) opened as the session's source.
    void openAddress(const StoreAddress &address);
    // The session's source when it is a store.
    StoreSource *source() const;
    // Everything the session's schedule holds that the store does not, saved now; with
    // withYear (a year switch) the planning year too.
    void saveNow(bool withYear = false);
    // Ctrl+H on the card.
    void showHistory();
    // The card gives way to another page: a colleague's change of its row is no longer set against it.
    void cardLeft();
    // Another source took the store's place (a workbook opened): its colleagues' changes are no
    // longer listened to.
    void stopWatching();
    // How often the watcher looks at an SQLite store (ms).
    void setPollInterval(int milliseconds);

    void reportError(const QString &message) { emit failed(message); }

signals:
    // A shared schedule is in the session, for the window to show (as after a workbook's load).
    void loaded(const QStringList &notes);
    // The rows changed under the window (a colleague's change, a conflict settled): the checks and
    // the caption follow.
    void scheduleChanged();
    // A save reached the store.
    void saved();
    void failed(const QString &message);

private:
    template <class F>
    auto withPassword(const StoreAddress &address, QString &password, F &&open);
    void openWith(const StoreAddress &address, const StoreOptions &options);
    void remember(const StoreAddress &address);
    void settle(const StoreConflict &conflict);
    void onRowsSwapped(RowRef first, RowRef second);
    void onColleagueChange();
    void readAnew();
    void reopenCardIfShownStale();

    Session &m_session;
    ListPage *m_listPage;
    CardPage *m_cardPage;
    QWidget *m_window;
    QAction *m_historyAction = nullptr;
    ScheduleWatcher *m_watcher = nullptr;
    int m_pollInterval = 0;
    bool m_watchFailed = false;
};
