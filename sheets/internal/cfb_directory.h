// The directory of a compound file ([MS-CFB] 2.6): 128-byte entries naming each
// storage and stream, the children of a storage kept as a red-black tree through
// the entries' left and right sibling links.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/byte_source.h"
#include "sheets/internal/cfb_allocation_table.h"
#include "sheets/internal/cfb_header.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cfb {

inline constexpr std::uint32_t NoStream = 0xFFFFFFFF;
inline constexpr std::size_t DirectoryEntrySize = 128;

enum class EntryType : std::uint8_t { Unused = 0, Storage = 1, Stream = 2, Root = 5 };

struct DirectoryEntry {
    std::u16string name;
    EntryType type = EntryType::Unused;
    std::uint32_t left = NoStream;
    std::uint32_t right = NoStream;
    std::uint32_t child = NoStream;
    std::uint32_t startSector = EndOfChain;
    std::uint64_t size = 0;
    // Kept only to be copied when a file is written anew: a storage's class id, its user
    // flags and the two FILETIME stamps.
    std::array<std::uint8_t, 16> classId{};
    std::uint32_t stateBits = 0;
    std::uint64_t created = 0;
    std::uint64_t modified = 0;
};

// Decodes one 128-byte entry. version 3 files keep only the low 32 bits of a
// stream's size; older writers left garbage in the high ones, so they are dropped.
DirectoryEntry parseDirectoryEntry(std::span<const std::uint8_t> raw, std::uint16_t majorVersion);

// The name as [MS-CFB] compares it: every character folded to upper case.
std::u16string foldName(std::u16string_view name);

class Directory {
public:
    // Reads the directory chain; entry 0 must be the root storage.
    static Directory read(const ByteSource &source, const Header &header, const AllocationTable &fat);

    std::size_t size() const { return m_entries.size(); }
    const DirectoryEntry &entry(std::uint32_t id) const { return m_entries.at(id); }
    const DirectoryEntry &root() const { return m_entries.front(); }

    // The ids of a storage's children in tree order (left subtree, node, right
    // subtree). Throws on an id past the directory, an entry that is neither
    // storage nor stream, or a link back to an entry already met.
    std::vector<std::uint32_t> children(std::uint32_t storage) const;

private:
    std::vector<DirectoryEntry> m_entries;
};

} // namespace cfb
