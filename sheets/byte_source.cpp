#include "sheets/byte_source.h"

#include "sheets/sheets_error.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void ByteSource::checkRange(std::uint64_t offset, std::size_t count) const
{
    const std::uint64_t total = size();
    if (offset > total || count > total - offset)
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "Unexpected end of data"));
}

MemoryByteSource::MemoryByteSource(std::vector<std::uint8_t> owned) : m_owned(std::move(owned)), m_view(m_owned) {}

MemoryByteSource::MemoryByteSource(std::span<const std::uint8_t> view) : m_view(view) {}

void MemoryByteSource::readAt(std::uint64_t offset, std::span<std::uint8_t> out) const
{
    checkRange(offset, out.size());
    if (!out.empty())
        std::memcpy(out.data(), m_view.data() + offset, out.size());
}

namespace {
SheetsError openFailure(const std::string &path, const std::string &reason)
{
    return SheetsError(SHEETS_MESSAGE("SheetsError", "Cannot open file \"%1\". %2"), {path, reason});
}

// Why a file that opened is still no workbook, or nothing when it is a regular file.
const char *notRegularReason(mode_t mode)
{
    if (S_ISREG(mode))
        return nullptr;
    if (S_ISDIR(mode))
        return SHEETS_MESSAGE("SheetsError", "It is a directory");
    if (S_ISFIFO(mode))
        return SHEETS_MESSAGE("SheetsError", "It is a named pipe, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return SHEETS_MESSAGE("SheetsError", "It is a device, not a regular file");
    if (S_ISSOCK(mode))
        return SHEETS_MESSAGE("SheetsError", "It is a socket, not a regular file");
    return SHEETS_MESSAGE("SheetsError", "It is not a regular file");
}
} // namespace

FileByteSource::FileByteSource(const std::string &utf8Path)
{
    // Without blocking, so that a named pipe cannot stall the open; what was opened is then
    // checked on the descriptor itself, which no one can swap for something else.
    m_fd = ::open(utf8Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (m_fd < 0)
        throw openFailure(utf8Path, std::strerror(errno));
    struct stat st {};
    if (::fstat(m_fd, &st) != 0) {
        const int err = errno;
        ::close(m_fd);
        throw openFailure(utf8Path, std::strerror(err));
    }
    if (const char *reason = notRegularReason(st.st_mode)) {
        ::close(m_fd);
        throw openFailure(utf8Path, reason);
    }
    m_size = static_cast<std::uint64_t>(st.st_size);
}

FileByteSource::~FileByteSource()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void FileByteSource::readAt(std::uint64_t offset, std::span<std::uint8_t> out) const
{
    checkRange(offset, out.size());
    if (out.empty())
        return;
    std::size_t done = 0;
    while (done < out.size()) {
        const ssize_t got = ::pread(m_fd, out.data() + done, out.size() - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw SheetsError(SHEETS_MESSAGE("SheetsError", "Cannot read file. %1"), {std::strerror(errno)});
        if (got == 0)
            throw SheetsError(SHEETS_MESSAGE("SheetsError", "Unexpected end of data"));
        done += static_cast<std::size_t>(got);
    }
}

std::shared_ptr<ByteSource> openFileSource(const std::string &utf8Path)
{
    return std::make_shared<FileByteSource>(utf8Path);
}

std::shared_ptr<ByteSource> makeMemorySource(std::vector<std::uint8_t> bytes)
{
    return std::make_shared<MemoryByteSource>(std::move(bytes));
}
