#include "cli/workbook_input.h"

#include "cli/command_line.h"
#include "cli/store_input.h"
#include "records/core_error.h"
#include "import/message_translation.h"
#include "calendar/recalculate_all.h"
#include "records/field_numbers.h"
#include "records/record_fields.h"
#include "records/record_lines.h"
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

QStringList recordLinesOf(const QString &path)
{
    if (isStoreArgument(path))
        return storeRecordLines(path);
    return path == QLatin1String("-") ? standardInputLines() : loadWorkbookArgument(path).records;
}

void recalculateNamingFailure(QStringList &records, const ProductionCalendar &calendar, const QString &source)
{
    RecalcScratch scratch;
    std::vector<RecalcFailure> failures;
    ::recalculateAll(records, calendar, scratch, &failures);
    if (failures.empty())
        return;
    // The first line that could not be computed, by worksheet, row and employee.
    const RecalcFailure &first = failures.front();
    const RecordFields line = splitRecord(records.at(first.line));
    QString sheet = line.field(Field::SheetIndex);
    for (const QString &other : records) {
        const RecordFields header = splitRecord(other);
        if (isHeaderLine(header) && header.field(Field::SheetIndex) == sheet) {
            sheet = header.field(Field::SheetName);
            break;
        }
    }
    QString where = QCoreApplication::translate("Cli", "%1, row %2").arg(sheet, line.field(Field::RowNumber));
    const QString name = trimBlanks(line.field(Field::FullName));
    if (!name.isEmpty())
        where += QStringLiteral(", ") + name;
    where += QStringLiteral(": ") + first.message;
    throw CoreError(source == QLatin1String("-") ? where : namingFile(source, where));
}

} // namespace Cli
