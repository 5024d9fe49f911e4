// A schedule store where the subcommands take a workbook: "sqlite:PATH#NAME" or
// "postgresql://...#NAME" in place of FILE, read into what a workbook's load gives.
#pragma once

#include "import/workbook_loader.h"
#include "store/store_address.h"

namespace Cli {

// Whether FILE is meant as a store's schedule.
bool isStoreArgument(const QString &argument);

// The address of an argument; throws UsageError for one that does not parse, or that names no
// schedule.
StoreAddress storeArgument(const QString &argument);

// The schedule as a load's result: its rows, its worksheets, and the workbook it was
// imported from (for the documents and a save); sourcePath is the SQLite file, which a save
// does not write over.
LoadResult loadStoreArgument(const QString &argument);
// Only the schedule, without its workbook (what records, recalc and check read): the template is
// not read.
Schedule storeSchedule(const QString &argument);

} // namespace Cli
