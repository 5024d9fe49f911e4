// `otpusk t7 FILE OUT.pdf [--year YEAR] [--org TEXT] [--okpo TEXT] [--number TEXT] [--date dd.mm.yyyy]
// [--force]`: the schedule of every worksheet in the unified form T-7, its header the first
// worksheet's; refused while a line it prints has a finding that makes it wrong, unless --force.
#include "cli/command_line.h"
#include "cli/documents/document_commands.h"
#include "cli/documents/document_options.h"
#include "cli/documents/terminal_progress.h"
#include "cli/year_option.h"

#include "documents/part_order.h"
#include "documents/pdf_export.h"
#include "documents/t7_document.h"

#include <utility>

namespace Cli {

int runT7(const QStringList &arguments)
{
    const QString usage = QStringLiteral(
        "usage: otpusk t7 FILE OUT.pdf [--year YEAR] [--org TEXT] [--okpo TEXT] [--number TEXT] [--date dd.mm.yyyy] "
        "[--force]");
    QStringList args = arguments;
    const bool force = takeFlag(args, QStringLiteral("--force"));
    const bool yearGiven = hasOption(args, QStringLiteral("--year"));
    const int year = takeYearOption(args);
    const QString organisation = takeValueOption(args, QStringLiteral("--org"), usage);
    const QString okpo = takeValueOption(args, QStringLiteral("--okpo"), usage);
    const QString number = takeValueOption(args, QStringLiteral("--number"), usage);
    const QDate drawnUp = takeDateOption(args, QStringLiteral("--date"), usage);
    requireNoOtherOption(args, usage);
    if (args.size() != 2)
        throw UsageError(usage);
    const ProductionCalendar &calendar = calendarOfYear(year);

    LoadedVacations loaded =
        loadVacations(args.at(0), args.at(1), QStringLiteral("t7"), force, calendar, year, yearGiven, organisation);
    T7Document document;
    document.header = loaded.header;
    if (!okpo.isNull())
        document.header.okpo = okpo;
    if (!number.isNull())
        document.header.documentNumber = number;
    if (drawnUp.isValid())
        document.header.drawnUp = drawnUp;
    document.rows = std::move(loaded.vacations);
    orderPartsByStart(document.rows);
    TerminalProgress progress(QStringLiteral("t7"));
    writeT7Pdf(args.at(1), document, progress.callback());
    return Ok;
}

} // namespace Cli
