// Nothing lost between people: two clients saving one employee (the second sees the conflict with
// both versions), twenty saving twenty employees at once (every change kept, the history whole),
// a client killed inside its transaction (nothing half-written), a save of many rows refused whole,
// and an employee moved up.
#include "store_fixture.h"

#include "store/store_error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcess>

#include <atomic>
#include <thread>

namespace {

using ConcurrentSaves = StoreTest;

// Each test imports the sample under this name into its own store, and other clients find the
// schedule by it.
const QString Name = QStringLiteral("График 2027");

// Both clients read before either saves, so they hold the same stamp. The first save moves the row
// one version on, the second is refused with both versions in hand, and the merge made from them
// brings the row to two versions past the one first shown.
TEST_P(ConcurrentSaves, TheSecondOfTwoSavesOfOneEmployeeSeesTheConflictAndLosesNothing)
{
    auto first = openStore();
    const qint64 id = importSample(*first, Name);
    auto second = openStore();
    const StoredSchedule seenByFirst = first->open(Name);
    const StoredSchedule seenBySecond = second->open(Name);
    const RowRef ref{0, 3};
    const RowStamp shown = seenBySecond.stamp(ref);

    ScheduleRow moved = seenByFirst.schedule.row(ref);
    moved.part(1).period = QStringLiteral("01.08.2027-14.08.2027");
    moved.part(1).transferBasis = QStringLiteral("Заявление от 01.06.2027");
    const RowStamp afterFirst = first->saveRow(id, shown, moved);
    EXPECT_EQ(afterFirst, (RowStamp{shown.id, shown.version + 1}));

    ScheduleRow renamed = seenBySecond.schedule.row(ref);
    renamed.position = QStringLiteral("Ведущий инженер");
    try {
        // The stamp still names the version before the first save, so this is refused even though
        // the two clients changed different fields.
        second->saveRow(id, shown, renamed);
        FAIL() << "the second save went through";
    } catch (const StoreConflict &conflict) {
        ASSERT_EQ(conflict.conflicts().size(), 1u);
        const RowConflict &c = conflict.conflicts().front();
        EXPECT_EQ(c.shown, shown);
        EXPECT_EQ(c.mine, renamed);
        EXPECT_EQ(c.theirs, afterFirst);
        EXPECT_EQ(c.stored, moved);
        EXPECT_TRUE(conflict.message().contains(moved.fullName.trimmed())) << conflict.message().toStdString();
        // Chosen field by field, the merge is saved against the version now stored.
        ScheduleRow merged = c.stored;
        merged.position = c.mine.position;
        EXPECT_EQ(second->saveRow(id, c.theirs, merged), (RowStamp{shown.id, shown.version + 2}));
    }
    const ScheduleRow now = first->open(Name).schedule.row(ref);
    EXPECT_EQ(now.part(1).period, moved.part(1).period);
    EXPECT_EQ(now.position, renamed.position);

    // Asking by row id leaves out the import's entry. The first save changed two fields and the
    // merge one, hence three entries, in the order they were saved.
    const std::vector<HistoryEntry> history = first->history(id, shown.id);
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].field, QStringLiteral("period"));
    EXPECT_EQ(history[0].part, 1);
    EXPECT_EQ(history[0].oldValue, seenByFirst.schedule.row(ref).part(1).period);
    // The transfer basis given in the same save is also kept with the period's entry, so the
    // reason can be read beside the change.
    EXPECT_EQ(history[0].basis, QStringLiteral("Заявление от 01.06.2027"));
    EXPECT_EQ(history[1].field, QStringLiteral("transfer_basis"));
    EXPECT_EQ(history[2].field, QStringLiteral("job_position"));
    EXPECT_EQ(history[2].newValue, QStringLiteral("Ведущий инженер"));
    for (const HistoryEntry &entry : history) {
        EXPECT_EQ(entry.employee, moved.fullName);
        EXPECT_EQ(entry.row, moved.sourceRow);
        EXPECT_EQ(entry.worksheet, seenByFirst.schedule.worksheets[0].name);
        EXPECT_FALSE(entry.who.isEmpty());
        EXPECT_TRUE(QDateTime::fromString(entry.when, Qt::ISODate).isValid()) << entry.when.toStdString();
        EXPECT_TRUE(entry.when.endsWith(QLatin1Char('Z')));
    }
}

TEST_P(ConcurrentSaves, TwentyClientsSavingDifferentEmployeesAtOnceKeepEveryChange)
{
    constexpr int Clients = 20;
    constexpr int SavesEach = 3;
    qint64 id = 0;
    std::vector<RowRef> refs;
    Schedule initial;
    {
        auto store = openStore();
        id = importSample(*store, Name);
        initial = store->open(Name).schedule;
        initial.forEachRow([&](RowRef ref, const ScheduleRow &row) {
            // Takes the first twenty rows that hold an employee, one for each client, so no two
            // clients ever save the same row and any conflict would be a failure.
            if (row.holdsEmployee() && refs.size() < size_t(Clients))
                refs.push_back(ref);
        });
    }
    ASSERT_EQ(refs.size(), size_t(Clients));
    std::atomic<int> ready{0};
    // Each thread writes only to its own element, and the vector keeps its size while they run, so
    // no lock is needed; the main thread reads it after the joins.
    std::vector<std::string> failures(Clients);
    std::vector<std::thread> clients;
    for (int c = 0; c < Clients; ++c) {
        // The client's number is captured by value because the loop goes on changing c while the
        // threads run.
        clients.emplace_back([&, c] {
            try {
                // Each client is a connection of its own, as each window is.
                ScheduleStore store(address());
                StoredSchedule stored = store.open(Name);
                // Counted after the schedule is read, so no client starts saving until all twenty
                // hold the state from before the first save; their saves then overlap.
                ++ready;
                while (ready < Clients)
                    std::this_thread::yield();
                RowStamp stamp = stored.stamp(refs[size_t(c)]);
                ScheduleRow row = stored.schedule.row(refs[size_t(c)]);
                for (int s = 1; s <= SavesEach; ++s) {
                    // Gives every save a value of its own: client 3 writes 131, 132 and 133,
                    // client 4 begins at 141. A lost or misplaced change therefore shows in the
                    // number.
                    row.part(2).days = QString::number(100 + c * 10 + s);
                    // The returned stamp replaces the old one; without that, the client's second
                    // save would conflict with its own first.
                    stamp = store.saveRow(id, stamp, row);
                }
            } catch (const std::exception &error) {
                // An exception that left the thread's function would end the whole process, so its
                // text is kept and checked after the join.
                failures[size_t(c)] = error.what();
            }
        });
    }
    for (std::thread &client : clients)
        client.join();
    for (int c = 0; c < Clients; ++c)
        EXPECT_EQ(failures[size_t(c)], "") << "client " << c;

    auto store = openStore();
    const StoredSchedule stored = store->open(Name);
    for (int c = 0; c < Clients; ++c) {
        EXPECT_EQ(stored.schedule.row(refs[size_t(c)]).part(2).days, QString::number(100 + c * 10 + SavesEach)) << c;
        EXPECT_EQ(stored.stamp(refs[size_t(c)]).version, 1 + SavesEach) << c;
    }
    // The import, and every save's line in order for each employee.
    const std::vector<HistoryEntry> history = store->history(id);
    // One entry for the import and 20 * 3 for the saves, 61 in all: each save changes a single
    // field.
    ASSERT_EQ(history.size(), size_t(1 + Clients * SavesEach));
    for (int c = 0; c < Clients; ++c) {
        const std::vector<HistoryEntry> own = store->history(id, stored.stamp(refs[size_t(c)]).id);
        ASSERT_EQ(own.size(), size_t(SavesEach)) << c;
        for (int s = 1; s <= SavesEach; ++s) {
            // Each entry's old value must be the new value of the one before. For client 0 the
            // chain runs from the imported days to 101, 102 and 103.
            const QString was =
                s == 1 ? initial.row(refs[size_t(c)]).part(2).days : QString::number(100 + c * 10 + s - 1);
            EXPECT_EQ(own[size_t(s - 1)].oldValue, was);
            EXPECT_EQ(own[size_t(s - 1)].newValue, QString::number(100 + c * 10 + s));
        }
    }
    // The schedule's revision starts at 1 with the import and rises by one with each save,
    // whichever row it concerns, so it ends at 61.
    EXPECT_EQ(stored.revision, 1 + Clients * SavesEach);
}

TEST_P(ConcurrentSaves, AClientKilledInsideItsTransactionLeavesNothingHalfWritten)
{
    auto store = openStore();
    const qint64 id = importSample(*store, Name);
    const StoredSchedule before = store->open(Name);

    QProcess client;
    // The client is this same test program, started with a switch that makes it hold a transaction
    // open on the schedule.
    client.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold-transaction"), addressText(Name)});
    ASSERT_TRUE(client.waitForStarted(10000));
    QByteArray said;
    // Output may come in pieces, so it is gathered until the word is complete. The loop also ends
    // when a wait times out or the client exits, and the assertion below tells the cases apart.
    while (!said.contains("halfway") && client.waitForReadyRead(30000))
        said += client.readAllStandardOutput();
    ASSERT_TRUE(said.contains("halfway")) << client.readAllStandardError().toStdString();
    client.kill(); // SIGKILL: no handler, no rollback of its own
    ASSERT_TRUE(client.waitForFinished(10000));

    // What a colleague's window sees, and what the next save finds: the schedule as it was.
    const StoredSchedule after = store->open(Name);
    EXPECT_EQ(after.schedule, before.schedule);
    EXPECT_EQ(after.stamps, before.stamps);
    EXPECT_EQ(after.revision, before.revision);
    EXPECT_EQ(store->history(id).size(), 1u);
    ScheduleRow row = before.schedule.row({0, 0});
    row.mark = QStringLiteral("W");
    // The stamp read before the kill is still good, and the save goes through, so nothing held by
    // the dead client stands in its way.
    EXPECT_EQ(store->saveRow(id, before.stamp({0, 0}), row).version, 2);
}

TEST_P(ConcurrentSaves, ASaveOfManyRowsIsRefusedWholeWhenOneOfThemChanged)
{
    auto store = openStore();
    const qint64 id = importSample(*store, Name);
    const StoredSchedule shown = store->open(Name);
    std::vector<RowEdit> recalculated;
    shown.schedule.forEachRow([&](RowRef ref, const ScheduleRow &row) {
        RowEdit edit{shown.stamp(ref), row};
        edit.row.mark = QStringLiteral("W");
        edit.row.setForm(LineForm::Fields24);
        recalculated.push_back(edit);
    });
    ASSERT_GT(recalculated.size(), 16u); // read as a whole schedule, not row by row

    auto colleague = openStore();
    ScheduleRow theirs = shown.schedule.row({1, 1});
    theirs.orderNumber = QStringLiteral("99");
    colleague->saveRow(id, shown.stamp({1, 1}), theirs);
    try {
        store->saveRows(id, recalculated);
        FAIL() << "saved over a colleague's change";
    } catch (const StoreConflict &conflict) {
        // Only the colleague's row is named as a conflict, yet none of the other rows may be
        // written: the expected schedule below is the one first shown plus the colleague's change.
        ASSERT_EQ(conflict.conflicts().size(), 1u);
        EXPECT_EQ(conflict.conflicts().front().stored, theirs);
    }
    Schedule expected = shown.schedule;
    expected.row({1, 1}) = theirs;
    EXPECT_EQ(store->open(Name).schedule, expected);

    // Read again, the recalculation and a year switch go through in one transaction.
    const StoredSchedule again = store->open(Name);
    // Each row is found again by its id and given its present stamp. The order number is copied
    // from the new reading too, or the recalculated row would put the old number back over the
    // colleague's 99.
    for (RowEdit &edit : recalculated) {
        const RowRef ref = again.find(edit.shown.id);
        edit.shown = again.stamp(ref);
        edit.row.orderNumber = again.schedule.row(ref).orderNumber;
    }
    const std::vector<RowStamp> stamps = store->saveRows(id, recalculated, QString(), 2028);
    ASSERT_EQ(stamps.size(), recalculated.size());
    const StoredSchedule saved = store->open(Name);
    EXPECT_EQ(saved.planningYear, 2028);
    // However many rows are saved, and the year with them, one call raises the revision by one,
    // while each changed row's own version also rises by one.
    EXPECT_EQ(saved.revision, again.revision + 1);
    saved.schedule.forEachRow([&](RowRef ref, const ScheduleRow &row) {
        EXPECT_EQ(row.mark, QStringLiteral("W"));
        EXPECT_EQ(row.form(), LineForm::Fields24);
        EXPECT_EQ(saved.stamp(ref).version, again.stamp(ref).version + 1);
    });
    EXPECT_EQ(store->history(id).back().field, QStringLiteral("planning_year"));
    // Saving the same again changes nothing and keeps the versions.
    std::vector<RowEdit> same;
    saved.schedule.forEachRow([&](RowRef ref, const ScheduleRow &row) { same.push_back({saved.stamp(ref), row}); });
    store->saveRows(id, same);
    EXPECT_EQ(store->revisionOf(id), saved.revision);
}

TEST_P(ConcurrentSaves, MovingAnEmployeeUpExchangesTwoRows)
{
    auto store = openStore();
    const qint64 id = importSample(*store, Name);
    const StoredSchedule shown = store->open(Name);
    const RowRef upper{0, 1}, lower{0, 2};
    // The employee moving up comes first, with the lower row's stamp and content; the one moving
    // down comes second.
    RowEdit first{shown.stamp(lower), shown.schedule.row(lower)};
    RowEdit second{shown.stamp(upper), shown.schedule.row(upper)};
    // The reordering renumbers the two rows and writes them in its own line form.
    std::swap(first.row.orderNumber, second.row.orderNumber);
    first.row.setForm(LineForm::Fields24);
    second.row.setForm(LineForm::Fields24);
    const auto [a, b] = store->moveRows(id, first, second);
    EXPECT_EQ(a.version, 2);
    EXPECT_EQ(b.version, 2);
    const StoredSchedule moved = store->open(Name);
    EXPECT_EQ(moved.schedule.row(upper), first.row);
    EXPECT_EQ(moved.schedule.row(lower), second.row);
    // A row's id goes with the employee, not with the place: the upper place now answers with the
    // id that stood in the lower.
    EXPECT_EQ(moved.stamp(upper).id, first.shown.id);
    const std::vector<HistoryEntry> history = store->history(id, first.shown.id);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].field, QStringLiteral("list_order"));
    // Places in the list count from 1 in the history, so index 2 is written as 3 and index 1 as 2.
    // The new line form leaves no entry of its own.
    EXPECT_EQ(history[0].oldValue, QStringLiteral("3"));
    EXPECT_EQ(history[0].newValue, QStringLiteral("2"));
    EXPECT_EQ(history[1].field, QStringLiteral("order_number"));
    // A move made against a stale version is a conflict, and rows of two worksheets do not move.
    EXPECT_THROW(store->moveRows(id, first, second), StoreConflict);
    // These stamps are fresh, so it is the two different worksheets that cause the refusal, not a
    // stale version.
    EXPECT_THROW(store->moveRows(id, {moved.stamp({0, 0}), moved.schedule.row({0, 0})},
                                 {moved.stamp({1, 0}), moved.schedule.row({1, 0})}),
                 StoreError);
    EXPECT_EQ(store->open(Name).schedule, moved.schedule);
}

// Tests written with TEST_P run only once their suite is instantiated with parameters; without
// this line none of the tests above would run.
INSTANTIATE_STORE_TEST(ConcurrentSaves);

} // namespace
