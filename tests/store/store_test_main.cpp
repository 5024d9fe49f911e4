// The store's tests, and the client they kill inside a transaction: started as
// `store_tests --hold-transaction STORE#NAME`, it saves every row of the schedule in one
// transaction, says "halfway" when half of them are written, and waits there to be killed.
#include "store/schedule_store.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

int holdTransaction(const QString &addressText)
{
    const StoreAddress address = StoreAddress::parse(addressText);
    ScheduleStore store(address);
    const StoredSchedule stored = store.open(address.schedule);
    std::vector<RowEdit> edits;
    stored.schedule.forEachRow([&](RowRef ref, const ScheduleRow &row) {
        RowEdit edit{stored.stamp(ref), row};
        edit.row.fullName += QStringLiteral(" (half-written)");
        edits.push_back(std::move(edit));
    });
    store.saveRows(stored.id, edits, QString(), std::nullopt, [](qsizetype done, qsizetype total) {
        if (done != total / 2)
            return;
        std::fputs("halfway\n", stdout);
        std::fflush(stdout);
        for (;;)
            ::pause();
    });
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--hold-transaction") == 0)
        return holdTransaction(QString::fromLocal8Bit(argv[2]));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
