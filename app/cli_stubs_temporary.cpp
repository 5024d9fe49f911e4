// Placeholders until each subcommand's owner lands its file; each owner deletes its line here.
#include "command_line.h"
namespace Cli {
int runSave(const QStringList &) { printError(QStringLiteral("not built yet")); return Failed; }
} // namespace Cli
