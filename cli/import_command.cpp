// `otpusk import [--year YEAR] [--replace] FILE STORE#NAME`: the workbook FILE, loaded as the window
// loads it, as the schedule NAME of the store, with FILE's bytes kept for the export; the planning
// year is kept with it.
#include "cli/command_line.h"
#include "cli/store_input.h"
#include "cli/workbook_input.h"
#include "cli/year_option.h"
#include "store/loaded_workbook.h"
#include "store/schedule_store.h"
#include "store/store_error.h"

#include <QCoreApplication>

namespace Cli {

int runImport(const QStringList &arguments)
{
    const QString usage = QStringLiteral("usage: otpusk import [--year YEAR] [--replace] FILE STORE#NAME");
    QStringList args = arguments;
    const int year = takeYearOption(args);
    const bool replace = args.removeAll(QStringLiteral("--replace")) > 0;
    for (const QString &arg : args) {
        if (arg.startsWith(QLatin1String("--")))
            throw UsageError(usage);
    }
    if (args.size() != 2 || isStoreArgument(args.at(0)) || !isStoreArgument(args.at(1)))
        throw UsageError(usage);
    const StoreAddress address = storeArgument(args.at(1));
    const LoadResult loaded = loadWorkbookArgument(args.at(0));
    StoreOptions options;
    options.create = true;
    ScheduleStore store(address, options);
    try {
        store.importWorkbook(address.schedule, importedWorkbookOf(loaded, year),
                             replace ? ImportMode::Replace : ImportMode::Refuse);
    } catch (const ScheduleExists &error) {
        throw CoreError(QCoreApplication::translate("Cli", "%1; --replace replaces it").arg(error.message()));
    }
    return Ok;
}

} // namespace Cli
