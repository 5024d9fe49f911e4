// The workbook load of the subcommands that read one: exactly the window's load, with what it
// could not take in said on standard error.
#pragma once

#include "import/workbook_loader.h"

namespace Cli {

LoadResult loadWorkbookArgument(const QString &path);

// The record lines of the workbook at `path`, or for "-" the lines on standard input, one a line.
QStringList recordLinesOf(const QString &path);

} // namespace Cli
