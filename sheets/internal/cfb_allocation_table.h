// The allocation tables of a compound file ([MS-CFB] 2.3-2.5): the FAT, found
// through the DIFAT, links the sectors of every chain; the mini FAT does the same
// for the 64-byte sectors of the mini stream.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/byte_source.h"
#include "sheets/internal/cfb_header.h"

#include <cstdint>
#include <vector>

namespace cfb {

class AllocationTable {
public:
    AllocationTable() = default;
    explicit AllocationTable(std::vector<std::uint32_t> next) : m_next(std::move(next)) {}

    std::size_t size() const { return m_next.size(); }
    std::uint32_t next(std::uint32_t sector) const { return m_next.at(sector); }

    // The first count sectors of the chain from start. Throws when the chain ends
    // before that, names a sector at or past limit (the sectors that exist), or
    // comes back to a sector it already passed. What follows the count-th sector is
    // not looked at, so an over-long chain is read as far as it is needed.
    std::vector<std::uint32_t> chain(std::uint32_t start, std::uint64_t count, std::uint64_t limit) const;
    // The whole chain from start up to its end-of-chain marker, with the same checks.
    std::vector<std::uint32_t> chainToEnd(std::uint32_t start, std::uint64_t limit) const;

private:
    std::vector<std::uint32_t> walk(std::uint32_t start, std::uint64_t count, bool toEnd, std::uint64_t limit) const;

    std::vector<std::uint32_t> m_next;
};

// The FAT: the sectors the header and the DIFAT chain name, read as far as the
// file holds them. Entries for sectors past the end of the file are never used.
AllocationTable readFat(const ByteSource &source, const Header &header);

// The mini FAT: the chain from the header's first mini FAT sector, read whole.
AllocationTable readMiniFat(const ByteSource &source, const Header &header, const AllocationTable &fat);

} // namespace cfb
