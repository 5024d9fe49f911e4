// The messages of a workbook or working copy that cannot be used, each written once here: the
// path as the system writes it, and the system's reason or ours.
#pragma once

#include <QString>

class SheetsError;

// "Cannot open file "%s". %s"
[[noreturn]] void throwCannotOpen(const QString &path, const QString &reason);
// "Cannot create file "%s". %s"
[[noreturn]] void throwCannotCreate(const QString &path, const QString &reason);
// A chosen file of no bytes at all.
[[noreturn]] void throwEmptyFile(const QString &path);

// The system's reason for an errno value, in the program's English (see records/system_errors.h).
QString systemReason(int error);

// Why something that opened is no workbook: "It is a directory", "It is a named pipe, not a
// regular file"...; empty for a regular file. mode is a stat st_mode.
QString notRegularFileReason(unsigned mode);

// A workbook that was opened but could not be read: the file, the reader's or the loader's own
// text, and where the reader met the fault when it knows (worksheet, row, record).
QString readFailureMessage(const QString &path, const QString &reason);
QString readFailureMessage(const QString &path, const SheetsError &error);
// The same when memory ran out while reading.
QString outOfMemoryMessage(const QString &path);
