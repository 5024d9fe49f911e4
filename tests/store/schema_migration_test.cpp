// The store's tables through their versions: a store written at version 1 is brought up to this
// program's with its schedules, a store of a later program is refused, and programs opening a new
// store at once make its tables once.
#include "store_fixture.h"

#include "store/schema.h"
#include "store/store_connection.h"
#include "store/store_error.h"

#include <QSqlError>
#include <QSqlQuery>

#include <thread>

namespace {

using SchemaMigration = StoreTest;

// ASSERT_TRUE returns from this function alone: a statement that fails is recorded, but the
// calling test goes on to its next line.
void run(StoreConnection &connection, const QString &sql)
{
    QSqlQuery query(connection.database());
    ASSERT_TRUE(query.exec(sql)) << sql.toStdString() << ": " << query.lastError().text().toStdString();
}

// The tables are made at version 1 and filled by plain SQL, because the store's own import would
// write by the current version. Opening the store afterwards has to do the rest.
TEST_P(SchemaMigration, AStoreOfTheFirstVersionIsBroughtUpWithItsSchedules)
{
    {
        StoreOptions options;
        options.create = true;
        StoreConnection connection(address(), options);
        // Migration stops at the version asked for. The connection is closed with the block,
        // before the store is opened anew.
        StoreSchema::migrate(connection, 1);
        EXPECT_EQ(StoreSchema::versionOf(connection), 1);
        // A schedule as version 1 wrote it: parts of three fields.
        run(connection,
            QStringLiteral("INSERT INTO schedules (name, planning_year, revision) VALUES ('old', 2013, 1)"));
        // The tables are new, so the first schedule, worksheet and row each get the id 1, which
        // the statements from here on refer to.
        run(connection,
            QStringLiteral(
                "INSERT INTO worksheets (schedule_id, sheet_order, sheet_index, name, row_count, has_header) "
                "VALUES (1, 0, '0', 'Цех', '6', 1)"));
        run(connection,
            QStringLiteral("INSERT INTO employee_rows (worksheet_id, list_order, sheet_index, source_row, mark, "
                           "order_number, job_position, full_name, personnel_number, line_count, spare, line_form) "
                           "VALUES (1, 0, '0', '5', 'x', '1', 'Токарь', 'Иванов И.И.', '17', '2', '', 0)"));
        run(connection, QStringLiteral("INSERT INTO vacation_parts (row_id, part, days, period, kind) "
                                       "VALUES (1, 1, '28', '01.07.2013-28.07.2013', 'Основной')"));
        run(connection,
            QStringLiteral("INSERT INTO history (schedule_id, changed_by, field) VALUES (1, 'kadry', 'imported')"));
    }
    auto store = openStore();
    EXPECT_EQ(StoreSchema::versionOf(store->connection()), StoreSchema::CurrentVersion);
    const StoredSchedule stored = store->open(QStringLiteral("old"));
    ASSERT_EQ(stored.schedule.rowCount(), 1);
    const ScheduleRow &row = stored.schedule.row({0, 0});
    EXPECT_EQ(row.fullName, QStringLiteral("Иванов И.И."));
    EXPECT_EQ(row.part(1).period, QStringLiteral("01.07.2013-28.07.2013"));
    EXPECT_EQ(row.part(1).kind, QStringLiteral("Основной"));
    // A column added later reads as empty for a row written before it.
    EXPECT_TRUE(row.part(1).transferBasis.isEmpty());
    // The columns version 2 added take what the model now carries.
    ScheduleRow moved = row;
    moved.part(1).transferBasis = QStringLiteral("Приказ № 5");
    moved.part(1).expectedStart = QStringLiteral("01.08.2013");
    store->saveRow(stored.id, stored.stamp({0, 0}), moved);
    EXPECT_EQ(store->open(QStringLiteral("old")).schedule.row({0, 0}), moved);
    const std::vector<HistoryEntry> history = store->history(stored.id);
    // The old import entry is followed by one for each of the two fields changed. No basis was
    // given to the save, yet the entry carries one: the part's own transfer basis.
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].who, QStringLiteral("kadry"));
    EXPECT_EQ(history[1].field, QStringLiteral("transfer_basis"));
    EXPECT_EQ(history[1].basis, QStringLiteral("Приказ № 5"));
}

// The first store is closed at the end of the block, so the refusal comes from a fresh opening
// that reads version 99.
TEST_P(SchemaMigration, AStoreOfALaterProgramIsRefused)
{
    {
        auto store = openStore();
        run(store->connection(), QStringLiteral("UPDATE schema_version SET version = 99"));
    }
    try {
        openStore();
        FAIL() << "opened";
    } catch (const StoreError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("later version"))) << error.message().toStdString();
    }
}

TEST_P(SchemaMigration, ProgramsOpeningANewStoreAtOnceMakeItsTablesOnce)
{
    // Six threads stand for six programs. Each makes a store of its own, as Qt lets a database
    // connection be used only in the thread that created it.
    constexpr int Programs = 6;
    std::vector<std::string> failures(Programs);
    std::vector<std::thread> programs;
    for (int p = 0; p < Programs; ++p) {
        // The number p is captured by value, since the loop goes on changing it. Each thread
        // writes to its own slot of failures, so no lock is needed.
        programs.emplace_back([&, p] {
            try {
                StoreOptions options;
                options.create = true;
                ScheduleStore store(address(), options);
            } catch (const std::exception &error) {
                // An exception leaving a thread's function would end the whole test program, so
                // its text is kept and checked after the joining.
                failures[size_t(p)] = error.what();
            }
        });
    }
    // All threads are joined before the slots are read; a thread destroyed while still joinable
    // would also terminate the program.
    for (std::thread &program : programs)
        program.join();
    for (int p = 0; p < Programs; ++p)
        EXPECT_EQ(failures[size_t(p)], "") << p;
    auto store = openStore();
    QSqlQuery rows(store->connection().database());
    ASSERT_TRUE(rows.exec(QStringLiteral("SELECT count(*), max(version) FROM schema_version")));
    ASSERT_TRUE(rows.next());
    // The table holds a single row that carries the current version, not one row for each step. A
    // second program repeating the set-up would show as a second row.
    EXPECT_EQ(rows.value(0).toInt(), 1);
    EXPECT_EQ(rows.value(1).toInt(), StoreSchema::CurrentVersion);
}

INSTANTIATE_STORE_TEST(SchemaMigration);

} // namespace
