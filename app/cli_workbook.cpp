#include "cli_workbook.h"

#include "command_line.h"

namespace Cli {

LoadResult loadWorkbook(const QString &path)
{
    LoadResult result = LoadWorkbook(path);
    for (const QString &warning : result.warnings)
        printError(warning);
    return result;
}

} // namespace Cli
