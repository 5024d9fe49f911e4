// `otpusk notices FILE OUT.pdf --from dd.mm.yyyy --to dd.mm.yyyy [--year YEAR] [--org TEXT]
// [--number TEXT]`: a notice for every vacation starting in the span, each naming the schedule of
// its own worksheet (TEXT its number where the worksheet's heading names none).
#include "cli/command_line.h"
#include "cli/documents/document_commands.h"
#include "cli/documents/document_options.h"
#include "cli/documents/terminal_progress.h"
#include "cli/year_option.h"

#include "documents/notice_document.h"
#include "documents/pdf_export.h"
#include "records/text_conversions.h"

#include <QCoreApplication>
#include <utility>

namespace Cli {

int runNotices(const QStringList &arguments)
{
    const QString usage = QStringLiteral(
        "usage: otpusk notices FILE OUT.pdf --from dd.mm.yyyy --to dd.mm.yyyy [--year YEAR] [--org TEXT] "
        "[--number TEXT]");
    QStringList args = arguments;
    const bool yearGiven = hasOption(args, QStringLiteral("--year"));
    const int year = takeYearOption(args);
    const QString organisation = takeValueOption(args, QStringLiteral("--org"), usage);
    const QString number = takeValueOption(args, QStringLiteral("--number"), usage);
    const QDate from = takeDateOption(args, QStringLiteral("--from"), usage);
    const QDate to = takeDateOption(args, QStringLiteral("--to"), usage);
    requireNoOtherOption(args, usage);
    if (args.size() != 2 || !from.isValid() || !to.isValid())
        throw UsageError(usage);
    if (to < from)
        throw UsageError(QCoreApplication::translate("Cli", "--to %1 is before --from %2").arg(formatDate(to), formatDate(from)));
    const ProductionCalendar &calendar = calendarOfYear(year);

    LoadedSchedule schedule = loadSchedule(args.at(0), year, yearGiven, organisation);
    requireNoWorkbookAt(args.at(1), schedule);
    NoticeDocument document;
    document.header = schedule.header;
    document.schedules = scheduleCitations(schedule.texts, sheetIndicesOf(schedule.schedule), number);
    QList<VacationEntry> vacations = collectVacations(schedule.schedule, calendar);
    // A large company's rows and texts are not needed once its vacations are collected.
    schedule = {};
    document.notices = selectNotices(std::move(vacations), from, to, QDate::currentDate(), calendar);
    TerminalProgress progress(QStringLiteral("notices"));
    writeNoticesPdf(args.at(1), document, progress.callback());
    return Ok;
}

} // namespace Cli
