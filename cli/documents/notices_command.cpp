// `otpusk notices FILE OUT.pdf --from dd.mm.yyyy --to dd.mm.yyyy [--year YEAR] [--org TEXT]`: a
// notice for every vacation starting in the span.
#include "cli/command_line.h"
#include "cli/documents/document_commands.h"
#include "cli/documents/document_options.h"
#include "cli/year_option.h"

#include "documents/notice_document.h"
#include "documents/pdf_export.h"
#include "records/text_conversions.h"

namespace Cli {

int runNotices(const QStringList &arguments)
{
    const QString usage = QStringLiteral(
        "usage: otpusk notices FILE OUT.pdf --from dd.mm.yyyy --to dd.mm.yyyy [--year YEAR] [--org TEXT]");
    QStringList args = arguments;
    const bool yearGiven = hasOption(args, QStringLiteral("--year"));
    const int year = takeYearOption(args);
    const QString organisation = takeValueOption(args, QStringLiteral("--org"), usage);
    const QDate from = takeDateOption(args, QStringLiteral("--from"), usage);
    const QDate to = takeDateOption(args, QStringLiteral("--to"), usage);
    requireNoOtherOption(args, usage);
    if (args.size() != 2 || !from.isValid() || !to.isValid())
        throw UsageError(usage);
    if (to < from)
        throw UsageError(QStringLiteral("--to %1 is before --from %2").arg(formatDate(to), formatDate(from)));
    const ProductionCalendar &calendar = calendarOfYear(year);

    const LoadedSchedule schedule = loadSchedule(args.at(0), year, yearGiven, organisation);
    requireNoWorkbookAt(args.at(1), schedule);
    NoticeDocument document;
    document.header = schedule.header;
    document.notices = selectNotices(collectVacations(schedule.schedule, calendar), from, to,
                                     QDate::currentDate(), calendar);
    writeNoticesPdf(args.at(1), document);
    return Ok;
}

} // namespace Cli
