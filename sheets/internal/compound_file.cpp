#include "sheets/internal/compound_file.h"

#include "sheets/internal/cfb_allocation_table.h"
#include "sheets/internal/cfb_directory.h"
#include "sheets/internal/cfb_header.h"
#include "sheets/sheets_error.h"

#include <algorithm>
#include <cstring>
#include <limits>

using namespace cfb;

namespace {

[[noreturn]] void broken()
{
    throw SheetsError(InvalidCompoundFileMessage);
}

// The sectors of a stream as file offsets, and how many of its bytes the file
// really holds.
struct Placement {
    std::vector<std::uint64_t> offsets;
    std::uint64_t readable = 0;
};

std::uint64_t unitsFor(std::uint64_t bytes, unsigned shift)
{
    return (bytes >> shift) + ((bytes & ((std::uint64_t(1) << shift) - 1)) != 0);
}

// A stream kept in FAT sectors. Only its last sector may be cut short by the end
// of the file; a gap anywhere else would lose data from the middle.
Placement placeInFat(const SectorLayout &layout, const AllocationTable &fat, std::uint32_t start, std::uint64_t size)
{
    const auto chain = fat.chain(start, unitsFor(size, layout.shift), layout.sectorCount());
    Placement p;
    p.offsets.reserve(chain.size());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const std::uint64_t held = layout.bytesInFile(chain[i]);
        if (i + 1 < chain.size() && held < layout.sectorSize())
            broken();
        p.offsets.push_back(layout.offsetOf(chain[i]));
        if (i + 1 == chain.size())
            p.readable = std::min(size, (std::uint64_t(chain.size()) - 1) * layout.sectorSize() + held);
    }
    return p;
}

} // namespace

bool isCompoundFile(const ByteSource &source)
{
    return hasSignature(source);
}

struct CompoundFile::Layout {
    Header header;
    SectorLayout sectors;
    AllocationTable fat;
    Directory directory;
    std::vector<std::uint32_t> topLevel;

    const DirectoryEntry *find(const std::u16string &name, EntryType type) const
    {
        // A plain search rather than a descent of the tree: writers that sort the
        // tree wrongly still have their streams found, as Excel finds them.
        const std::u16string wanted = foldName(name);
        for (std::uint32_t id : topLevel) {
            const DirectoryEntry &e = directory.entry(id);
            if (e.type == type && foldName(e.name) == wanted)
                return &e;
        }
        return nullptr;
    }
};

CompoundFile::CompoundFile(std::shared_ptr<const ByteSource> source) : m_source(std::move(source))
{
    try {
        auto layout = std::make_unique<Layout>();
        layout->header = readHeader(*m_source);
        layout->sectors = SectorLayout{m_source->size(), layout->header.sectorShift};
        layout->fat = readFat(*m_source, layout->header);
        layout->directory = Directory::read(*m_source, layout->header, layout->fat);
        layout->topLevel = layout->directory.children(0);
        m_layout = std::move(layout);
    } catch (const SheetsError &) {
        broken();
    } catch (const std::out_of_range &) {
        broken();
    }
}

CompoundFile::~CompoundFile() = default;
CompoundFile::CompoundFile(CompoundFile &&) noexcept = default;
CompoundFile &CompoundFile::operator=(CompoundFile &&) noexcept = default;

std::vector<std::u16string> CompoundFile::topLevelNames() const
{
    std::vector<std::u16string> names;
    names.reserve(m_layout->topLevel.size());
    for (std::uint32_t id : m_layout->topLevel)
        names.push_back(m_layout->directory.entry(id).name);
    return names;
}

bool CompoundFile::hasStorage(const std::u16string &name) const
{
    return m_layout->find(name, EntryType::Storage) != nullptr;
}

std::unique_ptr<CompoundStream> CompoundFile::openStream(const std::u16string &name) const
{
    const DirectoryEntry *entry = m_layout->find(name, EntryType::Stream);
    if (!entry)
        return nullptr;
    return openEntry(*entry);
}

namespace {

CompoundElement elementOf(const DirectoryEntry &e, std::uint32_t id, int parent)
{
    CompoundElement element;
    element.name = e.name;
    element.isStorage = e.type != EntryType::Stream;
    element.parent = parent;
    element.entryId = id;
    element.classId = e.classId;
    element.stateBits = e.stateBits;
    element.created = e.created;
    element.modified = e.modified;
    return element;
}

} // namespace

CompoundElement CompoundFile::root() const
{
    return elementOf(m_layout->directory.root(), 0, -1);
}

std::vector<CompoundElement> CompoundFile::elements() const
{
    const Directory &directory = m_layout->directory;
    std::vector<CompoundElement> list;
    std::vector<bool> seen(directory.size());
    seen[0] = true;
    try {
        // Breadth first: a storage is listed before its children, each id at most once, so a
        // link back up the tree cannot make the walk go round.
        for (const std::uint32_t id : m_layout->topLevel) {
            if (seen.at(id))
                broken();
            seen[id] = true;
            list.push_back(elementOf(directory.entry(id), id, -1));
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!list[i].isStorage)
                continue;
            for (const std::uint32_t id : directory.children(list[i].entryId)) {
                if (seen.at(id))
                    broken();
                seen[id] = true;
                list.push_back(elementOf(directory.entry(id), id, int(i)));
            }
        }
    } catch (const std::out_of_range &) {
        broken();
    }
    return list;
}

std::unique_ptr<CompoundStream> CompoundFile::openElement(std::uint32_t entryId) const
{
    if (entryId >= m_layout->directory.size() || m_layout->directory.entry(entryId).type != EntryType::Stream)
        broken();
    return openEntry(m_layout->directory.entry(entryId));
}

std::unique_ptr<CompoundStream> CompoundFile::openEntry(const DirectoryEntry &streamEntry) const
{
    const DirectoryEntry *entry = &streamEntry;
    const Layout &l = *m_layout;
    try {
        if (entry->size >= l.header.miniStreamCutoff) {
            Placement p = placeInFat(l.sectors, l.fat, entry->startSector, entry->size);
            return std::unique_ptr<CompoundStream>(
                new CompoundStream(m_source, p.readable, std::move(p.offsets), l.header.sectorShift));
        }

        // A small stream lives in the mini stream, whose own sectors are the root
        // entry's FAT chain; each 64-byte mini sector lies inside one of them.
        const DirectoryEntry &root = l.directory.root();
        const Placement container = placeInFat(l.sectors, l.fat, root.startSector, root.size);
        const AllocationTable miniFat = readMiniFat(*m_source, l.header, l.fat);
        const unsigned miniShift = l.header.miniSectorShift;
        const auto chain = miniFat.chain(entry->startSector, unitsFor(entry->size, miniShift),
                                         unitsFor(container.readable, miniShift));
        const std::uint64_t miniSize = l.header.miniSectorSize();
        const std::uint64_t within = l.sectors.sectorSize() - 1;
        Placement p;
        p.offsets.reserve(chain.size());
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const std::uint64_t at = std::uint64_t(chain[i]) << miniShift;
            const std::uint64_t held = std::min(miniSize, container.readable - at);
            if (i + 1 < chain.size() && held < miniSize)
                broken();
            p.offsets.push_back(container.offsets[at >> l.sectors.shift] + (at & within));
            if (i + 1 == chain.size())
                p.readable = std::min(entry->size, (std::uint64_t(chain.size()) - 1) * miniSize + held);
        }
        return std::unique_ptr<CompoundStream>(
            new CompoundStream(m_source, p.readable, std::move(p.offsets), miniShift));
    } catch (const SheetsError &) {
        broken();
    } catch (const std::out_of_range &) {
        broken();
    }
}

CompoundStream::CompoundStream(std::shared_ptr<const ByteSource> source, std::uint64_t size,
                               std::vector<std::uint64_t> unitOffsets, unsigned unitShift)
    : m_source(std::move(source)), m_size(size), m_unitOffsets(std::move(unitOffsets)), m_unitShift(unitShift)
{}

std::size_t CompoundStream::read(void *dst, std::size_t n)
{
    if (m_pos >= m_size || n == 0)
        return 0;
    const std::uint64_t total = std::min<std::uint64_t>(n, m_size - m_pos);
    auto *out = static_cast<std::uint8_t *>(dst);
    const std::uint64_t unit = std::uint64_t(1) << m_unitShift;
    std::uint64_t done = 0;
    while (done < total) {
        // Copy as one run every following sector that lies right after this one.
        std::size_t index = static_cast<std::size_t>(m_pos >> m_unitShift);
        const std::uint64_t start = m_unitOffsets[index] + (m_pos & (unit - 1));
        std::uint64_t run = unit - (m_pos & (unit - 1));
        while (run < total - done && index + 1 < m_unitOffsets.size()
               && m_unitOffsets[index + 1] == m_unitOffsets[index] + unit) {
            ++index;
            run += unit;
        }
        run = std::min(run, total - done);
        m_source->readAt(start, std::span<std::uint8_t>(out + done, static_cast<std::size_t>(run)));
        done += run;
        m_pos += run;
    }
    return static_cast<std::size_t>(total);
}

void CompoundStream::seek(std::int64_t offset, SeekOrigin origin)
{
    std::uint64_t base = 0;
    switch (origin) {
    case SeekOrigin::Begin:
        base = 0;
        break;
    case SeekOrigin::Current:
        base = m_pos;
        break;
    case SeekOrigin::End:
        base = m_size;
        break;
    }
    if (offset < 0) {
        const std::uint64_t back = std::uint64_t(0) - static_cast<std::uint64_t>(offset);
        if (back > base)
            throw SheetsError(SHEETS_MESSAGE("SheetsError", "Seek before the start of a stream"));
        m_pos = base - back;
    } else {
        const auto forward = static_cast<std::uint64_t>(offset);
        m_pos = forward > std::numeric_limits<std::uint64_t>::max() - base ? std::numeric_limits<std::uint64_t>::max()
                                                                           : base + forward;
    }
}
