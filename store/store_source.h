// A schedule in a store as the window's source, beside the workbook file: opened with each row's
// version, every change written at once as one transaction against the versions shown, and a
// colleague's changes taken in as the watcher tells of them, without touching an open card's edits.
#pragma once

#include "import/schedule_source.h"
#include "store/schedule_store.h"
#include "store/store_error.h"
#include "store/stored_schedule.h"

#include <memory>
#include <optional>

class StoreSource : public ScheduleSource {
public:
    struct Opened {
        std::unique_ptr<StoreSource> source;
        Schedule schedule;
    };
    // The schedule address.schedule of the store at address, opened and read in one snapshot.
    // Throws StoreError (StorePasswordNeeded when the server wants a password not given).
    static Opened open(const StoreAddress &address, const StoreOptions &options = {});

    QString name() const override { return m_stored.name; }
    QString location() const override { return m_address.displayText(); }
    QStringList protectedFiles() const override;
    const std::vector<SheetEntry> &sheets() const override { return m_sheets; }
    const Schedule &stored() const override { return m_stored.schedule; }
    // The workbook the schedule was imported from, read from the store when first asked for: the
    // list and the card need none of it, and reading it would cost the opening as much again.
    const QByteArray &bytes() const override { return workbook().bytes; }
    // A colleague's change is refused row by row when saved against, never the whole schedule.
    bool changedSinceLoad() const override { return false; }
    void acceptChangesOnDisk() override {}
    // The rows of `schedule` that differ from stored() saved in one transaction, each against the
    // version it was shown at. Throws StoreConflict (nothing written). The planning year is the
    // schedule's only by a year switch (saveChanges): a save is no vote on it. The changed rows
    // are saved in milliseconds, so no progress is told.
    SaveReport save(const Schedule &schedule, int planningYear, const OperationProgress &progress = {}) override;
    // The same, with the schedule's planning year set to `planningYear` when given (a year switch).
    SaveReport saveChanges(const Schedule &schedule, std::optional<int> planningYear);
    // The schedule exported into a copy of the workbook it was imported from; the window goes on
    // with the store.
    SaveReport saveAs(const QString &target, const Schedule &schedule, int planningYear,
                      const OperationProgress &progress = {}) override;
    QString copySuffix() const override;

    const StoreAddress &address() const { return m_address; }
    ScheduleStore &store() { return *m_store; }
    qint64 scheduleId() const { return m_stored.id; }
    qint64 revision() const { return m_stored.revision; }
    bool opensAgainAlone() { return m_store->connection().opensAgainAlone(); }
    RowStamp stamp(RowRef ref) const;

    // Two rows of `schedule` that have just exchanged places (a move up or down), saved as one
    // transaction: each stored row goes to its new place with its renumbered fields.
    void move(RowRef first, RowRef second, const Schedule &schedule);

    // The row whose card is open with edits: a colleague's change of it taken in later keeps the
    // version the card was opened at, so that the card's save is set against theirs, not over it.
    void holdCardRow(RowRef ref)
    {
        if (ref != m_cardRow)
            releaseCardRow();
        m_cardRow = ref;
    }
    void releaseCardRow();

    // A colleague's changes taken into stored() and `shown` (the window's schedule, which holds no
    // unsaved row but the card's). Returns the rows changed where they stand now; false in
    // `complete` when the schedule must be read anew (reopen()).
    std::vector<RowRef> takeChanges(const ScheduleChanges &changes, Schedule &shown, bool *complete);
    // The schedule read anew: stored() and the returned schedule are the store's now.
    Schedule reopen();
    // A refused row settled: `chosen` is what the user keeps of the two, saved against `theirs`;
    // stored() takes the row as the store holds it after the save.
    void resolve(const RowConflict &conflict, const ScheduleRow &chosen, Schedule &shown);
    // The row a refused edit started from (as the card was opened, or the list last showed it):
    // the fields the user changed are those where the edit differs from it.
    ScheduleRow shownRow(qint64 rowId) const;

private:
    StoreSource(std::unique_ptr<ScheduleStore> store, StoredSchedule stored);
    const ScheduleTemplate &workbook() const;
    RowStamp shownStamp(RowRef ref) const;

    StoreAddress m_address;
    std::unique_ptr<ScheduleStore> m_store;
    StoredSchedule m_stored;
    mutable std::optional<ScheduleTemplate> m_template;
    std::vector<SheetEntry> m_sheets;
    RowRef m_cardRow;
    // The card's row as it was opened, when a colleague changed it since: its version and its fields.
    std::optional<RowStamp> m_cardStamp;
    ScheduleRow m_cardShownRow;
};
