// Read-only access to a compound file ([MS-CFB]), the container of an Excel
// 97-2003 workbook: the top-level element names, and the streams and storages
// below the root found by name.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/byte_source.h"
#include "sheets/sheets_error.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The message for every fault of the container itself.
inline constexpr const char *InvalidCompoundFileMessage =
    SHEETS_MESSAGE("SheetsError", "File is not valid Excel Workbook");

// True when the source starts with the compound-file signature and can hold a header.
bool isCompoundFile(const ByteSource &source);

namespace cfb {
struct DirectoryEntry;
}

// A storage or stream of the tree, as a writer needs it to copy the file.
struct CompoundElement {
    std::u16string name;
    bool isStorage = false;
    int parent = -1; // index of the storage holding it in the same list; -1 for the root
    std::uint32_t entryId = 0;
    std::array<std::uint8_t, 16> classId{};
    std::uint32_t stateBits = 0;
    std::uint64_t created = 0;
    std::uint64_t modified = 0;
};

enum class SeekOrigin { Begin, Current, End };

// One stream of a compound file. Its sectors are resolved when it is opened, so
// reading copies straight from the source in runs of adjacent sectors.
class CompoundStream {
public:
    // The stream's size, or less when the file ends inside the stream's last sector.
    std::uint64_t size() const { return m_size; }
    // Copies up to n bytes from the current position; fewer at the end of the stream.
    std::size_t read(void *dst, std::size_t n);
    // Moves the position; past the end is allowed (reads there return 0), before
    // the start throws SheetsError.
    void seek(std::int64_t offset, SeekOrigin origin);
    std::uint64_t position() const { return m_pos; }

private:
    friend class CompoundFile;
    CompoundStream(std::shared_ptr<const ByteSource> source, std::uint64_t size, std::vector<std::uint64_t> unitOffsets,
                   unsigned unitShift);

    std::shared_ptr<const ByteSource> m_source;
    std::uint64_t m_size;
    std::vector<std::uint64_t> m_unitOffsets; // file offset of each sector of the stream
    unsigned m_unitShift;                     // log2 of the sector size the stream is stored in
    std::uint64_t m_pos = 0;
};

class CompoundFile {
public:
    // Reads the header, the allocation tables and the directory; throws SheetsError
    // with InvalidCompoundFileMessage when they do not hold together.
    explicit CompoundFile(std::shared_ptr<const ByteSource> source);
    ~CompoundFile();
    CompoundFile(CompoundFile &&) noexcept;
    CompoundFile &operator=(CompoundFile &&) noexcept;

    // The names of the root's children, streams and storages, in the order of the
    // directory's tree (left to right: sorted, in a well-formed file).
    std::vector<std::u16string> topLevelNames() const;
    // nullptr when the root has no stream of that name; names compare as [MS-CFB]
    // does (upper-case folding). A stream whose sectors are broken throws.
    std::unique_ptr<CompoundStream> openStream(const std::u16string &name) const;
    bool hasStorage(const std::u16string &name) const;

    // The root itself (name, class id and stamps; parent -1).
    CompoundElement root() const;
    // Every storage and stream below the root, each storage before what it holds. Throws
    // SheetsError with InvalidCompoundFileMessage for a tree that loops.
    std::vector<CompoundElement> elements() const;
    // The stream of an element that elements() listed.
    std::unique_ptr<CompoundStream> openElement(std::uint32_t entryId) const;

private:
    std::unique_ptr<CompoundStream> openEntry(const cfb::DirectoryEntry &entry) const;

    struct Layout;
    std::shared_ptr<const ByteSource> m_source;
    std::unique_ptr<Layout> m_layout;
};
