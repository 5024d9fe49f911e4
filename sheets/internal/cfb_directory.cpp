#include "sheets/internal/cfb_directory.h"

#include "sheets/internal/byte_cursor.h"
#include "sheets/internal/compound_file.h"
#include "sheets/sheets_error.h"

#include <algorithm>

namespace cfb {

namespace {

[[noreturn]] void broken()
{
    throw SheetsError(InvalidCompoundFileMessage);
}

// Simple upper-case mapping of the alphabets a stream name can plausibly use;
// everything else compares as it stands.
char16_t upper(char16_t c)
{
    if (c >= u'a' && c <= u'z')
        return char16_t(c - 0x20);
    if (c < 0x80)
        return c;
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return char16_t(c - 0x20);
    if (c == 0xFF)
        return 0x178;
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs capital and small letters, mostly as even/odd and
        // from 0x139 to 0x148 and 0x179 to 0x17E as odd/even.
        const bool oddCapitals = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
            return c;
        if (oddCapitals)
            return (c % 2 == 0) ? char16_t(c - 1) : c;
        return (c % 2 == 1) ? char16_t(c - 1) : c;
    }
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2)
        return char16_t(c - 0x20);
    if (c >= 0x430 && c <= 0x44F)
        return char16_t(c - 0x20);
    if (c >= 0x450 && c <= 0x45F)
        return char16_t(c - 0x50);
    return c;
}

EntryType typeFrom(std::uint8_t raw)
{
    switch (raw) {
    case 1:
        return EntryType::Storage;
    case 2:
        return EntryType::Stream;
    case 5:
        return EntryType::Root;
    default:
        return EntryType::Unused;
    }
}

} // namespace

std::u16string foldName(std::u16string_view name)
{
    std::u16string folded(name);
    for (auto &c : folded)
        c = upper(c);
    return folded;
}

DirectoryEntry parseDirectoryEntry(std::span<const std::uint8_t> raw, std::uint16_t majorVersion)
{
    ByteCursor in(raw);
    DirectoryEntry e;
    in.seek(64);
    const std::uint16_t nameBytes = in.u16();
    e.type = typeFrom(in.u8());
    in.skip(1); // red-black colour: only the links matter for reading
    e.left = in.u32();
    e.right = in.u32();
    e.child = in.u32();
    for (std::uint8_t &b : e.classId)
        b = in.u8();
    e.stateBits = in.u32();
    e.created = in.u64();
    e.modified = in.u64();
    e.startSector = in.u32();
    e.size = in.u64();
    if (majorVersion < 4)
        e.size &= 0xFFFFFFFFu;

    // The length counts the terminating zero. A length that is odd or too long is
    // read as far as the 32 characters the field holds, and a writer that left it
    // zero still has its name read up to the terminator.
    const std::size_t maxChars = nameBytes == 0 ? 32 : std::min<std::size_t>(nameBytes / 2, 32);
    in.seek(0);
    for (std::size_t i = 0; i < maxChars; ++i) {
        const char16_t c = in.u16();
        if (c == 0)
            break;
        e.name.push_back(c);
    }
    return e;
}

Directory Directory::read(const ByteSource &source, const Header &header, const AllocationTable &fat)
{
    const SectorLayout layout{source.size(), header.sectorShift};
    const auto sectors = fat.chainToEnd(header.firstDirectorySector, layout.sectorCount());
    Directory dir;
    dir.m_entries.reserve(sectors.size() * header.sectorSize() / DirectoryEntrySize);
    std::vector<std::uint8_t> buffer(header.sectorSize());
    for (std::uint32_t s : sectors) {
        // Bytes the file does not hold read as zero, that is as unused entries.
        readSector(source, layout, s, buffer, 0);
        for (std::size_t at = 0; at < buffer.size(); at += DirectoryEntrySize)
            dir.m_entries.push_back(parseDirectoryEntry(
                std::span<const std::uint8_t>(buffer).subspan(at, DirectoryEntrySize), header.majorVersion));
    }
    if (dir.m_entries.empty() || dir.m_entries.front().type != EntryType::Root)
        broken();
    return dir;
}

std::vector<std::uint32_t> Directory::children(std::uint32_t storage) const
{
    std::vector<bool> seen(m_entries.size());
    seen.at(storage) = true;
    std::vector<std::uint32_t> result;
    std::vector<std::uint32_t> pending;
    std::uint32_t current = m_entries.at(storage).child;
    while (current != NoStream || !pending.empty()) {
        while (current != NoStream) {
            if (current >= m_entries.size() || seen[current])
                broken();
            const EntryType type = m_entries[current].type;
            if (type != EntryType::Storage && type != EntryType::Stream)
                broken();
            seen[current] = true;
            pending.push_back(current);
            current = m_entries[current].left;
        }
        current = pending.back();
        pending.pop_back();
        result.push_back(current);
        current = m_entries[current].right;
    }
    return result;
}

} // namespace cfb
