#include "import/file_copy.h"
#include "import/file_errors.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Removes what stands at path without following it: a link goes, its target stays.
void removeEntry(const QString &path)
{
    const QFileInfo entry(path);
    if (!entry.exists() && !entry.isSymLink())
        return;
    QFile file(path);
    if (!file.remove())
        throwCannotCreate(path, file.errorString());
}

} // namespace

void copyFile(const QString &source, const QString &destination)
{
    // Read-only, and on this system opening takes no lock, so a workbook open in a spreadsheet
    // program (even for writing) can still be copied.
    // Only a regular file is copied (a link to one is followed): a FIFO would wait for a writer
    // for ever and a device like /dev/zero would fill the disk. Opened without blocking, so a
    // FIFO is refused at once, and checked on the opened descriptor, so nothing can be swapped
    // in between.
    const int fd = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throwCannotOpen(source, systemReason(errno));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const int reason = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        throwCannotOpen(source, reason == EISDIR ? systemReason(reason)
                                                 : QStringLiteral("Not a regular file"));
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile in;
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throwCannotOpen(source, in.errorString());
    }

    removeEntry(destination);
    QFile out(destination);
    // NewOnly creates exclusively: if anything appears at the name in between, we fail rather
    // than write through it.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throwCannotCreate(destination, out.errorString());

    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(chunk.data(), chunk.size());
        if (got < 0) {
            const QString reason = in.errorString();
            out.remove();
            throwCannotOpen(source, reason);
        }
        if (got == 0)
            break;
        if (out.write(chunk.constData(), got) != got) {
            const QString reason = out.errorString();
            out.remove();
            throwCannotCreate(destination, reason);
        }
    }
    if (!out.flush()) {
        const QString reason = out.errorString();
        out.remove();
        throwCannotCreate(destination, reason);
    }
}
