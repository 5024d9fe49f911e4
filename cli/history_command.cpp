// `otpusk history STORE#NAME`: the schedule's history as TSV, oldest first, under a header line:
// when (ISO 8601, UTC), who, worksheet, row, employee, part, field, old, new, basis.
#include "cli/command_line.h"
#include "cli/store_input.h"
#include "records/text_conversions.h"
#include "store/schedule_store.h"

namespace Cli {

int runHistory(const QStringList &arguments)
{
    if (arguments.size() != 1 || !isStoreArgument(arguments.at(0)))
        throw UsageError(QStringLiteral("usage: otpusk history STORE#NAME"));
    const StoreAddress address = storeArgument(arguments.at(0));
    ScheduleStore store(address);
    const qint64 schedule = store.scheduleId(address.schedule);
    printLine(QStringLiteral("when\twho\tworksheet\trow\temployee\tpart\tfield\told\tnew\tbasis"));
    for (const HistoryEntry &entry : store.history(schedule)) {
        const QStringList fields{entry.when,  entry.who,      entry.worksheet,
                                 entry.row,   entry.employee, entry.part > 0 ? QString::number(entry.part) : QString(),
                                 entry.field, entry.oldValue, entry.newValue,
                                 entry.basis};
        QStringList line;
        for (const QString &field : fields)
            line.append(tsvField(field));
        printLine(line.join(QLatin1Char('\t')));
    }
    return Ok;
}

} // namespace Cli
