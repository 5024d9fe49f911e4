#include "import/atomic_file.h"

#include "import/file_errors.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

void writeFileAtomically(const QString &path, QByteArrayView bytes)
{
    QSaveFile file(path);
    // Never fall back to writing the target in place: a failure must leave it as it was.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throwCannotCreate(path, file.errorString());
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 n = file.write(bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            throwCannotCreate(path, file.errorString());  // the destructor discards the temporary file
        written += n;
    }
    // commit() flushes, syncs the temporary file to disk and renames it over the target.
    if (!file.commit())
        throwCannotCreate(path, file.errorString());
}

bool isSameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath()))
        return true;
    std::error_code error;
    const bool same = std::filesystem::equivalent(std::filesystem::path(a.toStdU16String()),
                                                  std::filesystem::path(b.toStdU16String()), error);
    return !error && same;
}
