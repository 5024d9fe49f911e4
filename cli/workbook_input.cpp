#include "cli/workbook_input.h"

#include "cli/command_line.h"
#include "records/core_error.h"

#include <QFile>
#include <QStringTokenizer>

namespace Cli {

LoadResult loadWorkbookArgument(const QString &path)
{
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
        throw CoreError(QStringLiteral("Cannot read standard input"));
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
    return path == QLatin1String("-") ? standardInputLines() : loadWorkbookArgument(path).records;
}

} // namespace Cli
