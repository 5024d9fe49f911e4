/*
 * Opens a schedule kept in a store and keeps the shown copy and the stored one in step in both
 * directions. Edits reported by the list and the card are written through the session's
 * StoreSource, and a refused save is settled row by row and tried again. In the other direction, a
 * watcher's signal makes the controller fetch the changes since the source's revision and merge
 * them into the session. The handlers that save, merge or show history do nothing while the
 * session's source is of another kind. Errors are mostly left to propagate out of the handlers,
 * which are connected through connectGuarded.
 */
#include "app/window/store_controller.h"

#include "app/card/card_page.h"
#include "app/list/list_page.h"
#include "app/session.h"
#include "app/store/conflict_dialog.h"
#include "app/store/history_dialog.h"
#include "app/store/store_open_dialog.h"
#include "app/widgets/guards.h"
#include "app/widgets/key_table.h"
#include "records/program_settings.h"
#include "store/schedule_watcher.h"
#include "store/store_source.h"

#include <QAction>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QSettings>

#include <algorithm>

namespace {

constexpr int RecentStoreCount = 10;
// A save that a colleague's changes keep refusing is given up after so many rounds of choosing.
constexpr int SettleRounds = 5;

} // namespace

StoreController::StoreController(Session &session, ListPage *listPage, CardPage *cardPage, QWidget *window)
    : QObject(window), m_session(session), m_listPage(listPage), m_cardPage(cardPage), m_window(window)
{
    m_historyAction = addKeyAction(cardPage, KeyCommand::ShowHistory, Qt::WidgetWithChildrenShortcut, "historyKey");
    connectGuarded(this, m_historyAction, &QAction::triggered, &StoreController::showHistory);
    // The save comes first because settling a conflict may replace the card's row. If the save
    // throws, the card is not reopened and keeps what it shows.
    connectGuarded<int>(this, cardPage, &CardPage::cardStored, [this](int) {
        saveNow();
        reopenCardIfShownStale();
    });
    connectGuarded<RowRef, RowRef>(this, listPage, &ListPage::rowsSwapped,
                                   [this](RowRef a, RowRef b) { onRowsSwapped(a, b); });
    connectGuarded(this, listPage, &ListPage::recalculated, [this] { saveNow(); });
    // Here the planning year itself changed, so this save passes it along; the other saves send no
    // year.
    connectGuarded(this, listPage, &ListPage::planningYearChanged, [this] { saveNow(true); });
}

StoreController::~StoreController() = default;

StoreSource *StoreController::source() const
{
    // Gives null when the session has no source or one that is not a store, so callers test the
    // result before using it.
    return dynamic_cast<StoreSource *>(m_session.source());
}

void StoreController::setPollInterval(int milliseconds)
{
    // Kept as well as passed on, so that a watcher created by a later openWith gets the same
    // interval.
    m_pollInterval = milliseconds;
    if (m_watcher)
        m_watcher->setPollInterval(milliseconds);
}

void StoreController::stopWatching()
{
    delete m_watcher;
    m_watcher = nullptr;
}

// ---- opening ----

template <class F>
auto StoreController::withPassword(const StoreAddress &address, QString &password, F &&open)
{
    // The first try uses the password as the caller holds it, possibly empty. Each refusal asks
    // again, and the loop ends by returning what `open` returns or by an exception. As `password`
    // is a reference, an accepted one stays with the caller for its next call.
    for (;;) {
        StoreOptions options;
        options.password = password;
        try {
            return open(options);
        } catch (const StorePasswordNeeded &needed) {
            const QString prompt =
                needed.message() + QLatin1Char('\n')
                + QCoreApplication::translate("StoreController", "Password of %1 (used for this opening only):")
                      .arg(address.withSchedule(QString()).displayText());
            QString typed;
            if (askPassword) {
                typed = askPassword(prompt);
            } else {
                bool ok = false;
                typed = QInputDialog::getText(m_window, QCoreApplication::translate("StoreController", "Password"),
                                              prompt, QLineEdit::Password, QString(), &ok);
                // A cancelled prompt counts as an empty answer, which passes the refusal on to the
                // caller.
                if (!ok)
                    typed.clear();
            }
            // A second refusal of the same password is the server's word, not a question again.
            if (typed.isEmpty() || typed == password)
                throw;
            password = typed;
        }
    }
}

void StoreController::open()
{
    // Asked before any dialog or connection, so a refusal leaves everything as it is. With no hook
    // set, opening goes ahead.
    if (mayDropSchedule && !mayDropSchedule())
        return;
    QStringList recent = Session::storedSettings().value(SettingsKey::RecentStores).toStringList();
    // The password typed while the dialog lists the schedules serves the opening too, and is
    // forgotten with this call.
    QString password;
    // Holds `password` by reference, so it may be called only while this function runs.
    const auto listSchedules = [this, &password](const StoreAddress &store) {
        return withPassword(store, password, [&store](const StoreOptions &options) {
            return ScheduleStore(store, options).scheduleNames();
        });
    };
    std::optional<StoreAddress> chosen;
    if (chooseStore) {
        chosen = chooseStore(recent, listSchedules);
    } else {
        StoreOpenDialog dialog(recent, m_window);
        dialog.listSchedules = listSchedules;
        if (dialog.exec() == QDialog::Accepted)
            chosen = dialog.chosen();
    }
    m_window->activateWindow();
    if (!chosen)
        return;
    withPassword(*chosen, password, [&](const StoreOptions &options) {
        openWith(*chosen, options);
        return 0;
    });
}

void StoreController::openAddress(const StoreAddress &address)
{
    if (mayDropSchedule && !mayDropSchedule())
        return;
    QString password;
    withPassword(address, password, [&](const StoreOptions &options) {
        openWith(address, options);
        return 0;
    });
}

void StoreController::openWith(const StoreAddress &address, const StoreOptions &options)
{
    // A store that fails to open leaves the schedule shown before as it was.
    WaitCursor wait;
    StoreSource::Opened opened = StoreSource::open(address, options);
    // Built before the old watcher is deleted, and while `opened.source` still holds its values:
    // it is moved away further down. Until release() the unique_ptr frees the watcher if a later
    // step throws.
    auto watcher = std::make_unique<ScheduleWatcher>(opened.source->address(), opened.source->scheduleId(),
                                                     opened.source->revision(), this, options);
    if (m_pollInterval > 0)
        watcher->setPollInterval(m_pollInterval);

    delete m_watcher;
    m_watcher = watcher.release();
    m_watchFailed = false;
    connectGuarded<qint64>(this, m_watcher, &ScheduleWatcher::changed, [this](qint64) { onColleagueChange(); });
    connect(m_watcher, &ScheduleWatcher::failed, this, [this](const QString &message) {
        // The server gone is said once, not at every look.
        if (!m_watchFailed)
            reportError(tr("Colleagues' changes can no longer be shown: %1").arg(message));
        m_watchFailed = true;
    });

    m_listPage->replaceSchedule(std::move(opened.schedule), std::move(opened.source));
    // Reached only after the store has opened, so a failed address does not enter the recent list.
    remember(address);
    QStringList notes;
    if (m_session.sheets().empty())
        notes << tr("The schedule \"%1\" has no worksheet with employees.").arg(address.schedule);
    emit loaded(notes);
}

void StoreController::remember(const StoreAddress &address)
{
    QSettings settings = Session::storedSettings();
    QStringList recent = settings.value(SettingsKey::RecentStores).toStringList();
    const QString text = address.displayText();
    // Removing the text first moves a known store to the front instead of listing it twice. With
    // 10 entries, reopening one keeps 10, while a new one makes 11 and the oldest is dropped.
    recent.removeAll(text);
    recent.prepend(text);
    while (recent.size() > RecentStoreCount)
        recent.removeLast();
    settings.setValue(SettingsKey::RecentStores, recent);
}

// ---- saving ----

void StoreController::saveNow(bool withYear)
{
    StoreSource *store = source();
    if (!store)
        return;
    // With a limit of 5, conflicts in rounds 1 to 4 are settled and the save repeated; a conflict
    // in round 5 is rethrown. So there are at most five attempts and four settlings.
    for (int round = 1;; ++round) {
        try {
            // Lives inside the try block, so it is already destroyed when the handler below opens
            // a dialog for the conflict.
            WaitCursor wait;
            store->saveChanges(m_session.schedule(),
                               withYear ? std::optional<int>(m_session.planningYear()) : std::nullopt);
            break;
        } catch (const StoreConflict &conflict) {
            if (round == SettleRounds)
                throw;
            settle(conflict);
        }
    }
    emit saved();
}

void StoreController::settle(const StoreConflict &conflict)
{
    StoreSource *store = source();
    for (const RowConflict &row : conflict.conflicts()) {
        // Stays empty when the user makes no choice, and the stored version is then taken over the
        // shown one.
        std::optional<ScheduleRow> chosen;
        const ScheduleRow shown = store->shownRow(row.shown.id);
        if (chooseVersion) {
            chosen = chooseVersion(row, shown);
        } else {
            ConflictDialog dialog(row, shown, m_window);
            if (dialog.exec() == QDialog::Accepted)
                chosen = dialog.chosenRow();
        }
        // Caught per row, so one row that changed again does not keep the remaining conflicts from
        // being settled.
        try {
            m_session.changeFromSource([&](ScheduleSource &, Schedule &shown) {
                store->resolve(row, chosen ? *chosen : row.stored, shown);
                return std::vector<RowRef>();
            });
        } catch (const StoreConflict &) {
            // Changed once more while the user chose: the next round shows the newer version.
        }
    }
    m_listPage->showChangedLines();
    emit scheduleChanged();
}

void StoreController::reopenCardIfShownStale()
{
    // Card rows count from 1; 0 means that no card is open.
    if (m_session.cardRow() > 0 && m_session.lineChanged(m_session.cardRow()))
        m_cardPage->reopenOnStoredLine();
}

void StoreController::onRowsSwapped(RowRef first, RowRef second)
{
    StoreSource *store = source();
    if (!store)
        return;
    try {
        // The list has already swapped the rows in the session by now; the store is told
        // afterwards, which is why a failure has to be undone below.
        store->move(first, second, m_session.schedule());
    } catch (const StoreError &) {
        // Refused or failed: the two rows go back to where the store keeps them, and the message
        // says why.
        m_session.storeRow(first, store->stored().row(first));
        m_session.storeRow(second, store->stored().row(second));
        // The list must be redrawn before the rethrow, or it would go on showing the swap that was
        // undone.
        m_listPage->showChangedLines();
        throw;
    }
    emit saved();
}

// ---- a colleague's changes ----

void StoreController::onColleagueChange()
{
    StoreSource *store = source();
    if (!store)
        return;
    // The card's row and whether it is edited are read before the merge, since the merge may alter
    // the very lines they are judged by.
    const int cardRow = m_session.cardRow();
    const RowRef cardRef = cardRow > 0 ? m_session.rowRef(cardRow) : RowRef{};
    const bool cardEdited = cardRow > 0 && m_session.lineChanged(cardRow);
    // An open card with edits keeps them, and its save is then set against the colleague's version.
    if (cardEdited)
        store->holdCardRow(cardRef);
    const ScheduleChanges changes = store->store().changesSince(store->scheduleId(), store->revision());
    bool complete = true;
    const std::vector<RowRef> changed = m_session.changeFromSource(
        [&](ScheduleSource &, Schedule &shown) { return store->takeChanges(changes, shown, &complete); });
    // When the changes could not be taken completely, the whole schedule is read again, which
    // makes the partial steps below needless.
    if (!complete) {
        readAnew();
        return;
    }
    if (changed.empty())
        return;
    // An unedited card is reloaded only if its own row is among the changed ones; a change to
    // another row leaves it alone.
    if (cardRow > 0 && !cardEdited && std::find(changed.begin(), changed.end(), cardRef) != changed.end())
        m_cardPage->reopenOnStoredLine();
    m_listPage->showChangedLines();
    emit scheduleChanged();
}

void StoreController::readAnew()
{
    StoreSource *store = source();
    // Read in full before the list is touched, so an exception here leaves the shown rows in
    // place.
    Schedule fresh = store->reopen();
    m_listPage->rereadSchedule(std::move(fresh));
    emit loaded({tr("The schedule \"%1\" was imported anew in the store: the list shows it as it is now.")
                     .arg(source()->name())});
}

void StoreController::cardLeft()
{
    // Ends the hold that onColleagueChange places on an edited card's row.
    if (StoreSource *store = source())
        store->releaseCardRow();
}

// ---- the card's history ----

void StoreController::showHistory()
{
    StoreSource *store = source();
    if (!store || m_session.cardRow() <= 0)
        return;
    const RowRef ref = m_session.rowRef(m_session.cardRow());
    // The history is looked up by the stamp's id, not by the row's position, so a row without a
    // valid stamp has none to show.
    const RowStamp stamp = store->stamp(ref);
    if (!stamp.isValid())
        return;
    const std::vector<HistoryEntry> entries = store->store().history(store->scheduleId(), stamp.id);
    const QString employee = employeeLabel(m_session.schedule().row(ref));
    if (showHistoryOf) {
        showHistoryOf(employee, entries);
        return;
    }
    HistoryDialog dialog(employee, entries, m_window);
    dialog.exec();
}
