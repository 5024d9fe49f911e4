/*
 * Keeps an open schedule in step with its store: m_stored mirrors the rows, versions and revision
 * last known from the store, while the caller holds the schedule being shown and edited. Saving
 * sends the rows that differ from the mirror, each with the version it was shown at, and then
 * brings the mirror up to date. Changes by others come in through takeChanges, which updates
 * mirror and shown schedule together. For the row of an open card, the version from before such a
 * change is kept aside until the card is released or its row is saved.
 */
#include "store/store_source.h"

#include "store/loaded_workbook.h"
#include "store/store_error.h"
#include "store/store_export.h"

#include <QCoreApplication>

#include <algorithm>

// The address is built from both arguments before they are moved from, so m_address must be
// declared ahead of m_store and m_stored.
StoreSource::StoreSource(std::unique_ptr<ScheduleStore> store, StoredSchedule stored)
    : m_address(store->address().withSchedule(stored.name)), m_store(std::move(store)), m_stored(std::move(stored))
{
    // The sheets' descriptions are built with an empty template, which spares fetching the
    // workbook at opening.
    m_sheets = loadResultOf(m_stored, ScheduleTemplate()).sheets;
}

StoreSource::Opened StoreSource::open(const StoreAddress &address, const StoreOptions &options)
{
    if (address.schedule.isEmpty())
        throw StoreError(
            QCoreApplication::translate("Store", "Choose a schedule of the store %1").arg(address.displayText()));
    auto store = std::make_unique<ScheduleStore>(address, options);
    StoredSchedule stored = store->open(address.schedule);
    Opened opened;
    // Copied before stored is moved into the source: the caller edits its own schedule, and the
    // mirror stays as the store had it.
    opened.schedule = stored.schedule;
    opened.source.reset(new StoreSource(std::move(store), std::move(stored)));
    return opened;
}

const ScheduleTemplate &StoreSource::workbook() const
{
    // Fetched on first need and then kept. The reference returned holds until reopen() drops the
    // template.
    if (!m_template)
        m_template = m_store->templateOf(m_stored.id);
    return *m_template;
}

QStringList StoreSource::protectedFiles() const
{
    // An export must not overwrite the database file it reads from; a server has no such file
    // here.
    return m_address.isPostgres() ? QStringList() : QStringList{m_address.sqlitePath};
}

QString StoreSource::copySuffix() const
{
    // An .xlsx file is a ZIP archive and so begins with "PK"; other bytes count as the older
    // format. The first call may fetch the template.
    return workbook().bytes.startsWith("PK") ? QStringLiteral("xlsx") : QStringLiteral("xls");
}

RowStamp StoreSource::stamp(RowRef ref) const
{
    return m_stored.stamp(ref);
}

RowStamp StoreSource::shownStamp(RowRef ref) const
{
    // Differs from stamp() only for the card's row after a colleague's change has arrived: if
    // version 4 was on the card and 5 is in the mirror, this gives 4, so a save is checked against
    // what the user saw.
    return ref == m_cardRow && m_cardStamp ? *m_cardStamp : m_stored.stamp(ref);
}

void StoreSource::releaseCardRow()
{
    m_cardRow = RowRef{};
    m_cardStamp.reset();
}

SaveReport StoreSource::save(const Schedule &schedule, int, const OperationProgress &)
{
    // The year argument is not used: a plain save leaves the stored planning year as it is.
    return saveChanges(schedule, std::nullopt);
}

SaveReport StoreSource::saveChanges(const Schedule &schedule, std::optional<int> planningYear)
{
    // The two lists run in parallel: edits[i] is the row at refs[i], and the stamps returned by
    // the store are matched by the same index.
    std::vector<RowEdit> edits;
    std::vector<RowRef> refs;
    const bool sameShape = schedule.worksheets.size() == m_stored.schedule.worksheets.size();
    schedule.forEachRow([&](RowRef ref, const ScheduleRow &row) {
        if (!sameShape || !m_stored.schedule.contains(ref))
            return;
        // The card's row is saved against the version its card was opened at (shownStamp), also
        // when the list shows a colleague's since.
        if (!(row == m_stored.schedule.row(ref))) {
            edits.push_back(RowEdit{shownStamp(ref), row});
            refs.push_back(ref);
        }
    });
    // A year equal to the stored one is passed as none: with 2027 stored, 2027 sends nothing and
    // 2028 sends 2028. If the store throws, the mirror is untouched and the same rows still count
    // as changed at the next save.
    const std::vector<RowStamp> stamps = m_store->saveRows(
        m_stored.id, edits, QString(), planningYear != m_stored.planningYear ? planningYear : std::nullopt);
    for (size_t i = 0; i < refs.size(); ++i) {
        m_stored.schedule.row(refs[i]) = edits[i].row;
        m_stored.stamps[size_t(refs[i].sheet)][size_t(refs[i].row)] = stamps[i];
        if (refs[i] == m_cardRow)
            m_cardStamp.reset();
    }
    if (planningYear)
        m_stored.planningYear = *planningYear;
    SaveReport report;
    report.target = location();
    schedule.forEachRow([&](RowRef, const ScheduleRow &row) { report.employees += row.holdsEmployee() ? 1 : 0; });
    report.worksheets = int(m_sheets.size());
    return report;
}

SaveReport StoreSource::saveAs(const QString &target, const Schedule &schedule, int planningYear,
                               const OperationProgress &)
{
    // Saved first, because the export is made from the mirror, which holds the edits only after a
    // save.
    save(schedule, planningYear);
    return exportWorkbook(target, protectedFiles(), m_stored, workbook());
}

void StoreSource::move(RowRef first, RowRef second, const Schedule &schedule)
{
    if (!m_stored.schedule.contains(first) || !m_stored.schedule.contains(second))
        return;
    // The employee who stood at `first` is now at `second`: her stored row goes there.
    const RowStamp wasFirst = shownStamp(first);
    const RowStamp wasSecond = shownStamp(second);
    // The shown schedule has already been swapped when this is called, so each stored row is
    // paired with the text now at the other place. The returned stamps therefore go crosswise: a
    // belongs at second, b at first.
    const auto [a, b] = m_store->moveRows(m_stored.id, RowEdit{wasFirst, schedule.row(second)},
                                          RowEdit{wasSecond, schedule.row(first)});
    auto &stamps = m_stored.stamps;
    stamps[size_t(second.sheet)][size_t(second.row)] = a;
    stamps[size_t(first.sheet)][size_t(first.row)] = b;
    m_stored.schedule.row(second) = schedule.row(second);
    m_stored.schedule.row(first) = schedule.row(first);
}

std::vector<RowRef> StoreSource::takeChanges(const ScheduleChanges &changes, Schedule &shown, bool *complete)
{
    *complete = !changes.reloadNeeded;
    std::vector<RowRef> refs;
    // A revision already reached brings nothing new, and a needed reload is left to the caller
    // through *complete.
    if (changes.reloadNeeded || changes.revision <= m_stored.revision)
        return refs;
    for (const ChangedRow &changed : changes.rows) {
        // The row is looked up by its id, since its place may have changed. An unknown row or
        // worksheet, or one on another sheet than expected, cannot be merged in place and makes
        // the result incomplete.
        RowRef at = m_stored.find(changed.stamp.id);
        const auto sheet = std::find(m_stored.worksheetIds.begin(), m_stored.worksheetIds.end(), changed.worksheetId);
        if (!at.isValid() || sheet == m_stored.worksheetIds.end()
            || at.sheet != int(sheet - m_stored.worksheetIds.begin()) || !shown.contains(at)) {
            *complete = false;
            return {};
        }
        // A colleague's move: the row goes to the place the store gives it, its neighbour to its own.
        const RowRef place{at.sheet, changed.listOrder};
        if (place != at) {
            if (!m_stored.schedule.contains(place) || !shown.contains(place)) {
                *complete = false;
                return {};
            }
            // Mirror, shown schedule and stamps are swapped together, so a version never parts
            // from its row. If a row goes from 3 to 5, its neighbour lands at 3; a later change
            // giving the neighbour place 3 then swaps nothing. A place may appear twice in the
            // result.
            std::swap(m_stored.schedule.row(at), m_stored.schedule.row(place));
            std::swap(shown.row(at), shown.row(place));
            std::swap(m_stored.stamps[size_t(at.sheet)][size_t(at.row)],
                      m_stored.stamps[size_t(place.sheet)][size_t(place.row)]);
            refs.push_back(at);
            at = place;
        }
        RowStamp &stamp = m_stored.stamps[size_t(at.sheet)][size_t(at.row)];
        if (stamp.version >= changed.stamp.version)
            continue; // our own save, already in
        // Only the first change to arrive sets the card's version and text aside; later ones must
        // not replace what the user was shown.
        if (at == m_cardRow && !m_cardStamp) {
            m_cardStamp = stamp;
            m_cardShownRow = m_stored.schedule.row(at);
        }
        stamp = changed.stamp;
        m_stored.schedule.row(at) = changed.row;
        shown.row(at) = changed.row;
        refs.push_back(at);
    }
    m_stored.revision = changes.revision;
    return refs;
}

Schedule StoreSource::reopen()
{
    m_stored = m_store->open(m_stored.name);
    // The schedule may have been imported anew under the same name, so the template, the sheets
    // and the card's version are all renewed with it.
    m_template.reset();
    m_sheets = loadResultOf(m_stored, ScheduleTemplate()).sheets;
    releaseCardRow();
    return m_stored.schedule;
}

void StoreSource::resolve(const RowConflict &conflict, const ScheduleRow &chosen, Schedule &shown)
{
    const RowRef at = m_stored.find(conflict.shown.id);
    if (!at.isValid())
        throw StoreError(QCoreApplication::translate(
            "Store", "A row of the schedule is no longer in the store: the schedule was imported anew after it "
                     "was opened. Open it again"));
    // Saved against the stored version the user was shown in the conflict, not the one first read,
    // which would be refused again. Mirror and shown row change only once the store has accepted
    // the choice.
    const RowStamp now = m_store->saveRow(m_stored.id, conflict.theirs, chosen);
    m_stored.stamps[size_t(at.sheet)][size_t(at.row)] = now;
    m_stored.schedule.row(at) = chosen;
    if (shown.contains(at))
        shown.row(at) = chosen;
    if (at == m_cardRow)
        m_cardStamp.reset();
}

ScheduleRow StoreSource::shownRow(qint64 rowId) const
{
    const RowRef at = m_stored.find(rowId);
    if (!at.isValid())
        return ScheduleRow();
    // The text that goes with shownStamp(): for the card's row, what it held before a colleague's
    // change came in. An id not found gives an empty row.
    return at == m_cardRow && m_cardStamp ? m_cardShownRow : m_stored.schedule.row(at);
}
