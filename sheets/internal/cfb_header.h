// The compound-file header ([MS-CFB] 2.2): the first 512 bytes, naming the sector
// size, where the directory, the mini FAT and the DIFAT begin, and the first 109
// FAT sector numbers.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/byte_source.h"

#include <array>
#include <cstdint>
#include <span>

namespace cfb {

inline constexpr std::array<std::uint8_t, 8> Signature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
inline constexpr std::uint64_t HeaderSize = 512;
inline constexpr std::size_t HeaderDifatEntries = 109;

// Sector numbers at and above this one are markers, not sectors.
inline constexpr std::uint32_t MaxRegularSector = 0xFFFFFFFA;
inline constexpr std::uint32_t DifatSector = 0xFFFFFFFC;
inline constexpr std::uint32_t FatSector = 0xFFFFFFFD;
inline constexpr std::uint32_t EndOfChain = 0xFFFFFFFE;
inline constexpr std::uint32_t FreeSector = 0xFFFFFFFF;

inline constexpr bool isRegularSector(std::uint32_t s)
{
    return s <= MaxRegularSector;
}

struct Header {
    std::uint16_t minorVersion = 0;
    std::uint16_t majorVersion = 0;
    unsigned sectorShift = 0;     // 9 (512 bytes) or 12 (4096 bytes)
    unsigned miniSectorShift = 0; // 6 (64 bytes)
    std::uint32_t directorySectorCount = 0;
    std::uint32_t fatSectorCount = 0;
    std::uint32_t firstDirectorySector = EndOfChain;
    std::uint32_t miniStreamCutoff = 0;
    std::uint32_t firstMiniFatSector = EndOfChain;
    std::uint32_t miniFatSectorCount = 0;
    std::uint32_t firstDifatSector = EndOfChain;
    std::uint32_t difatSectorCount = 0;
    std::array<std::uint32_t, HeaderDifatEntries> difat{};

    std::uint32_t sectorSize() const { return 1u << sectorShift; }
    std::uint32_t miniSectorSize() const { return 1u << miniSectorShift; }
};

// True when the source begins with the signature and is long enough for a header.
bool hasSignature(const ByteSource &source);

// Reads and checks the header; a source that is not a well-formed compound file
// throws SheetsError with the container message.
Header readHeader(const ByteSource &source);

// Where the sectors of one file lie: sector s starts at (s + 1) * sector size, the
// header filling the place of sector -1. Only sectors whose first byte lies in the
// file exist; the last of them may be cut short by the end of the file.
struct SectorLayout {
    std::uint64_t fileSize = 0;
    unsigned shift = 9;

    std::uint64_t sectorSize() const { return std::uint64_t(1) << shift; }
    std::uint64_t sectorCount() const
    {
        const std::uint64_t first = sectorSize();
        return fileSize > first ? (fileSize - first + sectorSize() - 1) >> shift : 0;
    }
    std::uint64_t offsetOf(std::uint32_t sector) const { return (std::uint64_t(sector) + 1) << shift; }
    // Bytes of the sector that the file holds (the sector must exist).
    std::uint64_t bytesInFile(std::uint32_t sector) const
    {
        const std::uint64_t rest = fileSize - offsetOf(sector);
        return rest < sectorSize() ? rest : sectorSize();
    }
};

// Reads one existing sector into out (sector size bytes), filling whatever lies
// past the end of the file with fill.
void readSector(const ByteSource &source, const SectorLayout &layout, std::uint32_t sector, std::span<std::uint8_t> out,
                std::uint8_t fill);

} // namespace cfb
