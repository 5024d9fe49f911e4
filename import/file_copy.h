// copyFile: the working copy of a workbook, taken byte for byte while other programs may keep the
// workbook open, even for writing.
#pragma once

#include <QString>

// Copies source to destination and returns the number of bytes copied. Only a regular file is
// copied: the source is opened without blocking (a named pipe cannot stall it) and checked on the
// opened descriptor, so a directory, a pipe or a device is refused at once, also behind a link.
// Holes of a sparse source stay holes. An entry already at destination (a file or a link) is
// removed and the destination is created anew, exclusively and with owner-only rights, so a link
// is never followed. Throws CoreError "Cannot open file "%s". %s" when the source cannot be opened
// or read, "Cannot create file "%s". %s" when the destination cannot be created or written; a
// partial destination is removed. Both files are closed on every path.
qint64 copyFile(const QString &source, const QString &destination);
