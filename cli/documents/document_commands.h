// `otpusk t7` and `otpusk notices`: the printed documents of a schedule as PDF. They paint, so the
// program runs them under a QGuiApplication (offscreen: they need no screen) instead of the
// QCoreApplication of the other subcommands.
#pragma once

#include <QStringList>

namespace Cli {

// True when args[1] names one of these subcommands.
bool isDocumentSubcommand(const QStringList &args);
// Runs it with the exit codes and messages of every subcommand; a QGuiApplication must exist.
int runDocumentSubcommand(const QStringList &args);

int runT7(const QStringList &args);      // t7_command.cpp
int runNotices(const QStringList &args); // notices_command.cpp

} // namespace Cli
