#include "sheets/internal/cfb_allocation_table.h"

#include "sheets/internal/compound_file.h"
#include "sheets/sheets_error.h"

#include <algorithm>
#include <unordered_set>

namespace cfb {

namespace {

[[noreturn]] void broken()
{
    throw SheetsError(InvalidCompoundFileMessage);
}

std::uint32_t entryAt(const std::vector<std::uint8_t> &sector, std::size_t i)
{
    const std::uint8_t *p = sector.data() + 4 * i;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

void appendEntries(std::vector<std::uint32_t> &table, const std::vector<std::uint8_t> &sector)
{
    for (std::size_t i = 0; i < sector.size() / 4; ++i)
        table.push_back(entryAt(sector, i));
}

} // namespace

std::vector<std::uint32_t> AllocationTable::chain(std::uint32_t start, std::uint64_t count, std::uint64_t limit) const
{
    // A chain of distinct sectors is never longer than the sectors that exist, nor longer than
    // the table can link (every sector but the last needs an entry); checking that first keeps a
    // hostile stream size from sizing anything.
    if (count > std::min<std::uint64_t>(limit, std::uint64_t(m_next.size()) + 1))
        broken();
    return walk(start, count, false, limit);
}

std::vector<std::uint32_t> AllocationTable::chainToEnd(std::uint32_t start, std::uint64_t limit) const
{
    return walk(start, 0, true, limit);
}

std::vector<std::uint32_t> AllocationTable::walk(std::uint32_t start, std::uint64_t count, bool toEnd,
                                                 std::uint64_t limit) const
{
    std::vector<std::uint32_t> sectors;
    if (!toEnd)
        sectors.reserve(static_cast<std::size_t>(count));
    // Only sectors the table has an entry for can be followed, so the bookkeeping is sized by
    // the table (what the file holds), never by the file's apparent length.
    std::vector<bool> seen;
    std::uint32_t current = start;
    while (toEnd || sectors.size() < count) {
        if (current == EndOfChain && toEnd)
            break;
        if (!isRegularSector(current) || current >= limit)
            broken();
        // A sector past the table can only end the chain, so it cannot repeat an earlier one.
        if (current < m_next.size()) {
            if (seen.empty())
                seen.resize(m_next.size());
            if (seen[current])
                broken();
            seen[current] = true;
        }
        sectors.push_back(current);
        if (!toEnd && sectors.size() == count)
            break;
        if (current >= m_next.size())
            broken();
        current = m_next[current];
    }
    return sectors;
}

AllocationTable readFat(const ByteSource &source, const Header &header)
{
    const SectorLayout layout{source.size(), header.sectorShift};
    const std::uint64_t sectorCount = layout.sectorCount();
    const std::uint64_t perSector = header.sectorSize() / 4;
    // FAT sectors past the one that covers the file's last sector describe nothing
    // the file holds; stopping there bounds the table by the file's size.
    const std::uint64_t wanted =
        std::min<std::uint64_t>(header.fatSectorCount, (sectorCount + perSector - 1) / perSector);

    // The k-th FAT sector covers sectors from k * perSector on, so an entry that
    // names no sector leaves a hole in place rather than moving the rest up.
    std::vector<std::uint32_t> fatSectors;
    for (std::uint32_t s : header.difat) {
        if (fatSectors.size() >= wanted)
            break;
        fatSectors.push_back(s);
    }

    // The DIFAT chain: each sector lists FAT sectors and ends with the number of
    // the next DIFAT sector. A free marker there ends the chain as end-of-chain does.
    std::vector<std::uint8_t> buffer(header.sectorSize());
    // Each DIFAT sector adds entries, so the chain is no longer than the FAT sectors still
    // wanted call for; a loop shows as a sector met twice among those few.
    std::unordered_set<std::uint32_t> difatSectors;
    std::uint32_t difat = header.firstDifatSector;
    while (fatSectors.size() < wanted && isRegularSector(difat)) {
        if (difat >= sectorCount || !difatSectors.insert(difat).second)
            broken();
        readSector(source, layout, difat, buffer, 0xFF);
        for (std::size_t i = 0; i + 1 < perSector && fatSectors.size() < wanted; ++i)
            fatSectors.push_back(entryAt(buffer, i));
        difat = entryAt(buffer, perSector - 1);
    }

    std::vector<std::uint32_t> table;
    table.reserve(fatSectors.size() * perSector);
    for (std::uint32_t s : fatSectors) {
        // A FAT sector that is missing or that the file does not hold leaves its
        // sectors free: a chain through them fails when it is walked, anything
        // else still reads.
        if (isRegularSector(s) && s < sectorCount)
            readSector(source, layout, s, buffer, 0xFF);
        else
            std::fill(buffer.begin(), buffer.end(), std::uint8_t(0xFF));
        appendEntries(table, buffer);
    }
    return AllocationTable(std::move(table));
}

AllocationTable readMiniFat(const ByteSource &source, const Header &header, const AllocationTable &fat)
{
    // Writers that keep no mini stream mark the start free as often as end-of-chain.
    if (!isRegularSector(header.firstMiniFatSector))
        return AllocationTable();
    const SectorLayout layout{source.size(), header.sectorShift};
    const auto sectors = fat.chainToEnd(header.firstMiniFatSector, layout.sectorCount());
    std::vector<std::uint8_t> buffer(header.sectorSize());
    std::vector<std::uint32_t> table;
    table.reserve(sectors.size() * buffer.size() / 4);
    for (std::uint32_t s : sectors) {
        readSector(source, layout, s, buffer, 0xFF);
        appendEntries(table, buffer);
    }
    return AllocationTable(std::move(table));
}

} // namespace cfb
