// What the subcommands share about the planning year: the "--year YEAR" option, the calendar
// documents on offer (built in and in the user's data folder), and the calendar built for a year.
#pragma once

#include "calendar/calendar_documents.h"
#include "cli/command_line.h"
#include "calendar/production_calendar.h"

#include <QString>
#include <QStringList>

namespace Cli {

// The built-in documents plus the user's folder, read once per run. The problems with the user's
// files are printed to standard error the first time.
const CalendarDocuments &calendarDocuments();

// A planning year as given on the command line; throws UsageError "'TEXT' is not a year; the years
// available are ..." when it is not a number.
int readYear(const QString &text);

// Checks that a planning year has a document; throws UsageError
// "unknown year N; the years available are 2013, 2014, ..." otherwise.
void requireYear(int year);

// Removes "--year YEAR" (or "--year=YEAR") from args and returns YEAR, checked with requireYear;
// CalendarDocuments::DefaultYear when the option is absent. Throws UsageError when YEAR is missing,
// not a number or has no document.
int takeYearOption(QStringList &args);

// The production calendar of a planning year, built from that year's document once per run and
// reused afterwards. Throws UsageError for a year without a document, CoreError when the document
// does not build.
const ProductionCalendar &calendarOfYear(int year);

// takeYearOption followed by calendarOfYear.
const ProductionCalendar &takeCalendar(QStringList &args);

} // namespace Cli
