// `otpusk cells FILE`: what the spreadsheet reader stores, sheet by sheet and cell by cell.
#include "cell_dump.h"
#include "command_line.h"
#include "excel_reader.h"

#include <iostream>

namespace Cli {

int runCells(const QStringList &args)
{
    if (args.size() != 1)
        throw UsageError(QStringLiteral("usage: otpusk cells FILE"));
    TMSExcel reader;
    reader.LoadFromFile(args.at(0).toStdString());
    std::ios::sync_with_stdio(false);
    DumpCells(reader.Sheets, std::cout);
    std::cout.flush();
    return Ok;
}

} // namespace Cli
