#include "cli/documents/document_options.h"

#include "cli/command_line.h"
#include "cli/store_input.h"
#include "cli/workbook_input.h"
#include "check/document_findings.h"
#include "records/core_error.h"
#include "documents/vacation_entries.h"
#include "import/schedule_export.h"
#include "import/working_copy.h"
#include "records/text_conversions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <functional>
#include <utility>

namespace Cli {

QString takeValueOption(QStringList &args, const QString &name, const QString &usage)
{
    QString value;
    const QString withValue = name + QLatin1Char('=');
    for (qsizetype i = 0; i < args.size();) {
        if (args.at(i) == name) {
            if (i + 1 >= args.size())
                throw UsageError(usage);
            value = args.at(i + 1);
            args.remove(i, 2);
        } else if (args.at(i).startsWith(withValue)) {
            value = args.at(i).mid(withValue.size());
            args.removeAt(i);
        } else {
            ++i;
        }
    }
    return value;
}

QDate takeDateOption(QStringList &args, const QString &name, const QString &usage)
{
    const QString text = takeValueOption(args, name, usage);
    if (text.isNull())
        return {};
    QDate date;
    if (!tryParseDate(text, date))
        throw UsageError(QCoreApplication::translate("TextConversions", "'%1' is not a valid date").arg(text));
    return date;
}

void requireNoOtherOption(const QStringList &args, const QString &usage)
{
    for (const QString &arg : args) {
        if (arg.startsWith(QLatin1String("--")))
            throw UsageError(usage);
    }
}

bool hasOption(const QStringList &args, const QString &name)
{
    for (const QString &arg : args) {
        if (arg == name || arg.startsWith(name + QLatin1Char('=')))
            return true;
    }
    return false;
}

bool takeFlag(QStringList &args, const QString &name)
{
    return args.removeAll(name) > 0;
}

void refuseSpoilingLines(const QString &command, const Schedule &schedule, const ProductionCalendar &calendar,
                         const QDate &from, const QDate &to)
{
    ScheduleCheck check(calendar, CheckSettings());
    const std::vector<Finding> findings = check.scheduleFindings(schedule);
    const std::vector<Finding> spoiling =
        from.isValid() ? noticeDocumentFindings(findings, schedule, WorkingDays(calendar), from, to)
                       : documentFindings(findings);
    if (spoiling.empty())
        return;
    QStringList lines;
    for (const Finding &finding : spoiling)
        lines.append(documentFindingLine(finding));
    throw CoreError(QCoreApplication::translate("Cli", "%1: the document would be wrong about these lines; mend them, "
                                                       "or give --force to make it all the same:\n%2")
                        .arg(command, lines.join(QLatin1Char('\n'))));
}

namespace {

ScheduleHeader headerOf(const WorkbookTexts &texts, const QList<int> &sheetIndices, int planningYear, bool yearGiven,
                        const QString &organisation, const std::function<QString(const QString &)> &positionOf)
{
    ScheduleHeader header = prefilledHeader(texts, sheetIndices, yearGiven ? planningYear : 0, QDate::currentDate());
    if (header.planningYear == 0)
        header.planningYear = planningYear;
    if (header.personnelHeadPosition.isEmpty())
        header.personnelHeadPosition = positionOf(header.personnelHeadName);
    if (!organisation.isNull())
        header.organisation = organisation;
    return header;
}

// The vacations of each row as the load makes it, with what the header needs of the rows: the
// worksheets' sheet indices and the employees, for the signatory's position.
class VacationSink : public LoadSink {
public:
    explicit VacationSink(const ProductionCalendar &calendar) : collector(calendar) {}
    void worksheet(Worksheet &&header) override
    {
        collector.addWorksheet(header);
        worksheets.worksheets.push_back(std::move(header));
    }
    void row(ScheduleRow &&row) override
    {
        collector.addRow(row);
        if (row.holdsEmployee())
            staff.append(StaffMember{row.fullName, row.position});
    }

    VacationCollector collector;
    Schedule worksheets; // without their rows
    QList<StaffMember> staff;
};

} // namespace

LoadedVacations loadVacations(const QString &path, const QString &out, const QString &command, bool force,
                              const ProductionCalendar &calendar, int planningYear, bool yearGiven,
                              const QString &organisation, const QDate &from, const QDate &to,
                              const std::function<void(VacationEntry &&)> &taker)
{
    LoadedVacations loaded;
    if (!force || isStoreArgument(path)) {
        LoadedSchedule schedule = loadSchedule(path, planningYear, yearGiven, organisation);
        requireNoWorkbookAt(out, schedule);
        if (!force)
            refuseSpoilingLines(command, schedule.schedule, calendar, from, to);
        loaded.vacations = collectVacations(schedule.schedule, calendar);
        if (taker) {
            for (VacationEntry &vacation : loaded.vacations)
                taker(std::move(vacation));
            loaded.vacations = {};
        }
        loaded.sheetIndices = sheetIndicesOf(schedule.schedule);
        loaded.texts = std::move(schedule.texts);
        loaded.header = std::move(schedule.header);
        return loaded;
    }
    VacationSink sink(calendar);
    if (taker)
        sink.collector.handEachEntryTo(taker);
    loadWorkbookArgument(path, sink);
    // The load leaves its working copy in the process's own folder: its texts are those of the
    // very bytes the rows came from, read now that no cell of the load is held any more.
    const QString workPath = QFileInfo::exists(xlsxWorkingCopyPath()) ? xlsxWorkingCopyPath() : workingCopyPath();
    checkSaveTarget(out, {QFileInfo(path).absoluteFilePath(), workPath});
    loaded.vacations = sink.collector.takeEntries();
    loaded.sheetIndices = sheetIndicesOf(sink.worksheets);
    loaded.texts = readWorkbookTexts(workPath);
    const QList<StaffMember> staff = std::move(sink.staff);
    loaded.header = headerOf(loaded.texts, loaded.sheetIndices, planningYear, yearGiven, organisation,
                             [&staff](const QString &name) { return signatoryPosition(staff, name); });
    return loaded;
}

LoadedSchedule loadSchedule(const QString &path, int planningYear, bool yearGiven, const QString &organisation)
{
    LoadResult loaded = loadWorkbookArgument(path);
    LoadedSchedule schedule;
    schedule.texts = workbookTextsOf(loaded.source.bytes);
    // The workbook's bytes and the schedule they held for a save are not needed by a document.
    loaded.source = {};
    schedule.header = headerOf(schedule.texts, sheetIndicesOf(loaded.schedule), planningYear, yearGiven, organisation,
                               [&loaded](const QString &name) { return signatoryPosition(loaded.schedule, name); });
    schedule.schedule = std::move(loaded.schedule);
    schedule.workbookFiles = {loaded.sourcePath, loaded.workPath};
    return schedule;
}

void requireNoWorkbookAt(const QString &out, const LoadedSchedule &schedule)
{
    checkSaveTarget(out, schedule.workbookFiles);
}

} // namespace Cli
