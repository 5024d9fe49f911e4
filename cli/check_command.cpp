// `otpusk check [--year YEAR] [--max-away N|P%] FILE|-`: the findings of the schedule's checks, one
// line `SHEET<TAB>ROW<TAB>CODE<TAB>TEXT` each, worksheet by worksheet and row by row.
#include "cli/year_option.h"
#include "cli/workbook_input.h"
#include "cli/command_line.h"
#include "check/schedule_check.h"
#include "documents/schedule_header.h"
#include "documents/workbook_texts.h"

#include <QCoreApplication>

namespace Cli {

namespace {

// Removes "--max-away LIMIT" (or "--max-away=LIMIT") from args; an unset limit when it is absent.
AwayLimit takeAwayLimitOption(QStringList &args)
{
    static const QString option = QStringLiteral("--max-away");
    static const QString optionWithValue = QStringLiteral("--max-away=");
    const auto read = [](const QString &text) {
        const std::optional<AwayLimit> limit = AwayLimit::parse(text);
        if (!limit || !limit->isSet())
            throw UsageError(QCoreApplication::translate(
                                 "Cli", "'%1' is not an away limit: give a number of employees or a percentage, "
                                        "such as 3 or 25%")
                                 .arg(text));
        return *limit;
    };
    AwayLimit limit;
    for (qsizetype i = 0; i < args.size();) {
        if (args.at(i) == option) {
            if (i + 1 >= args.size())
                throw UsageError(QCoreApplication::translate(
                    "Cli", "--max-away needs a number of employees or a percentage, such as 3 or 25%"));
            limit = read(args.at(i + 1));
            args.remove(i, 2);
        } else if (args.at(i).startsWith(optionWithValue)) {
            limit = read(args.at(i).mid(optionWithValue.size()));
            args.removeAt(i);
        } else {
            ++i;
        }
    }
    return limit;
}

// One finding a line: a tab or a line break inside a worksheet's name or a text must not cut it.
QString escaped(QString text)
{
    text.replace(QChar(u'\\'), QStringLiteral("\\\\"));
    text.replace(QChar(u'\t'), QStringLiteral("\\t"));
    text.replace(QChar(u'\n'), QStringLiteral("\\n"));
    text.replace(QChar(u'\r'), QStringLiteral("\\r"));
    return text;
}

// What each worksheet's heading says of its approval and drawing up.
QHash<int, SheetDates> sheetDatesOf(const WorkbookTexts &texts)
{
    QHash<int, SheetDates> dates;
    for (const auto &[index, sheet] : texts.sheets) {
        ScheduleHeader header;
        prefillHeader(header, sheet);
        dates.insert(index, SheetDates{header.approvalDate, drawnUpDateOf(sheet)});
    }
    return dates;
}

} // namespace

int runCheck(const QStringList &arguments)
{
    QStringList args = arguments;
    const ProductionCalendar &calendar = takeCalendar(args);
    CheckSettings settings;
    settings.awayLimit = takeAwayLimitOption(args);
    if (args.size() != 1)
        throw UsageError(QStringLiteral("usage: otpusk check [--year YEAR] [--max-away N|P%] FILE|-"));
    Schedule schedule;
    if (args.at(0) == QLatin1String("-")) {
        schedule = scheduleOf(args.at(0));
    } else {
        LoadResult loaded = loadWorkbookArgument(args.at(0));
        settings.sheetDates = sheetDatesOf(workbookTextsOf(loaded.source.bytes));
        schedule = std::move(loaded.schedule);
    }
    settings.today = QDate::currentDate();
    // The year before's calendar places the approval's 17 December and a vacation begun in December;
    // without one the weekdays and the fixed public holidays stand for it.
    const ProductionCalendar *previous = nullptr;
    try {
        previous = &calendarOfYear(calendar.calendarYear - 1);
    } catch (const std::exception &) {
    }
    ScheduleCheck check(calendar, settings, previous);
    for (const Finding &finding : check.scheduleFindings(schedule))
        printLine(QStringLiteral("%1\t%2\t%3\t%4")
                      .arg(escaped(finding.sheetName))
                      .arg(finding.row)
                      .arg(findingCodeName(finding.code), escaped(finding.text)));
    return Ok;
}

} // namespace Cli
