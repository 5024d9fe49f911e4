// `otpusk calendar [YEAR]` and `otpusk period [--year YEAR] START DAYS`.
#include "cli/year_option.h"
#include "cli/command_line.h"
#include "calendar/period_computation.h"
#include "records/text_conversions.h"

#include <QCoreApplication>

namespace Cli {

int runCalendar(const QStringList &arguments)
{
    QStringList args = arguments;
    const qsizetype given = args.size();
    int year = takeYearOption(args);
    const bool yearOptionGiven = args.size() != given;
    if (args.size() > 1 || (args.size() == 1 && yearOptionGiven))
        throw UsageError(QStringLiteral("usage: otpusk calendar [YEAR]"));
    if (args.size() == 1)
        year = readYear(args.at(0));
    const ProductionCalendar &calendar = calendarOfYear(year);
    for (int day = 1; day <= ProductionCalendar::DayCount; ++day)
        printLine(
            QStringLiteral("%1\t%2\t%3").arg(day).arg(formatDate(calendar.dateOf(day))).arg(calendar.dayKinds[day]));
    return Ok;
}

int runPeriod(const QStringList &arguments)
{
    QStringList args = arguments;
    const int year = takeYearOption(args);
    if (args.size() != 2)
        throw UsageError(QStringLiteral("usage: otpusk period [--year YEAR] START DAYS"));
    const QDate start = parseDate(args.at(0));
    const int days = parseInteger(args.at(1));

    PeriodComputation computation(calendarOfYear(year));
    computation.workingCopy.part(1).days = args.at(1);
    computation.currentPeriod = 1;
    if (start < computation.calendar().calendarStart) {
        printError(QCoreApplication::translate("Cli", "%1 is before the calendar of the year %2, which starts on %3")
                       .arg(formatDate(start))
                       .arg(year)
                       .arg(formatDate(computation.calendar().calendarStart)));
        return Failed;
    }
    if (!computation.startCurrentPeriodOn(start)) {
        printError(QCoreApplication::translate("Cli", "No end within the calendar for %1 days from %2")
                       .arg(days)
                       .arg(formatDate(start)));
        return Failed;
    }
    printLine(computation.workingCopy.part(1).period);
    return Ok;
}

} // namespace Cli
