#include "cli/documents/document_options.h"

#include "cli/command_line.h"
#include "cli/workbook_input.h"
#include "check/document_findings.h"
#include "records/core_error.h"
#include "documents/vacation_entries.h"
#include "import/schedule_export.h"
#include "records/text_conversions.h"

#include <QCoreApplication>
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
    const std::vector<Finding> spoiling = from.isValid()
        ? noticeDocumentFindings(findings, schedule, WorkingDays(calendar), from, to)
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

LoadedSchedule loadSchedule(const QString &path, int planningYear, bool yearGiven, const QString &organisation)
{
    LoadResult loaded = loadWorkbookArgument(path);
    LoadedSchedule schedule;
    schedule.texts = workbookTextsOf(loaded.source.bytes);
    schedule.header =
        prefilledHeader(schedule.texts, sheetIndicesOf(loaded.schedule), yearGiven ? planningYear : 0, QDate::currentDate());
    if (schedule.header.planningYear == 0)
        schedule.header.planningYear = planningYear;
    if (schedule.header.personnelHeadPosition.isEmpty())
        schedule.header.personnelHeadPosition = signatoryPosition(loaded.schedule, schedule.header.personnelHeadName);
    if (!organisation.isNull())
        schedule.header.organisation = organisation;
    schedule.schedule = std::move(loaded.schedule);
    schedule.workbookFiles = {loaded.sourcePath, loaded.workPath};
    return schedule;
}

void requireNoWorkbookAt(const QString &out, const LoadedSchedule &schedule)
{
    checkSaveTarget(out, schedule.workbookFiles);
}

} // namespace Cli
