// `otpusk export STORE#NAME OUT`: the stored schedule written into a copy of the workbook it was
// imported from, as the save button writes a loaded one.
#include "cli/command_line.h"
#include "cli/store_input.h"
#include "store/schedule_store.h"
#include "store/store_export.h"

namespace Cli {

int runExport(const QStringList &arguments)
{
    const QString usage = QStringLiteral("usage: otpusk export STORE#NAME OUT");
    if (arguments.size() != 2 || !isStoreArgument(arguments.at(0)) || arguments.at(1).startsWith(QLatin1String("--")))
        throw UsageError(usage);
    const StoreAddress address = storeArgument(arguments.at(0));
    ScheduleStore store(address);
    const StoredSchedule stored = store.open(address.schedule);
    // The store's own file, and its journal, are never the target.
    QStringList protectedFiles;
    if (!address.isPostgres())
        protectedFiles << address.sqlitePath << address.sqlitePath + QStringLiteral("-wal")
                       << address.sqlitePath + QStringLiteral("-shm");
    exportWorkbook(arguments.at(1), protectedFiles, stored, store.templateOf(stored.id));
    return Ok;
}

} // namespace Cli
