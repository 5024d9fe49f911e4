// `otpusk records [--year YEAR] FILE` and `otpusk recalc [--year YEAR] FILE|-`: the record list as a load
// leaves it, and after recalculating all records.
#include "cli_options.h"
#include "cli_workbook.h"
#include "command_line.h"
#include "core_error.h"
#include "recalc_all.h"

#include <QFile>

#include <cstdio>

namespace Cli {

namespace {

QStringList standardInputLines()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        throw CoreError(QStringLiteral("Cannot read standard input"));
    QString text = QString::fromUtf8(in.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The newline that ends the last line does not start another one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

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
    QStringList records = args.at(0) == QLatin1String("-") ? standardInputLines() : loadWorkbook(args.at(0)).records;
    RecalcScratch scratch;
    CalkDoc(records, calendar, scratch);
    printRecords(records);
    return Ok;
}

} // namespace Cli
