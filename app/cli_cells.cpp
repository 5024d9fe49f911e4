// `otpusk cells FILE`: what the spreadsheet reader stores, sheet by sheet and cell by cell.
#include "cell_dump.h"
#include "command_line.h"
#include "workbook_reader.h"

#include <iostream>

namespace Cli {

int runCells(const QStringList &args)
{
    if (args.size() != 1)
        throw UsageError(QStringLiteral("usage: otpusk cells FILE"));
    const std::string path = args.at(0).toStdString();
    // By content, not by name: a workbook saved under the other extension reads as well.
    const std::unique_ptr<TSpreadSheetFile> reader = makeWorkbookReader(detectWorkbookFormat(path));
    reader->LoadFromFile(path);
    std::ios::sync_with_stdio(false);
    DumpCells(reader->Sheets, std::cout);
    std::cout.flush();
    return Ok;
}

} // namespace Cli
