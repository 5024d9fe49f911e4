// Test-only maker of compound files in memory: valid files of either version with
// streams in FAT sectors and in the mini stream, and an image that tells where
// every structure lies so a test can break exactly one of them.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

using CfbStreams = std::vector<std::pair<std::u16string, std::vector<std::uint8_t>>>;

enum class CfbTreeShape {
    Balanced,   // the middle name at the top, as writers usually make it
    RightChain, // every child the right sibling of the one before: the deepest tree
};

struct CfbOptions {
    int version = 3;                        // 3: 512-byte sectors, 4: 4096-byte sectors
    std::vector<std::u16string> storages{}; // empty storages below the root
    CfbTreeShape tree = CfbTreeShape::Balanced;
    bool reverseChains = false;        // give every chain descending sectors
    std::uint32_t extraFatSectors = 0; // FAT sectors naming only sectors past the end
    bool difatEndsWithFree = false;    // last DIFAT sector's next link is a free marker
    bool freeMiniFatStart = false;     // no mini stream: first mini FAT sector free, not end
    bool fatAtStart = false;           // FAT and DIFAT first, so the last stream ends the file
};

// Where the builder put things: sector numbers, directory ids, and byte offsets.
struct CfbImage {
    std::vector<std::uint8_t> bytes;
    unsigned sectorShift = 9;
    std::vector<std::uint32_t> fatSectors;
    std::vector<std::uint32_t> difatSectors;
    std::vector<std::uint32_t> directorySectors;
    std::vector<std::uint32_t> miniFatSectors;
    std::vector<std::uint32_t> miniContainer;             // the root entry's chain
    std::vector<std::vector<std::uint32_t>> streamChains; // per input stream: FAT or mini sectors
    std::vector<bool> streamInMini;
    std::vector<std::uint32_t> storageIds; // directory ids of opts.storages

    std::uint32_t sectorSize() const { return 1u << sectorShift; }
    std::uint64_t sectorOffset(std::uint32_t sector) const { return (std::uint64_t(sector) + 1) << sectorShift; }
    std::uint64_t fatEntryOffset(std::uint32_t sector) const;
    std::uint64_t miniFatEntryOffset(std::uint32_t miniSector) const;
    std::uint64_t directoryEntryOffset(std::uint32_t id) const;
    // Directory id of the input stream at index (the root is 0, streams follow).
    static std::uint32_t streamId(std::size_t index) { return std::uint32_t(index + 1); }

    void putU8(std::uint64_t at, std::uint8_t v);
    void putU16(std::uint64_t at, std::uint16_t v);
    void putU32(std::uint64_t at, std::uint32_t v);
    void putU64(std::uint64_t at, std::uint64_t v);
    std::uint32_t getU32(std::uint64_t at) const;

    // Directory entry fields by offset inside the 128-byte entry.
    static constexpr std::uint64_t Left = 68, Right = 72, Child = 76, Start = 116, Size = 120, Type = 66;
};

CfbImage buildCompoundImage(const CfbStreams &streams, const CfbOptions &opts = {});

inline std::vector<std::uint8_t> buildCompoundFile(const CfbStreams &streams, CfbOptions opts = {})
{
    return buildCompoundImage(streams, opts).bytes;
}

// Bytes 0, 1, 2, ... modulo 251, so a misplaced run of any length shows.
std::vector<std::uint8_t> cfbPattern(std::size_t size, std::uint8_t seed = 0);
