#include "cfb_writer.h"

#include "sheets_error.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace cfb {

namespace {

constexpr std::size_t kSectorSize = 512;
constexpr std::size_t kEntriesPerSector = kSectorSize / 4;      // FAT entries in a FAT sector
constexpr std::size_t kDifatEntriesPerSector = kEntriesPerSector - 1;  // the last one chains on
constexpr std::size_t kHeaderDifatEntries = 109;
constexpr std::size_t kDirectoryEntrySize = 128;

constexpr std::uint32_t kDifatSect = 0xFFFFFFFC;
constexpr std::uint32_t kFatSect = 0xFFFFFFFD;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kFreeSect = 0xFFFFFFFF;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;

constexpr std::array<std::uint8_t, 8> kSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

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

std::size_t sectorsFor(std::size_t bytes) { return (bytes + kSectorSize - 1) / kSectorSize; }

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
    return fatSectors > kHeaderDifatEntries
               ? (fatSectors - kHeaderDifatEntries + kDifatEntriesPerSector - 1) / kDifatEntriesPerSector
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
        if (layout.fatSectors * kEntriesPerSector >= layout.total())
            return layout;
        ++layout.fatSectors;
    }
}

void writeDirectoryEntry(std::uint8_t *entry, std::u16string_view name, std::uint8_t type,
                         std::uint32_t child, std::uint32_t startSector, std::uint64_t size)
{
    for (std::size_t i = 0; i < name.size(); ++i)
        put16(entry + 2 * i, name[i]);
    put16(entry + 64, std::uint16_t((name.size() + 1) * 2));
    entry[66] = type;
    entry[67] = 1;  // black: a tree of one node per level is a valid red-black tree
    put32(entry + 68, kNoStream);
    put32(entry + 72, kNoStream);
    put32(entry + 76, child);
    put32(entry + 116, startSector);
    put32(entry + 120, std::uint32_t(size));
    put32(entry + 124, std::uint32_t(size >> 32));
}

} // namespace

std::vector<std::uint8_t> writeCompoundFile(std::u16string_view streamName,
                                            std::span<const std::uint8_t> stream)
{
    if (stream.size() < kMiniStreamCutoff)
        throw SheetsError("A stream below 4096 bytes cannot be written without a mini stream");
    if (stream.size() > 0x80000000u)
        throw SheetsError("A stream above 2 GiB cannot be written to a version 3 compound file");
    if (streamName.empty() || streamName.size() > 31)
        throw SheetsError("A compound-file stream name must have 1 to 31 characters");

    const Layout layout = layoutFor(stream.size());
    std::vector<std::uint8_t> file((1 + layout.total()) * kSectorSize, 0);
    auto sector = [&](std::size_t s) { return file.data() + (1 + s) * kSectorSize; };

    std::uint8_t *header = file.data();
    std::copy(kSignature.begin(), kSignature.end(), header);
    put16(header + 24, 0x003E);  // minor version
    put16(header + 26, 0x0003);  // major version: 512-byte sectors
    put16(header + 28, 0xFFFE);  // byte order mark: little-endian
    put16(header + 30, 9);       // sector shift
    put16(header + 32, 6);       // mini sector shift
    put32(header + 44, std::uint32_t(layout.fatSectors));
    put32(header + 48, std::uint32_t(layout.directory()));
    put32(header + 56, std::uint32_t(kMiniStreamCutoff));
    put32(header + 60, kEndOfChain);  // no mini FAT
    put32(header + 68, layout.difatSectors ? std::uint32_t(layout.firstDifat()) : kEndOfChain);
    put32(header + 72, std::uint32_t(layout.difatSectors));
    for (std::size_t i = 0; i < kHeaderDifatEntries; ++i)
        put32(header + 76 + 4 * i, i < layout.fatSectors ? std::uint32_t(i) : kFreeSect);

    // DIFAT sectors: the FAT sector numbers beyond the header's, each sector chained to the next.
    for (std::size_t d = 0; d < layout.difatSectors; ++d) {
        std::uint8_t *at = sector(layout.firstDifat() + d);
        for (std::size_t i = 0; i < kDifatEntriesPerSector; ++i) {
            const std::size_t fat = kHeaderDifatEntries + d * kDifatEntriesPerSector + i;
            put32(at + 4 * i, fat < layout.fatSectors ? std::uint32_t(fat) : kFreeSect);
        }
        const bool last = d + 1 == layout.difatSectors;
        put32(at + 4 * kDifatEntriesPerSector,
              last ? kEndOfChain : std::uint32_t(layout.firstDifat() + d + 1));
    }

    // The FAT: its own sectors, the DIFAT's, the one-sector directory, then the stream's chain.
    std::uint8_t *fat = sector(0);  // the FAT sectors are adjacent, so one run of entries
    auto setFat = [&](std::size_t s, std::uint32_t v) { put32(fat + 4 * s, v); };
    for (std::size_t s = 0; s < layout.fatSectors * kEntriesPerSector; ++s)
        setFat(s, kFreeSect);
    for (std::size_t s = 0; s < layout.fatSectors; ++s)
        setFat(s, kFatSect);
    for (std::size_t s = 0; s < layout.difatSectors; ++s)
        setFat(layout.firstDifat() + s, kDifatSect);
    setFat(layout.directory(), kEndOfChain);
    for (std::size_t s = 0; s < layout.streamSectors; ++s) {
        const std::size_t at = layout.firstStream() + s;
        setFat(at, s + 1 == layout.streamSectors ? kEndOfChain : std::uint32_t(at + 1));
    }

    std::uint8_t *directory = sector(layout.directory());
    writeDirectoryEntry(directory, u"Root Entry", 5, 1, kEndOfChain, 0);
    writeDirectoryEntry(directory + kDirectoryEntrySize, streamName, 2, kNoStream,
                        std::uint32_t(layout.firstStream()), stream.size());
    for (std::size_t e = 2; e < kSectorSize / kDirectoryEntrySize; ++e) {
        std::uint8_t *unused = directory + e * kDirectoryEntrySize;
        put32(unused + 68, kNoStream);
        put32(unused + 72, kNoStream);
        put32(unused + 76, kNoStream);
    }

    std::memcpy(sector(layout.firstStream()), stream.data(), stream.size());
    return file;
}

}
