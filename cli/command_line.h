// The command line: without a subcommand the window starts; each subcommand prints UTF-8 to
// standard output, its errors to standard error, and exits 0 (done), 1 (error) or 2 (usage).
#pragma once

#include "records/core_error.h"

#include <QStringList>

namespace Cli {

enum ExitCode { Ok = 0, Failed = 1, Usage = 2 };

// A command line that cannot be obeyed as written; run() prints the message and exits 2.
class UsageError : public CoreError {
public:
    using CoreError::CoreError;
};

// True when args[1] names a subcommand (then run() handles it).
bool isSubcommand(const QStringList &args);
int run(const QStringList &args);

// Every subcommand's name in the order of the documentation, the painting ones (t7, notices)
// included.
QStringList subcommandNames();
// args[1] is a word that names no subcommand and more arguments follow it: a subcommand mistyped or
// unknown, not a workbook for the window (which takes one FILE). An option (a word starting with
// "-", Qt's own among them) is left to the window.
bool isUnknownSubcommand(const QStringList &args);
// Prints the usage error that names the subcommands and returns Usage.
int refuseUnknownSubcommand(const QStringList &args);

// One function per subcommand; args are what follows the subcommand's name.
int runCalendar(const QStringList &args); // cli_calendar.cpp
int runPeriod(const QStringList &args);   // cli_calendar.cpp
int runCells(const QStringList &args);    // cli_cells.cpp
int runRecords(const QStringList &args);  // cli_records.cpp
int runRecalc(const QStringList &args);   // cli_records.cpp
int runSave(const QStringList &args);     // cli_save.cpp
int runCheck(const QStringList &args);    // cli_check.cpp
int runImport(const QStringList &args);   // import_command.cpp
int runExport(const QStringList &args);   // export_command.cpp
int runHistory(const QStringList &args);  // history_command.cpp

// Output helpers shared by the subcommands. A failed write to standard output is an error:
// printLine and finishOutput throw CoreError "Cannot write to standard output. REASON".
void printLine(const QString &line);
[[noreturn]] void throwOutputFailure(int error);
// Flushes standard output; run() calls it after every subcommand.
void finishOutput();
void printError(const QString &message);

} // namespace Cli
