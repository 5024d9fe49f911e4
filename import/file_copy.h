// copyFile: the working copy of a workbook, taken byte for byte while other programs may keep the
// workbook open, even for writing.
#pragma once

#include <QString>

// Copies source to destination. An entry already at destination (a file or a link) is removed and
// the destination is created anew, exclusively and with owner-only rights, so a link is never
// followed. Throws CoreError "Cannot open file "%s". %s" when the source cannot be opened or read,
// "Cannot create file "%s". %s" when the destination cannot be created or written; a half-written
// destination is removed. Both files are closed on every path.
void copyFile(const QString &source, const QString &destination);
