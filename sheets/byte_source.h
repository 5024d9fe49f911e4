// Random-access bytes of a workbook: a file on disk (the program) or a block of
// memory (tests and fuzzing), read through one interface.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual std::uint64_t size() const = 0;
    // Fills out with the bytes at offset; throws SheetsError unless all of them exist.
    virtual void readAt(std::uint64_t offset, std::span<std::uint8_t> out) const = 0;

protected:
    void checkRange(std::uint64_t offset, std::size_t count) const;
};

class MemoryByteSource final : public ByteSource {
public:
    explicit MemoryByteSource(std::vector<std::uint8_t> owned);
    // Views a block the caller keeps alive for the source's lifetime.
    explicit MemoryByteSource(std::span<const std::uint8_t> view);

    std::uint64_t size() const override { return m_view.size(); }
    void readAt(std::uint64_t offset, std::span<std::uint8_t> out) const override;

private:
    std::vector<std::uint8_t> m_owned;
    std::span<const std::uint8_t> m_view;
};

// Opens a file read-only without locking others out and reads it with pread.
// Not mapped: a mapping would add the whole file to the process's memory (every
// byte is copied out into the reader's window anyway), and a file cut short by
// another program while mapped kills the process with SIGBUS instead of failing
// the read.
class FileByteSource final : public ByteSource {
public:
    explicit FileByteSource(const std::string &utf8Path);
    ~FileByteSource() override;
    FileByteSource(const FileByteSource &) = delete;
    FileByteSource &operator=(const FileByteSource &) = delete;

    std::uint64_t size() const override { return m_size; }
    void readAt(std::uint64_t offset, std::span<std::uint8_t> out) const override;

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
};

std::shared_ptr<ByteSource> openFileSource(const std::string &utf8Path);
std::shared_ptr<ByteSource> makeMemorySource(std::vector<std::uint8_t> bytes);
