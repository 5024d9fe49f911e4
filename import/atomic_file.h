// Writing a file so that it is either wholly the new content or left as it was: the bytes go
// into a temporary file beside the target, are flushed to disk and then renamed over it.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

// Throws CoreError "Cannot create file "%s". %s" with the system's reason (no permission, no
// space, ...) when any step fails; an existing file at path is then untouched and the temporary
// file is removed.
// An existing path that is not a regular file (a device, a pipe, a folder) is refused the same
// way before anything is written: the rename would replace the entry itself with a plain file.
// `written`, when given, hears after each piece how many bytes are in the temporary file; what it
// throws stops the write there, the temporary file removed and the target untouched.
void writeFileAtomically(const QString &path, QByteArrayView bytes,
                         const std::function<void(qint64 written, qint64 total)> &written = {});

// Throws that "Cannot create file" when path exists, links followed, as anything but a regular file.
void requireRegularFileOrNone(const QString &path);

// True when both paths name the same file: the same path once made absolute and clean, or, when
// both exist, the same file reached by links.
bool isSameFile(const QString &a, const QString &b);
