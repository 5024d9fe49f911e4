#include "cli/year_option.h"

#include "calendar/calendar_cache.h"
#include "cli/command_line.h"

#include <QCoreApplication>

namespace Cli {

const CalendarDocuments &calendarDocuments()
{
    static const CalendarDocuments documents = [] {
        CalendarDocuments found = CalendarDocuments::withUserFolder();
        for (const QString &problem : found.problems())
            printError(problem);
        return found;
    }();
    return documents;
}

int readYear(const QString &text)
{
    bool ok = false;
    const int year = text.toInt(&ok);
    if (!ok)
        throw UsageError(QCoreApplication::translate("Cli", "'%1' is not a year; the years available are %2")
                             .arg(text, calendarDocuments().yearList()));
    return year;
}

void requireYear(int year)
{
    if (!calendarDocuments().has(year))
        throw UsageError(QCoreApplication::translate("Cli", "unknown year %1; the years available are %2")
                             .arg(year)
                             .arg(calendarDocuments().yearList()));
}

int takeYearOption(QStringList &args)
{
    static const QString option = QStringLiteral("--year");
    static const QString optionWithValue = QStringLiteral("--year=");
    int year = CalendarDocuments::DefaultYear;
    for (qsizetype i = 0; i < args.size();) {
        if (args.at(i) == option) {
            if (i + 1 >= args.size())
                throw UsageError(QCoreApplication::translate("Cli", "--year needs a year; the years available are %1")
                                     .arg(calendarDocuments().yearList()));
            year = readYear(args.at(i + 1));
            args.remove(i, 2);
        } else if (args.at(i).startsWith(optionWithValue)) {
            year = readYear(args.at(i).mid(optionWithValue.size()));
            args.removeAt(i);
        } else {
            ++i;
        }
    }
    requireYear(year);
    return year;
}

const ProductionCalendar &calendarOfYear(int year)
{
    static CalendarCache cache;
    requireYear(year);
    return cache.calendarOf(calendarDocuments(), year);
}

const ProductionCalendar &takeCalendar(QStringList &args)
{
    return calendarOfYear(takeYearOption(args));
}

} // namespace Cli
