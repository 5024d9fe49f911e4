// Writes a compound file ([MS-CFB] version 3, 512-byte sectors) that holds one stream below
// the root: the container in which an Excel 97-2003 workbook keeps its "Workbook" stream.
#pragma once

#include <array>
#include "sheets/internal/private.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cfb {

// Streams below this size belong in the mini stream, which this writer does not make; a
// caller pads its stream to this size (Excel itself never writes a smaller workbook stream).
inline constexpr std::size_t MiniStreamCutoff = 4096;

// The whole file: header, FAT (with DIFAT sectors once the FAT outgrows the header's 109
// entries), the directory (root and the stream) and the stream's sectors. Throws SheetsError
// for a stream below the cutoff or above 2 GiB, or a name longer than 31 characters.
std::vector<std::uint8_t> writeCompoundFile(std::u16string_view streamName, std::span<const std::uint8_t> stream);

// One storage or stream of a tree to write below the root.
struct TreeEntry {
    std::u16string name; // 1 to 31 characters, unique within its storage
    bool isStorage = false;
    int parent = -1;                      // index of its storage in the same list; -1: the root
    std::span<const std::uint8_t> data{}; // a stream's bytes, kept alive by the caller
    std::array<std::uint8_t, 16> classId{};
    std::uint32_t stateBits = 0;
    std::uint64_t created = 0;
    std::uint64_t modified = 0;
};

// What the root entry carries besides its children.
struct RootEntry {
    std::array<std::uint8_t, 16> classId{};
    std::uint64_t modified = 0;
};

// The whole file of a tree of storages and streams (version 3, 512-byte sectors): streams
// below the cutoff go into the mini stream, the rest into sectors of their own; each storage's
// children form a red-black tree in the order [MS-CFB] sorts names. Throws SheetsError for a
// name that is empty, longer than 31 characters or met twice in one storage, a parent that is
// not an earlier storage, or a file above the version's 2 GiB stream limit.
std::vector<std::uint8_t> writeCompoundFile(const RootEntry &root, std::span<const TreeEntry> entries);

} // namespace cfb
