#include "cfb_builder.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::uint32_t End = 0xFFFFFFFE;
constexpr std::uint32_t Free = 0xFFFFFFFF;
constexpr std::uint32_t Fat = 0xFFFFFFFD;
constexpr std::uint32_t Difat = 0xFFFFFFFC;
constexpr std::uint32_t Cutoff = 4096;
constexpr std::uint32_t Mini = 64;

std::uint32_t unitsFor(std::uint64_t bytes, std::uint32_t unit)
{
    return std::uint32_t((bytes + unit - 1) / unit);
}

std::vector<std::uint32_t> allocate(std::uint32_t &next, std::uint32_t count, bool reverse)
{
    std::vector<std::uint32_t> out(count);
    for (auto &s : out)
        s = next++;
    if (reverse)
        std::reverse(out.begin(), out.end());
    return out;
}

void link(std::vector<std::uint32_t> &table, const std::vector<std::uint32_t> &chain)
{
    for (std::size_t i = 0; i < chain.size(); ++i)
        table.at(chain[i]) = i + 1 < chain.size() ? chain[i + 1] : End;
}

std::uint32_t difatSectorsFor(std::uint32_t fatSectors, std::uint32_t perSector)
{
    return fatSectors <= 109 ? 0 : unitsFor(fatSectors - 109, perSector - 1);
}

// [MS-CFB] order of siblings: shorter names first, then by upper-cased characters.
bool nameLess(const std::u16string &a, const std::u16string &b)
{
    if (a.size() != b.size())
        return a.size() < b.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto up = [](char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - 32) : c; };
        if (up(a[i]) != up(b[i]))
            return up(a[i]) < up(b[i]);
    }
    return false;
}

struct Entry {
    std::u16string name;
    std::uint8_t type = 0;
    std::uint32_t left = Free, right = Free, child = Free;
    std::uint32_t start = End;
    std::uint64_t size = 0;
};

std::uint32_t balanced(std::vector<Entry> &entries, const std::vector<std::uint32_t> &ids, std::size_t lo,
                       std::size_t hi)
{
    if (lo >= hi)
        return Free;
    const std::size_t mid = lo + (hi - lo) / 2;
    Entry &e = entries[ids[mid]];
    e.left = balanced(entries, ids, lo, mid);
    e.right = balanced(entries, ids, mid + 1, hi);
    return ids[mid];
}

} // namespace

std::uint64_t CfbImage::fatEntryOffset(std::uint32_t sector) const
{
    const std::uint32_t per = sectorSize() / 4;
    return sectorOffset(fatSectors.at(sector / per)) + 4 * (sector % per);
}

std::uint64_t CfbImage::miniFatEntryOffset(std::uint32_t miniSector) const
{
    const std::uint32_t per = sectorSize() / 4;
    return sectorOffset(miniFatSectors.at(miniSector / per)) + 4 * (miniSector % per);
}

std::uint64_t CfbImage::directoryEntryOffset(std::uint32_t id) const
{
    const std::uint32_t per = sectorSize() / 128;
    return sectorOffset(directorySectors.at(id / per)) + 128 * (id % per);
}

void CfbImage::putU8(std::uint64_t at, std::uint8_t v)
{
    bytes.at(at) = v;
}
void CfbImage::putU16(std::uint64_t at, std::uint16_t v)
{
    for (int i = 0; i < 2; ++i)
        bytes.at(at + i) = std::uint8_t(v >> (8 * i));
}
void CfbImage::putU32(std::uint64_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        bytes.at(at + i) = std::uint8_t(v >> (8 * i));
}
void CfbImage::putU64(std::uint64_t at, std::uint64_t v)
{
    for (int i = 0; i < 8; ++i)
        bytes.at(at + i) = std::uint8_t(v >> (8 * i));
}
std::uint32_t CfbImage::getU32(std::uint64_t at) const
{
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(bytes.at(at + i)) << (8 * i);
    return v;
}

std::vector<std::uint8_t> cfbPattern(std::size_t size, std::uint8_t seed)
{
    std::vector<std::uint8_t> out(size);
    for (std::size_t i = 0; i < size; ++i)
        out[i] = std::uint8_t((i + seed) % 251);
    return out;
}

CfbImage buildCompoundImage(const CfbStreams &streams, const CfbOptions &opts)
{
    if (opts.version != 3 && opts.version != 4)
        throw std::invalid_argument("version must be 3 or 4");
    CfbImage img;
    img.sectorShift = opts.version == 4 ? 12 : 9;
    const std::uint32_t ss = img.sectorSize();
    const std::uint32_t per = ss / 4;

    std::vector<Entry> entries(1 + streams.size() + opts.storages.size());
    entries[0].name = u"Root Entry";
    entries[0].type = 5;
    for (std::size_t i = 0; i < streams.size(); ++i) {
        entries[i + 1].name = streams[i].first;
        entries[i + 1].type = 2;
        entries[i + 1].size = streams[i].second.size();
    }
    for (std::size_t i = 0; i < opts.storages.size(); ++i) {
        const auto id = std::uint32_t(1 + streams.size() + i);
        entries[id].name = opts.storages[i];
        entries[id].type = 1;
        img.storageIds.push_back(id);
    }

    // Small streams go to the mini stream, one after the other.
    std::uint32_t nextMini = 0;
    img.streamChains.resize(streams.size());
    img.streamInMini.resize(streams.size());
    for (std::size_t i = 0; i < streams.size(); ++i) {
        const auto size = streams[i].second.size();
        if (size < Cutoff) {
            img.streamInMini[i] = true;
            img.streamChains[i] = allocate(nextMini, unitsFor(size, Mini), opts.reverseChains);
        }
    }

    // Every count is known before any sector is placed, so the FAT can go first
    // (as Excel writes it) or last.
    const std::uint32_t dirCount = unitsFor(entries.size() * 128, ss);
    const std::uint32_t miniFatCount = unitsFor(std::uint64_t(nextMini) * 4, ss);
    const std::uint32_t containerCount = unitsFor(std::uint64_t(nextMini) * Mini, ss);
    std::uint32_t dataCount = dirCount + miniFatCount + containerCount;
    for (std::size_t i = 0; i < streams.size(); ++i)
        if (!img.streamInMini[i])
            dataCount += unitsFor(streams[i].second.size(), ss);
    std::uint32_t fatCount = 1;
    for (;;) {
        const std::uint32_t all = fatCount + opts.extraFatSectors;
        if (std::uint64_t(fatCount) * per >= std::uint64_t(dataCount) + all + difatSectorsFor(all, per))
            break;
        ++fatCount;
    }
    fatCount += opts.extraFatSectors;

    std::uint32_t next = 0;
    auto placeFat = [&] {
        img.fatSectors = allocate(next, fatCount, false);
        img.difatSectors = allocate(next, difatSectorsFor(fatCount, per), false);
    };
    if (opts.fatAtStart)
        placeFat();
    img.directorySectors = allocate(next, dirCount, false);
    img.miniFatSectors = allocate(next, miniFatCount, false);
    img.miniContainer = allocate(next, containerCount, opts.reverseChains);
    for (std::size_t i = 0; i < streams.size(); ++i)
        if (!img.streamInMini[i])
            img.streamChains[i] = allocate(next, unitsFor(streams[i].second.size(), ss), opts.reverseChains);
    if (!opts.fatAtStart)
        placeFat();
    const std::uint32_t total = next;

    std::vector<std::uint32_t> fat(std::size_t(fatCount) * per, Free);
    link(fat, img.directorySectors);
    link(fat, img.miniFatSectors);
    link(fat, img.miniContainer);
    for (std::size_t i = 0; i < streams.size(); ++i)
        if (!img.streamInMini[i])
            link(fat, img.streamChains[i]);
    for (auto s : img.fatSectors)
        fat[s] = Fat;
    for (auto s : img.difatSectors)
        fat[s] = Difat;
    std::vector<std::uint32_t> miniFat(img.miniFatSectors.size() * per, Free);
    for (std::size_t i = 0; i < streams.size(); ++i)
        if (img.streamInMini[i])
            link(miniFat, img.streamChains[i]);

    for (std::size_t i = 0; i < streams.size(); ++i) {
        Entry &e = entries[i + 1];
        e.start = img.streamChains[i].empty() ? End : img.streamChains[i].front();
    }
    if (!img.miniContainer.empty()) {
        entries[0].start = img.miniContainer.front();
        entries[0].size = std::uint64_t(nextMini) * Mini;
    }

    std::vector<std::uint32_t> children(entries.size() - 1);
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i] = std::uint32_t(i + 1);
    std::stable_sort(children.begin(), children.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return nameLess(entries[a].name, entries[b].name); });
    if (opts.tree == CfbTreeShape::Balanced) {
        entries[0].child = balanced(entries, children, 0, children.size());
    } else if (!children.empty()) {
        entries[0].child = children.front();
        for (std::size_t i = 0; i + 1 < children.size(); ++i)
            entries[children[i]].right = children[i + 1];
    }

    img.bytes.assign(std::size_t(total + 1) * ss, 0);
    std::copy_n("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8, img.bytes.begin());
    img.putU16(24, 0x003E);
    img.putU16(26, std::uint16_t(opts.version));
    img.putU16(28, 0xFFFE);
    img.putU16(30, std::uint16_t(img.sectorShift));
    img.putU16(32, 6);
    img.putU32(40, opts.version == 4 ? std::uint32_t(img.directorySectors.size()) : 0);
    img.putU32(44, fatCount);
    img.putU32(48, img.directorySectors.front());
    img.putU32(56, Cutoff);
    const bool noMini = img.miniFatSectors.empty();
    img.putU32(60, noMini ? (opts.freeMiniFatStart ? Free : End) : img.miniFatSectors.front());
    img.putU32(64, std::uint32_t(img.miniFatSectors.size()));
    img.putU32(68, img.difatSectors.empty() ? End : img.difatSectors.front());
    img.putU32(72, std::uint32_t(img.difatSectors.size()));
    for (std::uint32_t i = 0; i < 109; ++i)
        img.putU32(76 + 4 * i, i < fatCount ? img.fatSectors[i] : Free);
    for (std::size_t d = 0; d < img.difatSectors.size(); ++d) {
        const std::uint64_t at = img.sectorOffset(img.difatSectors[d]);
        for (std::uint32_t i = 0; i + 1 < per; ++i) {
            const std::size_t k = 109 + d * (per - 1) + i;
            img.putU32(at + 4 * i, k < fatCount ? img.fatSectors[k] : Free);
        }
        const bool last = d + 1 == img.difatSectors.size();
        img.putU32(at + 4 * (per - 1), last ? (opts.difatEndsWithFree ? Free : End) : img.difatSectors[d + 1]);
    }

    for (std::size_t i = 0; i < fat.size(); ++i)
        img.putU32(img.sectorOffset(img.fatSectors[i / per]) + 4 * (i % per), fat[i]);
    for (std::size_t i = 0; i < miniFat.size(); ++i)
        img.putU32(img.sectorOffset(img.miniFatSectors[i / per]) + 4 * (i % per), miniFat[i]);

    const std::size_t slots = img.directorySectors.size() * ss / 128;
    for (std::uint32_t id = 0; id < slots; ++id) {
        const std::uint64_t at = img.directoryEntryOffset(id);
        const Entry e = id < entries.size() ? entries[id] : Entry{};
        for (std::size_t c = 0; c < e.name.size() && c < 31; ++c)
            img.putU16(at + 2 * c, e.name[c]);
        img.putU16(at + 64, e.name.empty() ? 0 : std::uint16_t(2 * (std::min<std::size_t>(e.name.size(), 31) + 1)));
        img.putU8(at + 66, e.type);
        img.putU8(at + 67, 1);
        img.putU32(at + CfbImage::Left, e.left);
        img.putU32(at + CfbImage::Right, e.right);
        img.putU32(at + CfbImage::Child, e.child);
        img.putU32(at + CfbImage::Start, id < entries.size() ? e.start : 0);
        img.putU64(at + CfbImage::Size, e.size);
    }

    for (std::size_t i = 0; i < streams.size(); ++i) {
        const auto &data = streams[i].second;
        const std::uint32_t unit = img.streamInMini[i] ? Mini : ss;
        for (std::size_t k = 0; k < img.streamChains[i].size(); ++k) {
            const std::uint32_t s = img.streamChains[i][k];
            std::uint64_t at;
            if (img.streamInMini[i]) {
                const std::uint64_t inMini = std::uint64_t(s) * Mini;
                at = img.sectorOffset(img.miniContainer.at(inMini / ss)) + inMini % ss;
            } else {
                at = img.sectorOffset(s);
            }
            const std::size_t from = k * unit;
            const std::size_t n = std::min<std::size_t>(unit, data.size() - from);
            std::copy_n(data.begin() + std::ptrdiff_t(from), n, img.bytes.begin() + std::ptrdiff_t(at));
        }
    }
    return img;
}
