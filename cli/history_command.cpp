// `otpusk history STORE#NAME`: the schedule's history as TSV, oldest first, under a header line:
// when (ISO 8601, UTC), who, worksheet, row, employee, part, field, old, new, basis.
#include "cli/command_line.h"
#include "cli/store_input.h"
#include "store/schedule_store.h"

namespace Cli {

namespace {

// One change a line: a tab, a line break or a NUL inside a text must not cut it.
QString escaped(QString text)
{
    text.replace(QChar(u'\\'), QStringLiteral("\\\\"));
    text.replace(QChar(u'\t'), QStringLiteral("\\t"));
    text.replace(QChar(u'\n'), QStringLiteral("\\n"));
    text.replace(QChar(u'\r'), QStringLiteral("\\r"));
    text.replace(QChar(u'\0'), QStringLiteral("\\0"));
    return text;
}

} // namespace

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
            line.append(escaped(field));
        printLine(line.join(QLatin1Char('\t')));
    }
    return Ok;
}

} // namespace Cli
