// `otpusk notices FILE OUT.pdf --from dd.mm.yyyy --to dd.mm.yyyy [--year YEAR] [--org TEXT]
// [--number TEXT] [--force]`: a notice for every vacation announced to start in the span, each
// naming the schedule of its own worksheet (TEXT its number where the worksheet's heading names
// none); refused while a line it prints has a finding that makes it wrong, unless --force.
// `otpusk notices FILE --register OUT.pdf` and `--register-tsv OUT|-`: the register of notices,
// brought up to the schedule, as PDF with the employees' signature and date columns, or as TSV.
#include "cli/command_line.h"
#include "cli/documents/document_commands.h"
#include "cli/documents/document_options.h"
#include "cli/documents/terminal_progress.h"
#include "cli/year_option.h"

#include "check/notice_register.h"
#include "check/notice_register_sheet.h"
#include "check/notice_register_tsv.h"
#include "documents/notice_document.h"
#include "documents/register_document.h"
#include "import/atomic_file.h"
#include "documents/pdf_export.h"
#include "records/text_conversions.h"

#include <QCoreApplication>
#include <utility>

namespace Cli {

int runNotices(const QStringList &arguments)
{
    const QString usage = QStringLiteral(
        "usage: otpusk notices FILE OUT.pdf --from dd.mm.yyyy --to dd.mm.yyyy [--year YEAR] [--org TEXT] "
        "[--number TEXT] [--force]\n"
        "       otpusk notices FILE --register OUT.pdf | --register-tsv OUT|- [--year YEAR] [--org TEXT]");
    QStringList args = arguments;
    const bool yearGiven = hasOption(args, QStringLiteral("--year"));
    const int year = takeYearOption(args);
    const QString organisation = takeValueOption(args, QStringLiteral("--org"), usage);
    const QString number = takeValueOption(args, QStringLiteral("--number"), usage);
    const QDate from = takeDateOption(args, QStringLiteral("--from"), usage);
    const QDate to = takeDateOption(args, QStringLiteral("--to"), usage);
    const QString registerPdf = takeValueOption(args, QStringLiteral("--register"), usage);
    const QString registerTsv = takeValueOption(args, QStringLiteral("--register-tsv"), usage);
    const bool force = takeFlag(args, QStringLiteral("--force"));
    requireNoOtherOption(args, usage);
    const bool ofRegister = !registerPdf.isNull() || !registerTsv.isNull();
    if (ofRegister) {
        if (args.size() != 1 || from.isValid() || to.isValid() || (!registerPdf.isNull() && !registerTsv.isNull()))
            throw UsageError(usage);
    } else if (args.size() != 2 || !from.isValid() || !to.isValid()) {
        throw UsageError(usage);
    }
    if (!ofRegister && to < from)
        throw UsageError(
            QCoreApplication::translate("Cli", "--to %1 is before --from %2").arg(formatDate(to), formatDate(from)));
    const ProductionCalendar &calendar = calendarOfYear(year);
    const QDate today = QDate::currentDate();

    if (ofRegister) {
        const LoadedSchedule schedule = loadSchedule(args.at(0), year, yearGiven, organisation);
        const NoticeRegister reg = reconciledRegisterOf(schedule.schedule, WorkingDays(calendar));
        if (!registerPdf.isNull()) {
            requireNoWorkbookAt(registerPdf, schedule);
            TerminalProgress progress(QStringLiteral("notices"));
            writeRegisterPdf(registerPdf, registerDocumentOf(reg, schedule.header.organisation, today),
                             progress.callback());
            return Ok;
        }
        const QString tsv = noticeRegisterTsv(reg, today);
        if (registerTsv == QLatin1String("-")) {
            for (const QString &line : tsv.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                printLine(line);
            return Ok;
        }
        requireNoWorkbookAt(registerTsv, schedule);
        writeFileAtomically(registerTsv, tsv.toUtf8());
        return Ok;
    }

    NoticeSelection selection(from, to, today, calendar);
    LoadedVacations loaded =
        loadVacations(args.at(0), args.at(1), QStringLiteral("notices"), force, calendar, year, yearGiven, organisation,
                      from, to, [&selection](VacationEntry &&vacation) { selection.add(std::move(vacation)); });
    NoticeDocument document;
    document.header = loaded.header;
    document.schedules = scheduleCitations(loaded.texts, loaded.sheetIndices, number);
    loaded.texts = {};
    document.notices = selection.takeNotices();
    TerminalProgress progress(QStringLiteral("notices"));
    writeNoticesPdf(args.at(1), document, progress.callback());
    return Ok;
}

} // namespace Cli
