#include "import/file_fingerprint.h"

#include "import/regular_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace {

// The size and time of what path names, links followed; null for anything but a regular file.
FileFingerprint statOf(const QString &path)
{
    FileFingerprint print;
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return print;
    print.size = info.size();
    print.modified = info.lastModified();
    return print;
}

// The hash of the regular file at path, or an empty hash.
QByteArray hashOfFile(const QString &path)
{
    QFile file;
    if (!openRegularFile(file, path))
        return {};
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}

} // namespace

FileFingerprint fingerprintOf(const QString &path)
{
    FileFingerprint print = statOf(path);
    if (print.isNull())
        return print;
    print.hash = hashOfFile(path);
    if (print.hash.isEmpty())
        return {};
    return print;
}

FileFingerprint fingerprintOf(const QString &path, QByteArrayView bytes)
{
    FileFingerprint print = statOf(path);
    if (print.isNull())
        return print;
    print.size = bytes.size();
    print.hash = QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
    return print;
}

bool changedSince(const FileFingerprint &taken, const QString &path)
{
    const FileFingerprint now = statOf(path);
    if (taken.isNull() || now.isNull())
        return taken.isNull() != now.isNull();
    if (now.size != taken.size)
        return true;
    if (now.modified == taken.modified)
        return false;
    return hashOfFile(path) != taken.hash;
}
