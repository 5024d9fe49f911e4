// The two messages of a file that cannot be used, with the path as the system writes it and the
// system's reason.
#pragma once

#include <QString>

// "Cannot open file "%s". %s"
[[noreturn]] void throwCannotOpen(const QString &path, const QString &reason);
// "Cannot create file "%s". %s"
[[noreturn]] void throwCannotCreate(const QString &path, const QString &reason);

// The system's text for an errno value.
QString systemReason(int error);
