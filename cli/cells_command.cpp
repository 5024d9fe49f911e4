// `otpusk cells FILE`: what the spreadsheet reader stores, sheet by sheet and cell by cell.
#include "sheets/cell_dump.h"
#include "cli/command_line.h"
#include "sheets/workbook_reader.h"

#include <iostream>

namespace Cli {

int runCells(const QStringList &args)
{
    if (args.size() != 1)
        throw UsageError(QStringLiteral("usage: otpusk cells FILE"));
    const std::string path = args.at(0).toStdString();
    // By content, not by name: a workbook saved under the other extension reads as well.
    const std::unique_ptr<SheetReader> reader = makeWorkbookReader(detectWorkbookFormat(path));
    reader->loadFromFile(path);
    std::ios::sync_with_stdio(false);
    dumpCells(reader->sheets, std::cout);
    std::cout.flush();
    return Ok;
}

} // namespace Cli
