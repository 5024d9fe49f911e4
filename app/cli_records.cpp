// `otpusk records [--year YEAR] FILE` and `otpusk recalc [--year YEAR] FILE|-`: the record list as a load
// leaves it, and after recalculating all records.
#include "cli_options.h"
#include "cli_workbook.h"
#include "command_line.h"
#include "core_error.h"
#include "recalc_all.h"

namespace Cli {

namespace {

void printRecords(const QStringList &records)
{
    for (const QString &line : records)
        printLine(line);
}

} // namespace

int runRecords(const QStringList &arguments)
{
    // The year is checked like everywhere else, though loading computes nothing with it.
    QStringList args = arguments;
    takeYearOption(args);
    if (args.size() != 1 || args.at(0) == QLatin1String("-"))
        throw UsageError(QStringLiteral("usage: otpusk records [--year YEAR] FILE"));
    printRecords(loadWorkbook(args.at(0)).records);
    return Ok;
}

int runRecalc(const QStringList &arguments)
{
    QStringList args = arguments;
    const ProductionCalendar &calendar = takeCalendar(args);
    if (args.size() != 1)
        throw UsageError(QStringLiteral("usage: otpusk recalc [--year YEAR] FILE|-"));
    QStringList records = recordLinesOf(args.at(0));
    RecalcScratch scratch;
    CalkDoc(records, calendar, scratch);
    printRecords(records);
    return Ok;
}

} // namespace Cli
