#include "import/file_copy.h"
#include "import/file_errors.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }
    // Closes now, reporting what close reports (a delayed write error shows here).
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Removes what stands at path without following it: a link goes, its target stays.
void removeEntry(const QString &path, const QByteArray &encoded)
{
    if (::unlink(encoded.constData()) != 0 && errno != ENOENT)
        throwCannotCreate(path, systemReason(errno));
}

// The destination being written; removed unless the copy is completed.
class PartialCopy {
public:
    PartialCopy(const QString &path, const QByteArray &encoded) : m_path(path), m_encoded(encoded) {}
    ~PartialCopy()
    {
        if (!m_done)
            ::unlink(m_encoded.constData());
    }
    void done() { m_done = true; }
    [[noreturn]] void fail(int error) { throwCannotCreate(m_path, systemReason(error)); }

private:
    const QString &m_path;
    const QByteArray &m_encoded;
    bool m_done = false;
};

bool writeAll(int fd, const char *data, size_t size, off_t at)
{
    while (size > 0) {
        const ssize_t put = ::pwrite(fd, data, size, at);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            if (put == 0)
                errno = ENOSPC;
            return false;
        }
        data += put;
        size -= size_t(put);
        at += put;
    }
    return true;
}

} // namespace

qint64 copyFile(const QString &source, const QString &destination)
{
    // Read-only, and on this system opening takes no lock, so a workbook open in a spreadsheet
    // program (even for writing) can still be copied.
    const QByteArray sourceName = QFile::encodeName(source);
    Descriptor in(::open(sourceName.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (in.get() < 0)
        throwCannotOpen(source, systemReason(errno));
    struct stat info {};
    if (::fstat(in.get(), &info) != 0)
        throwCannotOpen(source, systemReason(errno));
    const QString notRegular = notRegularFileReason(info.st_mode);
    if (!notRegular.isEmpty())
        throwCannotOpen(source, notRegular);

    const QByteArray destinationName = QFile::encodeName(destination);
    removeEntry(destination, destinationName);
    // O_EXCL with O_NOFOLLOW: if anything appears at the name in between, we fail rather than
    // write through it.
    Descriptor out(::open(destinationName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (out.get() < 0)
        throwCannotCreate(destination, systemReason(errno));
    PartialCopy partial(destination, destinationName);

    // Only the stretches that hold data are copied: a file made long with nothing in it costs
    // neither the time nor the disk of its apparent size.
    std::vector<char> chunk(1 << 20);
    off_t end = info.st_size;
    off_t position = 0;
    while (position < end) {
        off_t data = ::lseek(in.get(), position, SEEK_DATA);
        off_t hole = end;
        if (data < 0) {
            if (errno == ENXIO)
                break; // nothing but a hole up to the end
            if (errno != EINVAL)
                throwCannotOpen(source, systemReason(errno));
            data = position; // the file system cannot tell: copy everything
        } else {
            hole = ::lseek(in.get(), data, SEEK_HOLE);
            if (hole < 0 || hole > end)
                hole = end;
        }
        position = data;
        while (position < hole) {
            const size_t want = size_t(std::min<off_t>(off_t(chunk.size()), hole - position));
            const ssize_t got = ::pread(in.get(), chunk.data(), want, position);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                throwCannotOpen(source, systemReason(errno));
            if (got == 0) {
                // Cut short by another program while we copied: what is there is the file.
                end = position;
                break;
            }
            if (!writeAll(out.get(), chunk.data(), size_t(got), position))
                partial.fail(errno);
            position += got;
        }
    }
    if (::ftruncate(out.get(), end) != 0 || !out.close())
        partial.fail(errno);
    partial.done();
    return qint64(end);
}
