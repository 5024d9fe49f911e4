// Placeholders until each subcommand's owner lands its file; each owner deletes its line here.
#include "command_line.h"
namespace Cli {
int runRecords(const QStringList &) { printError(QStringLiteral("not built yet")); return Failed; }
int runRecalc(const QStringList &) { printError(QStringLiteral("not built yet")); return Failed; }
int runSave(const QStringList &) { printError(QStringLiteral("not built yet")); return Failed; }
} // namespace Cli
