// The other windows on a schedule hear of a colleague's save (PostgreSQL's notification, SQLite's
// data version) and read back just what changed.
#include "store_fixture.h"

#include "store/schedule_watcher.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

using Watcher = StoreTest;

// The watcher is given the store's address and not the connection, then starts from the revision
// the window shows. The handlers run while an event loop does, so the test spins one wherever it
// waits.
TEST_P(Watcher, AColleaguesSaveIsHeardAndReadBackAlone)
{
    const QString name = QStringLiteral("График 2027");
    auto mine = openStore();
    const qint64 id = importSample(*mine, name);
    const StoredSchedule shown = mine->open(name);
    ScheduleWatcher watcher(address(), id, shown.revision);
    qint64 heard = 0;
    QObject::connect(&watcher, &ScheduleWatcher::changed, [&](qint64 revision) { heard = revision; });
    QString failure;
    QObject::connect(&watcher, &ScheduleWatcher::failed, [&](const QString &message) { failure = message; });
    // Nothing is told while nothing changes.
    QEventLoop idle;
    // For 600 ms the loop runs with nothing saved; a watcher that reported its starting revision
    // as news would be caught here.
    QTimer::singleShot(600, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_EQ(heard, 0);

    auto colleague = openStore();
    const RowRef ref{2, 1};
    ScheduleRow row = shown.schedule.row(ref);
    row.part(2).kind = QStringLiteral("Дополн");
    const RowStamp saved = colleague->saveRow(id, shown.stamp(ref), row);

    QEventLoop wait;
    QObject::connect(&watcher, &ScheduleWatcher::changed, &wait, &QEventLoop::quit);
    // The timer ends the wait after ten seconds, so a change that is not heard fails the test
    // instead of hanging it.
    QTimer::singleShot(10000, &wait, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    if (heard == 0)
        wait.exec();
    // One save raises the revision by one.
    EXPECT_EQ(heard, shown.revision + 1) << failure.toStdString();
    RecordProperty("heard_after_ms", int(clock.elapsed()));

    const ScheduleChanges changes = mine->changesSince(id, shown.revision);
    EXPECT_FALSE(changes.reloadNeeded);
    EXPECT_EQ(changes.revision, heard);
    ASSERT_EQ(changes.rows.size(), 1u);
    EXPECT_EQ(changes.rows[0].stamp, saved);
    EXPECT_EQ(changes.rows[0].row, row);
    // The row was {2, 1}, hence the id of worksheet 2 and the list order 1.
    EXPECT_EQ(changes.rows[0].worksheetId, shown.worksheetIds[2]);
    EXPECT_EQ(changes.rows[0].listOrder, 1);
    EXPECT_TRUE(mine->changesSince(id, heard).rows.empty());
}

INSTANTIATE_STORE_TEST(Watcher);

} // namespace
