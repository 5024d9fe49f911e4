#include "cli_workbook.h"

#include "command_line.h"
#include "core_error.h"

#include <QFile>

namespace Cli {

LoadResult loadWorkbook(const QString &path)
{
    LoadResult result = LoadWorkbook(path);
    for (const QString &warning : result.warnings)
        printError(warning);
    return result;
}

namespace {

QStringList standardInputLines()
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        throw CoreError(QStringLiteral("Cannot read standard input"));
    QString text = QString::fromUtf8(in.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The newline that ends the last line does not start another one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QStringList recordLinesOf(const QString &path)
{
    return path == QLatin1String("-") ? standardInputLines() : loadWorkbook(path).records;
}

} // namespace Cli
