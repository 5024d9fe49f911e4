// `otpusk calendar [YEAR]` and `otpusk period [--year YEAR] START DAYS`.
#include "cli_options.h"
#include "command_line.h"
#include "period_computation.h"
#include "record_fields.h"
#include "text_conversions.h"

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
        printLine(QStringLiteral("%1\t%2\t%3")
                      .arg(day)
                      .arg(DateToStr(calendar.dateOf(day)))
                      .arg(calendar.DayKinds[day]));
    return Ok;
}

int runPeriod(const QStringList &arguments)
{
    QStringList args = arguments;
    const int year = takeYearOption(args);
    if (args.size() != 2)
        throw UsageError(QStringLiteral("usage: otpusk period [--year YEAR] START DAYS"));
    const QDate start = StrToDate(args.at(0));
    const int days = StrToInt(args.at(1));

    PeriodComputation computation(calendarOfYear(year));
    computation.CurRec = SplitRec(QString(Field::LastField - 1, RecordSeparator));
    computation.CurRec.setField(Field::days(1), args.at(1));
    computation.CurPeriod = 1;
    if (start < computation.calendar().CalStart) {
        printError(QStringLiteral("%1 is before the calendar of the year %2, which starts on %3")
                       .arg(DateToStr(start))
                       .arg(year)
                       .arg(DateToStr(computation.calendar().CalStart)));
        return Failed;
    }
    if (!computation.startCurrentPeriodOn(start)) {
        printError(QStringLiteral("No end within the calendar for %1 days from %2").arg(days).arg(DateToStr(start)));
        return Failed;
    }
    printLine(computation.CurRec.field(Field::period(1)));
    return Ok;
}

} // namespace Cli
