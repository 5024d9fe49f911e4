#include "import/atomic_file.h"

#include "import/file_errors.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

constexpr qint64 WritePiece = qint64(1) << 20;

} // namespace

void requireRegularFileOrNone(const QString &path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // status() follows links: a link to a regular file is written through, as a save always was.
    const fs::file_status status = fs::status(fs::path(path.toStdU16String()), error);
    if (error || status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular)
        return; // what cannot be looked at is left to the write, which says why
    throwCannotCreate(path, status.type() == fs::file_type::directory ? systemReason(EISDIR)
                                                                      : QStringLiteral("Not a regular file"));
}

void writeFileAtomically(const QString &path, QByteArrayView bytes,
                         const std::function<void(qint64 written, qint64 total)> &progress)
{
    requireRegularFileOrNone(path);
    QSaveFile file(path);
    // Never fall back to writing the target in place: a failure must leave it as it was.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throwCannotCreate(path, file.errorString());
    qint64 written = 0;
    while (written < bytes.size()) {
        // In pieces, so that a cancelled save stops before the rename.
        const qint64 n = file.write(bytes.data() + written, std::min<qint64>(bytes.size() - written, WritePiece));
        if (n <= 0)
            throwCannotCreate(path, file.errorString()); // the destructor discards the temporary file
        written += n;
        if (progress)
            progress(written, bytes.size());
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
