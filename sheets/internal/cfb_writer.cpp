#include "sheets/internal/cfb_writer.h"

#include "sheets/sheets_error.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace cfb {

namespace {

constexpr std::size_t SectorSize = 512;
constexpr std::size_t EntriesPerSector = SectorSize / 4;            // FAT entries in a FAT sector
constexpr std::size_t DifatEntriesPerSector = EntriesPerSector - 1; // the last one chains on
constexpr std::size_t HeaderDifatEntries = 109;
constexpr std::size_t DirectoryEntrySize = 128;

constexpr std::uint32_t DifatSect = 0xFFFFFFFC;
constexpr std::uint32_t FatSect = 0xFFFFFFFD;
constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t FreeSect = 0xFFFFFFFF;
constexpr std::uint32_t NoStream = 0xFFFFFFFF;

constexpr std::array<std::uint8_t, 8> Signature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

void put16(std::uint8_t *at, std::uint16_t v)
{
    at[0] = std::uint8_t(v);
    at[1] = std::uint8_t(v >> 8);
}

void put32(std::uint8_t *at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        at[i] = std::uint8_t(v >> (8 * i));
}

std::size_t sectorsFor(std::size_t bytes)
{
    return (bytes + SectorSize - 1) / SectorSize;
}

// Where everything goes: FAT sectors first, then DIFAT sectors, the directory, the stream.
struct Layout {
    std::size_t fatSectors = 0;
    std::size_t difatSectors = 0;
    std::size_t streamSectors = 0;

    std::size_t firstDifat() const { return fatSectors; }
    std::size_t directory() const { return fatSectors + difatSectors; }
    std::size_t firstStream() const { return directory() + 1; }
    std::size_t total() const { return firstStream() + streamSectors; }
};

std::size_t difatSectorsFor(std::size_t fatSectors)
{
    return fatSectors > HeaderDifatEntries
               ? (fatSectors - HeaderDifatEntries + DifatEntriesPerSector - 1) / DifatEntriesPerSector
               : 0;
}

// The FAT must map every sector including its own and the DIFAT's, so its size is the
// smallest that covers the total it makes.
Layout layoutFor(std::size_t streamBytes)
{
    Layout layout;
    layout.streamSectors = sectorsFor(streamBytes);
    layout.fatSectors = 1;
    for (;;) {
        layout.difatSectors = difatSectorsFor(layout.fatSectors);
        if (layout.fatSectors * EntriesPerSector >= layout.total())
            return layout;
        ++layout.fatSectors;
    }
}

void writeDirectoryEntry(std::uint8_t *entry, std::u16string_view name, std::uint8_t type, std::uint32_t child,
                         std::uint32_t startSector, std::uint64_t size)
{
    for (std::size_t i = 0; i < name.size(); ++i)
        put16(entry + 2 * i, name[i]);
    put16(entry + 64, std::uint16_t((name.size() + 1) * 2));
    entry[66] = type;
    entry[67] = 1; // black: a tree of one node per level is a valid red-black tree
    put32(entry + 68, NoStream);
    put32(entry + 72, NoStream);
    put32(entry + 76, child);
    put32(entry + 116, startSector);
    put32(entry + 120, std::uint32_t(size));
    put32(entry + 124, std::uint32_t(size >> 32));
}

} // namespace

std::vector<std::uint8_t> writeCompoundFile(std::u16string_view streamName, std::span<const std::uint8_t> stream)
{
    if (stream.size() < MiniStreamCutoff)
        throw SheetsError(
            SHEETS_MESSAGE("SheetsError", "A stream below 4096 bytes cannot be written without a mini stream"));
    if (stream.size() > 0x80000000u)
        throw SheetsError(
            SHEETS_MESSAGE("SheetsError", "A stream above 2 GiB cannot be written to a version 3 compound file"));
    if (streamName.empty() || streamName.size() > 31)
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "A compound-file stream name must have 1 to 31 characters"));

    const Layout layout = layoutFor(stream.size());
    std::vector<std::uint8_t> file((1 + layout.total()) * SectorSize, 0);
    auto sector = [&](std::size_t s) { return file.data() + (1 + s) * SectorSize; };

    std::uint8_t *header = file.data();
    std::copy(Signature.begin(), Signature.end(), header);
    put16(header + 24, 0x003E); // minor version
    put16(header + 26, 0x0003); // major version: 512-byte sectors
    put16(header + 28, 0xFFFE); // byte order mark: little-endian
    put16(header + 30, 9);      // sector shift
    put16(header + 32, 6);      // mini sector shift
    put32(header + 44, std::uint32_t(layout.fatSectors));
    put32(header + 48, std::uint32_t(layout.directory()));
    put32(header + 56, std::uint32_t(MiniStreamCutoff));
    put32(header + 60, EndOfChain); // no mini FAT
    put32(header + 68, layout.difatSectors ? std::uint32_t(layout.firstDifat()) : EndOfChain);
    put32(header + 72, std::uint32_t(layout.difatSectors));
    for (std::size_t i = 0; i < HeaderDifatEntries; ++i)
        put32(header + 76 + 4 * i, i < layout.fatSectors ? std::uint32_t(i) : FreeSect);

    // DIFAT sectors: the FAT sector numbers beyond the header's, each sector chained to the next.
    for (std::size_t d = 0; d < layout.difatSectors; ++d) {
        std::uint8_t *at = sector(layout.firstDifat() + d);
        for (std::size_t i = 0; i < DifatEntriesPerSector; ++i) {
            const std::size_t fat = HeaderDifatEntries + d * DifatEntriesPerSector + i;
            put32(at + 4 * i, fat < layout.fatSectors ? std::uint32_t(fat) : FreeSect);
        }
        const bool last = d + 1 == layout.difatSectors;
        put32(at + 4 * DifatEntriesPerSector, last ? EndOfChain : std::uint32_t(layout.firstDifat() + d + 1));
    }

    // The FAT: its own sectors, the DIFAT's, the one-sector directory, then the stream's chain.
    std::uint8_t *fat = sector(0); // the FAT sectors are adjacent, so one run of entries
    auto setFat = [&](std::size_t s, std::uint32_t v) { put32(fat + 4 * s, v); };
    for (std::size_t s = 0; s < layout.fatSectors * EntriesPerSector; ++s)
        setFat(s, FreeSect);
    for (std::size_t s = 0; s < layout.fatSectors; ++s)
        setFat(s, FatSect);
    for (std::size_t s = 0; s < layout.difatSectors; ++s)
        setFat(layout.firstDifat() + s, DifatSect);
    setFat(layout.directory(), EndOfChain);
    for (std::size_t s = 0; s < layout.streamSectors; ++s) {
        const std::size_t at = layout.firstStream() + s;
        setFat(at, s + 1 == layout.streamSectors ? EndOfChain : std::uint32_t(at + 1));
    }

    std::uint8_t *directory = sector(layout.directory());
    writeDirectoryEntry(directory, u"Root Entry", 5, 1, EndOfChain, 0);
    writeDirectoryEntry(directory + DirectoryEntrySize, streamName, 2, NoStream, std::uint32_t(layout.firstStream()),
                        stream.size());
    for (std::size_t e = 2; e < SectorSize / DirectoryEntrySize; ++e) {
        std::uint8_t *unused = directory + e * DirectoryEntrySize;
        put32(unused + 68, NoStream);
        put32(unused + 72, NoStream);
        put32(unused + 76, NoStream);
    }

    std::memcpy(sector(layout.firstStream()), stream.data(), stream.size());
    return file;
}

// The directory's own case folding (cfb_directory.h, whose names clash with the ones above).
std::u16string foldName(std::u16string_view name);

namespace {

constexpr std::size_t MiniSectorSize = 64;

void put64(std::uint8_t *at, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        at[i] = std::uint8_t(v >> (8 * i));
}

// [MS-CFB] orders siblings by name length first, then by the upper-case names.
bool siblingBefore(const std::u16string &a, const std::u16string &b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    return foldName(a) < foldName(b);
}

struct DirectoryLinks {
    std::uint32_t left = NoStream;
    std::uint32_t right = NoStream;
    std::uint32_t child = NoStream;
    bool red = false;
};

// Builds the siblings (directory ids, sorted) into a tree split at the middle. Such a tree
// has every empty link at depth h or h + 1; colouring the nodes of depth h red (below the
// root) gives every path the same number of black nodes, so it is a valid red-black tree.
std::uint32_t buildTree(std::span<const std::uint32_t> sorted, int depth, int redDepth,
                        std::vector<DirectoryLinks> &links)
{
    if (sorted.empty())
        return NoStream;
    const std::size_t middle = sorted.size() / 2;
    const std::uint32_t id = sorted[middle];
    links[id].left = buildTree(sorted.first(middle), depth + 1, redDepth, links);
    links[id].right = buildTree(sorted.subspan(middle + 1), depth + 1, redDepth, links);
    links[id].red = depth == redDepth && depth > 0;
    return id;
}

void writeEntry(std::uint8_t *entry, std::u16string_view name, std::uint8_t type, const DirectoryLinks &links,
                const std::array<std::uint8_t, 16> &classId, std::uint32_t stateBits, std::uint64_t created,
                std::uint64_t modified, std::uint32_t startSector, std::uint64_t size)
{
    for (std::size_t i = 0; i < name.size(); ++i)
        put16(entry + 2 * i, name[i]);
    put16(entry + 64, std::uint16_t((name.size() + 1) * 2));
    entry[66] = type;
    entry[67] = links.red ? 0 : 1;
    put32(entry + 68, links.left);
    put32(entry + 72, links.right);
    put32(entry + 76, links.child);
    std::copy(classId.begin(), classId.end(), entry + 80);
    put32(entry + 96, stateBits);
    put64(entry + 100, created);
    put64(entry + 108, modified);
    put32(entry + 116, startSector);
    put64(entry + 120, size);
}

} // namespace

std::vector<std::uint8_t> writeCompoundFile(const RootEntry &root, std::span<const TreeEntry> entries)
{
    const std::size_t count = entries.size();
    std::vector<std::vector<std::uint32_t>> children(count + 1); // [0]: the root's
    for (std::size_t i = 0; i < count; ++i) {
        const TreeEntry &e = entries[i];
        if (e.name.empty() || e.name.size() > 31)
            throw SheetsError(
                SHEETS_MESSAGE("SheetsError", "A compound-file element name must have 1 to 31 characters"));
        if (e.parent >= int(i) || (e.parent >= 0 && !entries[std::size_t(e.parent)].isStorage))
            throw SheetsError(SHEETS_MESSAGE("SheetsError", "A compound-file element must lie in an earlier storage"));
        if (!e.isStorage && e.data.size() > 0x80000000u)
            throw SheetsError(
                SHEETS_MESSAGE("SheetsError", "A stream above 2 GiB cannot be written to a version 3 compound file"));
        children[std::size_t(e.parent + 1)].push_back(std::uint32_t(i + 1));
    }

    std::vector<DirectoryLinks> links(count + 1);
    for (std::size_t storage = 0; storage <= count; ++storage) {
        std::vector<std::uint32_t> &ids = children[storage];
        if (ids.empty())
            continue;
        std::sort(ids.begin(), ids.end(), [&](std::uint32_t a, std::uint32_t b) {
            return siblingBefore(entries[a - 1].name, entries[b - 1].name);
        });
        for (std::size_t k = 1; k < ids.size(); ++k)
            if (!siblingBefore(entries[ids[k - 1] - 1].name, entries[ids[k] - 1].name))
                throw SheetsError(
                    SHEETS_MESSAGE("SheetsError", "Two elements of one compound-file storage share a name"));
        int height = 0;
        while ((std::size_t(2) << height) <= ids.size())
            ++height;
        links[storage].child = buildTree(ids, 0, height, links);
    }

    // Where every stream goes: the small ones one after another in the mini stream, each
    // from a fresh 64-byte sector, the others in sectors of their own.
    std::vector<std::size_t> firstUnit(count + 1, 0);
    std::size_t miniSectors = 0;
    std::size_t bigSectors = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const TreeEntry &e = entries[i];
        if (e.isStorage || e.data.empty())
            continue;
        if (e.data.size() < MiniStreamCutoff) {
            firstUnit[i + 1] = miniSectors;
            miniSectors += (e.data.size() + MiniSectorSize - 1) / MiniSectorSize;
        } else {
            firstUnit[i + 1] = bigSectors;
            bigSectors += sectorsFor(e.data.size());
        }
    }
    const std::size_t directorySectors = (count + 1 + 3) / 4;
    const std::size_t miniFatSectors = (miniSectors * 4 + SectorSize - 1) / SectorSize;
    const std::size_t miniStreamSectors = sectorsFor(miniSectors * MiniSectorSize);
    const std::size_t payload = directorySectors + miniFatSectors + miniStreamSectors + bigSectors;
    std::size_t fatSectors = 1;
    std::size_t difatSectors = 0;
    for (;;) {
        difatSectors = difatSectorsFor(fatSectors);
        if (fatSectors * EntriesPerSector >= fatSectors + difatSectors + payload)
            break;
        ++fatSectors;
    }
    const std::size_t firstDifat = fatSectors;
    const std::size_t firstDirectory = firstDifat + difatSectors;
    const std::size_t firstMiniFat = firstDirectory + directorySectors;
    const std::size_t firstMiniStream = firstMiniFat + miniFatSectors;
    const std::size_t firstBig = firstMiniStream + miniStreamSectors;
    const std::size_t total = firstBig + bigSectors;
    if (total * SectorSize > 0xFFFFFFF0u)
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "A compound file above 4 GiB cannot be written"));

    std::vector<std::uint8_t> file((1 + total) * SectorSize, 0);
    auto sector = [&](std::size_t s) { return file.data() + (1 + s) * SectorSize; };

    std::uint8_t *header = file.data();
    std::copy(Signature.begin(), Signature.end(), header);
    put16(header + 24, 0x003E);
    put16(header + 26, 0x0003);
    put16(header + 28, 0xFFFE);
    put16(header + 30, 9);
    put16(header + 32, 6);
    put32(header + 44, std::uint32_t(fatSectors));
    put32(header + 48, std::uint32_t(firstDirectory));
    put32(header + 56, std::uint32_t(MiniStreamCutoff));
    put32(header + 60, miniFatSectors ? std::uint32_t(firstMiniFat) : EndOfChain);
    put32(header + 64, std::uint32_t(miniFatSectors));
    put32(header + 68, difatSectors ? std::uint32_t(firstDifat) : EndOfChain);
    put32(header + 72, std::uint32_t(difatSectors));
    for (std::size_t i = 0; i < HeaderDifatEntries; ++i)
        put32(header + 76 + 4 * i, i < fatSectors ? std::uint32_t(i) : FreeSect);
    for (std::size_t d = 0; d < difatSectors; ++d) {
        std::uint8_t *at = sector(firstDifat + d);
        for (std::size_t i = 0; i < DifatEntriesPerSector; ++i) {
            const std::size_t fat = HeaderDifatEntries + d * DifatEntriesPerSector + i;
            put32(at + 4 * i, fat < fatSectors ? std::uint32_t(fat) : FreeSect);
        }
        put32(at + 4 * DifatEntriesPerSector, d + 1 == difatSectors ? EndOfChain : std::uint32_t(firstDifat + d + 1));
    }

    std::uint8_t *fat = sector(0);
    auto setFat = [&](std::size_t s, std::uint32_t v) { put32(fat + 4 * s, v); };
    auto chainRun = [&](std::size_t first, std::size_t n) {
        for (std::size_t s = 0; s < n; ++s)
            setFat(first + s, s + 1 == n ? EndOfChain : std::uint32_t(first + s + 1));
    };
    for (std::size_t s = 0; s < fatSectors * EntriesPerSector; ++s)
        setFat(s, FreeSect);
    for (std::size_t s = 0; s < fatSectors; ++s)
        setFat(s, FatSect);
    for (std::size_t s = 0; s < difatSectors; ++s)
        setFat(firstDifat + s, DifatSect);
    chainRun(firstDirectory, directorySectors);
    chainRun(firstMiniFat, miniFatSectors);
    chainRun(firstMiniStream, miniStreamSectors);

    std::uint8_t *miniFat = miniFatSectors ? sector(firstMiniFat) : nullptr;
    if (miniFat)
        std::fill(miniFat, miniFat + miniFatSectors * SectorSize, 0xFF);

    std::uint8_t *directory = sector(firstDirectory);
    writeEntry(directory, u"Root Entry", 5, links[0], root.classId, 0, 0, root.modified,
               miniStreamSectors ? std::uint32_t(firstMiniStream) : EndOfChain, miniSectors * MiniSectorSize);
    for (std::size_t i = 0; i < count; ++i) {
        const TreeEntry &e = entries[i];
        std::uint8_t *at = directory + (i + 1) * DirectoryEntrySize;
        std::uint32_t start = EndOfChain;
        const std::size_t size = e.isStorage ? 0 : e.data.size();
        if (size >= MiniStreamCutoff) {
            const std::size_t first = firstBig + firstUnit[i + 1];
            const std::size_t n = sectorsFor(size);
            chainRun(first, n);
            std::memcpy(sector(first), e.data.data(), size);
            start = std::uint32_t(first);
        } else if (size > 0) {
            const std::size_t first = firstUnit[i + 1];
            const std::size_t n = (size + MiniSectorSize - 1) / MiniSectorSize;
            for (std::size_t m = 0; m < n; ++m)
                put32(miniFat + 4 * (first + m), m + 1 == n ? EndOfChain : std::uint32_t(first + m + 1));
            // The mini stream's sectors are adjacent, so its bytes are one run.
            std::memcpy(sector(firstMiniStream) + first * MiniSectorSize, e.data.data(), size);
            start = std::uint32_t(first);
        }
        writeEntry(at, e.name, e.isStorage ? 1 : 2, links[i + 1], e.classId, e.stateBits, e.created, e.modified, start,
                   size);
    }
    for (std::size_t e = count + 1; e < directorySectors * 4; ++e) {
        std::uint8_t *unused = directory + e * DirectoryEntrySize;
        put32(unused + 68, NoStream);
        put32(unused + 72, NoStream);
        put32(unused + 76, NoStream);
    }
    return file;
}

} // namespace cfb
