#include "import/workbook_replacement.h"

#include "import/atomic_file.h"
#include "import/file_errors.h"
#include "import/regular_file.h"
#include "records/core_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a save into path writes: a link's final target, so that the link stays a link.
QString fileBehind(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.isSymLink() ? info.canonicalFilePath() : QString();
    return canonical.isEmpty() ? path : canonical;
}

// A backup is a plain file or nothing: a link, a folder or a pipe standing at its name is not
// ours to replace.
void requirePlainFileOrNone(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == ENOENT)
            return;
        throwCannotCreate(path, systemReason(errno));
    }
    if (!S_ISREG(st.st_mode))
        throwCannotCreate(path, S_ISDIR(st.st_mode) ? systemReason(EISDIR) : QStringLiteral("Not a regular file"));
}

// The workbook's bytes at backup, with its rights, written whole or not at all.
void copyAsBackup(const QString &workbook, const QString &backup)
{
    QFile source;
    if (!openRegularFile(source, workbook))
        throwCannotOpen(workbook, QStringLiteral("Not a regular file"));
    const QByteArray bytes = source.readAll();
    if (source.error() != QFileDevice::NoError)
        throwCannotOpen(workbook, source.errorString());
    QSaveFile file(backup);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(source.permissions())
        || file.write(bytes) != bytes.size() || !file.commit())
        throwCannotCreate(backup, file.errorString());
}

// Keeps the workbook as it stands at backup. A second name for the same file, made under a name
// of our own and renamed over the backup, keeps it exactly (rights, owner, times) and costs no
// copy; a file system without such names gets a copy.
void keepBackup(const QString &workbook, const QString &backup)
{
    requirePlainFileOrNone(backup);
    const QFileInfo place(backup);
    const QByteArray from = QFile::encodeName(workbook);
    for (int attempt = 0; attempt < 8; ++attempt) {
        // link() never follows or replaces what stands at the name: a planted one only costs a try.
        const QString temporary = place.absolutePath() + QStringLiteral("/.") + place.fileName() + QLatin1Char('.')
                                  + QString::number(QRandomGenerator::global()->generate64(), 36);
        const QByteArray to = QFile::encodeName(temporary);
        if (::link(from.constData(), to.constData()) == 0) {
            if (::rename(to.constData(), QFile::encodeName(backup).constData()) != 0) {
                const int error = errno;
                ::unlink(to.constData());
                throwCannotCreate(backup, systemReason(error));
            }
            return;
        }
        if (errno != EEXIST)
            break;
    }
    copyAsBackup(workbook, backup);
}

} // namespace

QString backupPathOf(const QString &workbookPath)
{
    const QFileInfo info(workbookPath);
    const QString suffix = info.suffix();
    const QString name = suffix.isEmpty() ? info.fileName() + QStringLiteral(".bak")
                                          : info.completeBaseName() + QStringLiteral(".bak.") + suffix;
    return QDir(info.absolutePath()).filePath(name);
}

QString changedOnDiskMessage(const QString &path)
{
    return QCoreApplication::translate(
               "WorkbookReplacement",
               "The workbook \"%1\" was changed on disk after it was loaded: it is not written over")
        .arg(QDir::toNativeSeparators(path));
}

void replaceWorkbookFile(const QString &path, QByteArrayView bytes, const FileFingerprint &expected,
                         const QString &backup, const std::function<void(qint64 written, qint64 total)> &progress)
{
    requireRegularFileOrNone(path);
    const QString target = fileBehind(path);
    struct stat before {};
    const bool exists = ::stat(QFile::encodeName(target).constData(), &before) == 0;

    // The temporary file beside the workbook takes its rights (QSaveFile copies them) and, where
    // we may give it, its group.
    QSaveFile file(target);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throwCannotCreate(path, file.errorString());
    if (exists)
        static_cast<void>(::fchown(file.handle(), uid_t(-1), before.st_gid));
    qint64 written = 0;
    while (written < bytes.size()) {
        // In pieces, so that a cancelled save stops before the backup and the rename.
        const qint64 n = file.write(bytes.data() + written, std::min<qint64>(bytes.size() - written, qint64(1) << 20));
        if (n <= 0)
            throwCannotCreate(path, file.errorString()); // the destructor discards the temporary file
        written += n;
        if (progress)
            progress(written, bytes.size());
    }
    // Synced before the comparison, so that the time between it and the rename is as short as it can be.
    if (!file.flush())
        throwCannotCreate(path, file.errorString());
    if (::fsync(file.handle()) != 0)
        throwCannotCreate(path, systemReason(errno));

    if (changedSince(expected, target))
        throw CoreError(changedOnDiskMessage(path));
    if (!backup.isEmpty() && exists)
        keepBackup(target, backup);
    if (!file.commit())
        throwCannotCreate(path, file.errorString());
}
