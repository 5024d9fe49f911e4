// Reading a file that must be a regular one: opened without blocking and checked on the opened
// descriptor, so a pipe or a device put at the path (also behind a link) never stalls a read.
#pragma once

#include <QFile>
#include <QString>

// Opens the regular file at path for reading into `file`; false, with nothing open, for anything
// else or when it cannot be opened.
bool openRegularFile(QFile &file, const QString &path);
