#include "cli/workbook_input.h"

#include "cli/command_line.h"
#include "cli/store_input.h"
#include "records/core_error.h"
#include "import/message_translation.h"
#include "calendar/recalculate_all.h"
#include "records/record_line.h"
#include "records/text_conversions.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringTokenizer>

namespace Cli {

LoadResult loadWorkbookArgument(const QString &path)
{
    if (isStoreArgument(path))
        return loadStoreArgument(path);
    LoadResult result = ::loadWorkbook(path);
    for (const QString &warning : result.warnings)
        printError(warning);
    return result;
}

void loadWorkbookArgument(const QString &path, LoadSink &sink)
{
    for (const QString &warning : ::loadWorkbook(path, sink).warnings)
        printError(warning);
}

namespace {

// A schedule may run to a hundred thousand lines: they are read and converted in one block, and
// cut without a second copy of the text.
QStringList standardInputLines()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        throw CoreError(QCoreApplication::translate("Cli", "Cannot read standard input"));
    const QString text = QString::fromUtf8(in.readAll());
    QStringList lines;
    lines.reserve(text.count(QLatin1Char('\n')) + 1);
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        lines.append(line.toString());
    }
    // The newline that ends the last line does not start another one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

Schedule scheduleOf(const QString &path)
{
    if (isStoreArgument(path))
        return storeSchedule(path);
    return path == QLatin1String("-") ? RecordLine::scheduleOf(standardInputLines())
                                      : loadWorkbookArgument(path).schedule;
}

void recalculateNamingFailure(Schedule &schedule, const ProductionCalendar &calendar, const QString &source)
{
    RecalcScratch scratch;
    std::vector<RecalcFailure> failures;
    ::recalculateAll(schedule, calendar, scratch, &failures);
    if (failures.empty())
        return;
    // The first row that could not be computed, by worksheet, row and employee: the worksheet the
    // row's sheet index names first.
    const RecalcFailure &first = failures.front();
    const ScheduleRow &row = schedule.row(first.row);
    QString sheet = row.sheetIndex;
    for (const Worksheet &worksheet : schedule.worksheets) {
        if (worksheet.hasHeader && worksheet.sheetIndex == row.sheetIndex) {
            sheet = worksheet.name;
            break;
        }
    }
    QString where = QCoreApplication::translate("Cli", "%1, row %2").arg(sheet, row.sourceRow);
    const QString name = trimBlanks(row.fullName);
    if (!name.isEmpty())
        where += QStringLiteral(", ") + name;
    where += QStringLiteral(": ") + first.message;
    throw CoreError(source == QLatin1String("-") ? where : namingFile(source, where));
}

} // namespace Cli
