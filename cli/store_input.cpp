#include "cli/store_input.h"

#include "cli/command_line.h"
#include "store/loaded_workbook.h"
#include "store/schedule_store.h"
#include "store/store_error.h"

#include <QCoreApplication>

namespace Cli {

bool isStoreArgument(const QString &argument)
{
    return StoreAddress::looksLikeStore(argument);
}

StoreAddress storeArgument(const QString &argument)
{
    StoreAddress address;
    try {
        address = StoreAddress::parse(argument);
    } catch (const StoreError &error) {
        throw UsageError(error.message());
    }
    if (address.schedule.isEmpty())
        throw UsageError(QCoreApplication::translate("Cli", "\"%1\" names no schedule: write STORE#NAME")
                             .arg(address.displayText()));
    return address;
}

LoadResult loadStoreArgument(const QString &argument)
{
    const StoreAddress address = storeArgument(argument);
    ScheduleStore store(address);
    const StoredSchedule stored = store.open(address.schedule);
    LoadResult result = loadResultOf(stored, store.templateOf(stored.id));
    if (!address.isPostgres())
        result.sourcePath = address.sqlitePath;
    return result;
}

Schedule storeSchedule(const QString &argument)
{
    const StoreAddress address = storeArgument(argument);
    ScheduleStore store(address);
    return store.open(address.schedule).schedule;
}

} // namespace Cli
