// `otpusk records [--year YEAR] FILE` and `otpusk recalc [--year YEAR] FILE|-`: the record list as a load
// leaves it, and after recalculating all records.
#include "cli/year_option.h"
#include "cli/workbook_input.h"
#include "cli/command_line.h"
#include "records/core_error.h"
#include "calendar/recalculate_all.h"
#include "records/record_line.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstdio>

namespace Cli {

namespace {

// A schedule may run to a hundred thousand lines: they are converted and written in one block.
void printRecords(const QStringList &records)
{
    qsizetype length = 0;
    for (const QString &line : records)
        length += line.size() + 1;
    QString text;
    text.reserve(length);
    for (const QString &line : records) {
        text += line;
        text += QLatin1Char('\n');
    }
    const QByteArray bytes = text.toUtf8();
    text.clear();
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size())
        || std::fflush(stdout) != 0)
        throwOutputFailure(errno != 0 ? errno : EIO);
}

} // namespace

int runRecords(const QStringList &arguments)
{
    // The year is checked like everywhere else, though loading computes nothing with it.
    QStringList args = arguments;
    takeYearOption(args);
    if (args.size() != 1 || args.at(0) == QLatin1String("-"))
        throw UsageError(QStringLiteral("usage: otpusk records [--year YEAR] FILE"));
    printRecords(loadWorkbookArgument(args.at(0)).records);
    return Ok;
}

int runRecalc(const QStringList &arguments)
{
    QStringList args = arguments;
    const ProductionCalendar &calendar = takeCalendar(args);
    if (args.size() != 1)
        throw UsageError(QStringLiteral("usage: otpusk recalc [--year YEAR] FILE|-"));
    Schedule schedule = RecordLine::scheduleOf(recordLinesOf(args.at(0)));
    recalculateNamingFailure(schedule, calendar, args.at(0));
    printRecords(RecordLine::linesOf(schedule));
    return Ok;
}

} // namespace Cli
