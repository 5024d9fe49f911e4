// Damaged compound files: every cut-short prefix and every broken field ends in
// the container message, at opening or at opening the stream it breaks.
#include "cfb_test_support.h"
#include "sheets/sheets_error.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

constexpr std::uint32_t End = 0xFFFFFFFE;
constexpr std::uint32_t Free = 0xFFFFFFFF;
constexpr std::size_t Workbook = 0; // index of the FAT stream in the test files
constexpr std::size_t Summary = 1;  // index of the mini stream

CfbStreams sampleStreams()
{
    return {{u"Workbook", cfbPattern(10000, 1)}, {u"\x05SummaryInformation", cfbPattern(200, 2)}};
}

enum class Failure { None, Open, Workbook, Summary };

const char *describe(Failure f)
{
    switch (f) {
    case Failure::None:
        return "opens and reads";
    case Failure::Open:
        return "fails to open";
    case Failure::Workbook:
        return "fails at the workbook stream";
    case Failure::Summary:
        return "fails at the summary stream";
    }
    return "?";
}

// Opens the file and both streams, reading each whole; the first step that
// throws is the answer. A stream that opens must read a true prefix of its data.
Failure tryEverything(const std::vector<std::uint8_t> &bytes, std::optional<std::uint64_t> *workbookRead = nullptr,
                      const CfbStreams &streams = sampleStreams(), bool checkData = true)
{
    std::optional<CompoundFile> file;
    try {
        file.emplace(makeMemorySource(bytes));
    } catch (const SheetsError &e) {
        EXPECT_STREQ(e.what(), InvalidCompoundFileMessage);
        return Failure::Open;
    }
    const std::pair<std::size_t, Failure> steps[] = {{Workbook, Failure::Workbook}, {Summary, Failure::Summary}};
    for (const auto &[index, failure] : steps) {
        try {
            auto s = file->openStream(streams[index].first);
            if (!s)
                return failure;
            const auto got = readAll(*s, 61);
            EXPECT_EQ(got.size(), s->size());
            const auto &want = streams[index].second;
            if (!checkData)
                continue;
            if (got.size() > want.size()) {
                ADD_FAILURE() << "read " << got.size() << " bytes of a " << want.size() << "-byte stream";
                return Failure::None;
            }
            EXPECT_TRUE(std::equal(got.begin(), got.end(), want.begin()));
            if (index == Workbook && workbookRead)
                *workbookRead = got.size();
        } catch (const SheetsError &e) {
            EXPECT_STREQ(e.what(), InvalidCompoundFileMessage);
            return failure;
        }
    }
    return Failure::None;
}

TEST(CompoundFileCorruption, EveryCutShortPrefix)
{
    // FAT first, so the workbook's sectors end the file as Excel writes them.
    const CfbImage img = buildCompoundImage(sampleStreams(), {.fatAtStart = true});
    ASSERT_EQ(tryEverything(img.bytes), Failure::None);
    // The tree's last needed bytes are the sibling links of the third entry, the
    // top child of the root.
    const std::uint64_t treeEnd = img.sectorOffset(img.directorySectors[0]) + 2 * 128 + CfbImage::Right + 4;
    ASSERT_EQ(img.getU32(img.directoryEntryOffset(0) + CfbImage::Child), 2u);
    const std::uint64_t container = img.sectorOffset(img.miniContainer[0]);
    const std::uint64_t lastSector = img.sectorOffset(img.streamChains[Workbook].back());
    ASSERT_EQ(lastSector + 512, img.bytes.size());

    for (std::size_t len = 0; len < img.bytes.size(); ++len) {
        SCOPED_TRACE("prefix of " + std::to_string(len) + " bytes");
        const std::vector<std::uint8_t> prefix(img.bytes.begin(), img.bytes.begin() + std::ptrdiff_t(len));
        EXPECT_EQ(isCompoundFile(MemoryByteSource(std::span<const std::uint8_t>(prefix))), len >= 512);
        std::optional<std::uint64_t> workbookRead;
        const Failure got = tryEverything(prefix, &workbookRead);

        // The directory must hold the root and both children; after that only the
        // workbook's last sector may be cut, and then reads what it holds.
        Failure want = Failure::None;
        if (len < treeEnd)
            want = Failure::Open;
        else if (len <= lastSector)
            want = Failure::Workbook;
        else if (len < container + 200)
            want = Failure::Summary; // never reached: the container lies before the workbook
        ASSERT_EQ(got, want) << describe(got) << " instead of " << describe(want);
        if (want == Failure::None) {
            const std::uint64_t whole = (img.streamChains[Workbook].size() - 1) * 512;
            EXPECT_EQ(workbookRead, std::min<std::uint64_t>(10000, whole + (len - lastSector)));
        }
    }
}

TEST(CompoundFileCorruption, MiniStreamCutShortByTheEndOfTheFile)
{
    // With the FAT first and no FAT stream, the mini stream's container ends the
    // file: a cut inside it leaves the small stream's last mini sector short.
    const CfbImage mini = buildCompoundImage({{u"Small", cfbPattern(200, 2)}}, {.fatAtStart = true});
    const std::uint64_t container = mini.sectorOffset(mini.miniContainer[0]);
    ASSERT_EQ(container + 512, mini.bytes.size());
    for (std::uint64_t cut : {0, 100, 192, 193, 199, 200, 256, 511}) {
        SCOPED_TRACE("container cut to " + std::to_string(cut) + " bytes");
        const std::vector<std::uint8_t> prefix(mini.bytes.begin(),
                                               mini.bytes.begin() + std::ptrdiff_t(container + cut));
        const CompoundFile file = openBuilt(prefix);
        if (cut <= 192) {
            EXPECT_THROW(file.openStream(u"Small"), SheetsError);
            continue;
        }
        auto s = file.openStream(u"Small");
        const auto got = readAll(*s);
        EXPECT_EQ(got.size(), std::min<std::uint64_t>(200, cut));
        EXPECT_TRUE(std::equal(got.begin(), got.end(), cfbPattern(200, 2).begin()));
    }
}

struct Damage {
    const char *name;
    std::function<void(CfbImage &)> apply;
    Failure expected;
};

std::uint64_t entry(const CfbImage &img, std::uint32_t id, std::uint64_t field)
{
    return img.directoryEntryOffset(id) + field;
}

std::uint32_t rootChild(const CfbImage &img)
{
    return img.getU32(entry(img, 0, CfbImage::Child));
}

const std::vector<Damage> &damages()
{
    static const std::vector<Damage> table = {
        // Header.
        {"signature", [](CfbImage &i) { i.putU8(7, 0xE0); }, Failure::Open},
        {"CLSID is ignored", [](CfbImage &i) { i.putU8(8, 0x55); }, Failure::None},
        {"minor version is ignored", [](CfbImage &i) { i.putU16(24, 0x21); }, Failure::None},
        {"major version 2", [](CfbImage &i) { i.putU16(26, 2); }, Failure::Open},
        {"major version 5", [](CfbImage &i) { i.putU16(26, 5); }, Failure::Open},
        {"version 4 with 512-byte sectors is read by its sector size", [](CfbImage &i) { i.putU16(26, 4); },
         Failure::None},
        {"byte order mark swapped", [](CfbImage &i) { i.putU16(28, 0xFEFF); }, Failure::Open},
        {"sector shift 10", [](CfbImage &i) { i.putU16(30, 10); }, Failure::Open},
        {"sector shift 0", [](CfbImage &i) { i.putU16(30, 0); }, Failure::Open},
        {"mini sector shift 7", [](CfbImage &i) { i.putU16(32, 7); }, Failure::Open},
        {"mini stream cutoff 2048", [](CfbImage &i) { i.putU32(56, 2048); }, Failure::Open},
        {"directory sector count is ignored in version 3", [](CfbImage &i) { i.putU32(40, 7); }, Failure::None},
        {"no FAT sectors", [](CfbImage &i) { i.putU32(44, 0); }, Failure::Open},
        {"FAT sector count far beyond the file", [](CfbImage &i) { i.putU32(44, 0xFFFFFFF0); }, Failure::None},
        {"first directory sector past the end", [](CfbImage &i) { i.putU32(48, 4000); }, Failure::Open},
        {"first directory sector end-of-chain", [](CfbImage &i) { i.putU32(48, End); }, Failure::Open},
        {"first directory sector free", [](CfbImage &i) { i.putU32(48, Free); }, Failure::Open},
        {"transaction signature is ignored", [](CfbImage &i) { i.putU32(52, 9); }, Failure::None},
        {"first mini FAT sector past the end", [](CfbImage &i) { i.putU32(60, 4000); }, Failure::Summary},
        {"first mini FAT sector end-of-chain", [](CfbImage &i) { i.putU32(60, End); }, Failure::Summary},
        {"first FAT sector free", [](CfbImage &i) { i.putU32(76, Free); }, Failure::Open},
        {"first FAT sector past the end", [](CfbImage &i) { i.putU32(76, 4000); }, Failure::Open},
        {"first FAT sector is the directory", [](CfbImage &i) { i.putU32(76, i.directorySectors[0]); }, Failure::Open},

        // Directory.
        {"root entry typed as a storage", [](CfbImage &i) { i.putU8(entry(i, 0, CfbImage::Type), 1); }, Failure::Open},
        {"root entry unused", [](CfbImage &i) { i.putU8(entry(i, 0, CfbImage::Type), 0); }, Failure::Open},
        {"root child past the directory", [](CfbImage &i) { i.putU32(entry(i, 0, CfbImage::Child), 4); },
         Failure::Open},
        {"root child far past the directory", [](CfbImage &i) { i.putU32(entry(i, 0, CfbImage::Child), 0xFFFFFFF0); },
         Failure::Open},
        {"root child is the root", [](CfbImage &i) { i.putU32(entry(i, 0, CfbImage::Child), 0); }, Failure::Open},
        {"root child an unused entry", [](CfbImage &i) { i.putU32(entry(i, 0, CfbImage::Child), 3); }, Failure::Open},
        {"sibling links to itself",
         [](CfbImage &i) {
             const auto c = rootChild(i);
             i.putU32(entry(i, c, CfbImage::Right), c);
         },
         Failure::Open},
        {"sibling links back to the top child",
         [](CfbImage &i) {
             const auto c = rootChild(i);
             const auto other = c == 1 ? 2u : 1u;
             i.putU32(entry(i, other, CfbImage::Left), c);
         },
         Failure::Open},
        {"child entry unused", [](CfbImage &i) { i.putU8(entry(i, 1, CfbImage::Type), 0); }, Failure::Open},
        {"child entry of an unknown type", [](CfbImage &i) { i.putU8(entry(i, 1, CfbImage::Type), 3); }, Failure::Open},
        {"stream size beyond the file", [](CfbImage &i) { i.putU32(entry(i, 1, CfbImage::Size), 0x7FFFFFFF); },
         Failure::Workbook},
        {"stream size high half is ignored in version 3",
         [](CfbImage &i) { i.putU32(entry(i, 1, CfbImage::Size) + 4, 0x12); }, Failure::None},
        {"stream start past the end", [](CfbImage &i) { i.putU32(entry(i, 1, CfbImage::Start), 4000); },
         Failure::Workbook},
        {"stream start end-of-chain", [](CfbImage &i) { i.putU32(entry(i, 1, CfbImage::Start), End); },
         Failure::Workbook},
        {"stream start is a marker", [](CfbImage &i) { i.putU32(entry(i, 1, CfbImage::Start), 0xFFFFFFFB); },
         Failure::Workbook},
        {"stream name longer than its field is cut at 32 characters",
         [](CfbImage &i) { i.putU16(entry(i, 1, 64), 0xFFFF); }, Failure::None},
        {"stream name length odd", [](CfbImage &i) { i.putU16(entry(i, 1, 64), 17); }, Failure::None},
        {"stream name length zero", [](CfbImage &i) { i.putU16(entry(i, 1, 64), 0); }, Failure::None},
        {"stream name length cuts the name", [](CfbImage &i) { i.putU16(entry(i, 1, 64), 8); }, Failure::Workbook},
        {"mini stream start past its container", [](CfbImage &i) { i.putU32(entry(i, 2, CfbImage::Start), 8); },
         Failure::Summary},
        {"mini stream longer than its container", [](CfbImage &i) { i.putU32(entry(i, 2, CfbImage::Size), 4000); },
         Failure::Summary},
        {"root size cut below the mini stream", [](CfbImage &i) { i.putU32(entry(i, 0, CfbImage::Size), 128); },
         Failure::Summary},
        {"root start past the end", [](CfbImage &i) { i.putU32(entry(i, 0, CfbImage::Start), 4000); },
         Failure::Summary},

        // FAT.
        {"stream chain loops",
         [](CfbImage &i) {
             const auto &c = i.streamChains[Workbook];
             i.putU32(i.fatEntryOffset(c[1]), c[0]);
         },
         Failure::Workbook},
        {"stream chain sector links to itself",
         [](CfbImage &i) {
             const auto &c = i.streamChains[Workbook];
             i.putU32(i.fatEntryOffset(c[0]), c[0]);
         },
         Failure::Workbook},
        {"stream chain ends early",
         [](CfbImage &i) {
             const auto &c = i.streamChains[Workbook];
             i.putU32(i.fatEntryOffset(c[0]), End);
         },
         Failure::Workbook},
        {"stream chain runs into a free sector",
         [](CfbImage &i) {
             const auto &c = i.streamChains[Workbook];
             i.putU32(i.fatEntryOffset(c[0]), Free);
         },
         Failure::Workbook},
        {"stream chain runs past the end",
         [](CfbImage &i) {
             const auto &c = i.streamChains[Workbook];
             i.putU32(i.fatEntryOffset(c[0]), 4000);
         },
         Failure::Workbook},
        {"stream chain goes on past the stream's size",
         [](CfbImage &i) {
             const auto &c = i.streamChains[Workbook];
             i.putU32(i.fatEntryOffset(c.back()), c[0]);
         },
         Failure::None},
        {"directory chain loops",
         [](CfbImage &i) {
             const auto d = i.directorySectors[0];
             i.putU32(i.fatEntryOffset(d), d);
         },
         Failure::Open},
        {"directory sector marked free", [](CfbImage &i) { i.putU32(i.fatEntryOffset(i.directorySectors[0]), Free); },
         Failure::Open},
        {"mini FAT chain loops",
         [](CfbImage &i) {
             const auto m = i.miniFatSectors[0];
             i.putU32(i.fatEntryOffset(m), m);
         },
         Failure::Summary},
        {"mini stream container chain ends at once",
         [](CfbImage &i) { i.putU32(i.fatEntryOffset(i.miniContainer[0]), End); }, Failure::None},

        // Mini FAT.
        {"mini chain loops",
         [](CfbImage &i) {
             const auto &c = i.streamChains[Summary];
             i.putU32(i.miniFatEntryOffset(c[2]), c[0]);
         },
         Failure::Summary},
        {"mini chain ends early",
         [](CfbImage &i) {
             const auto &c = i.streamChains[Summary];
             i.putU32(i.miniFatEntryOffset(c[1]), End);
         },
         Failure::Summary},
        {"mini chain points past its container",
         [](CfbImage &i) {
             const auto &c = i.streamChains[Summary];
             i.putU32(i.miniFatEntryOffset(c[1]), 100);
         },
         Failure::Summary},
        {"mini chain runs into a free mini sector",
         [](CfbImage &i) {
             const auto &c = i.streamChains[Summary];
             i.putU32(i.miniFatEntryOffset(c[1]), Free);
         },
         Failure::Summary},
    };
    return table;
}

TEST(CompoundFileCorruption, OneFieldChanged)
{
    for (int version : {3, 4}) {
        for (const Damage &d : damages()) {
            SCOPED_TRACE(std::string("v") + std::to_string(version) + ": " + d.name);
            CfbImage img = buildCompoundImage(sampleStreams(), {.version = version});
            // Rows written for version 3 quirks do not carry over to version 4.
            if (version == 4 && (std::string(d.name).find("version") != std::string::npos))
                continue;
            d.apply(img);
            const Failure got = tryEverything(img.bytes);
            EXPECT_EQ(got, d.expected) << describe(got) << " instead of " << describe(d.expected);
        }
    }
}

TEST(CompoundFileCorruption, EveryByteOfTheStructuresFlipped)
{
    // Whatever one byte of the header, FAT, directory or mini FAT turns into, the
    // result is a file that reads or the container message: never a crash.
    const CfbImage img = buildCompoundImage(sampleStreams(), {.reverseChains = true});
    std::vector<std::uint64_t> offsets;
    for (std::uint64_t at = 0; at < 512; ++at)
        offsets.push_back(at);
    for (auto s : {img.fatSectors[0], img.directorySectors[0], img.miniFatSectors[0]})
        for (std::uint64_t at = 0; at < 512; ++at)
            offsets.push_back(img.sectorOffset(s) + at);
    for (std::uint64_t at : offsets) {
        for (std::uint8_t mask : {0x01, 0x80, 0xFF}) {
            auto bytes = img.bytes;
            bytes[at] ^= mask;
            SCOPED_TRACE("byte " + std::to_string(at) + " ^ " + std::to_string(mask));
            tryEverything(bytes, nullptr, sampleStreams(), false);
        }
    }
}

TEST(CompoundFileCorruption, HostileSizesInVersion4AllocateNothing)
{
    const std::uint64_t huge = std::uint64_t(1) << 62;
    {
        CfbImage img = buildCompoundImage(sampleStreams(), {.version = 4});
        img.putU64(entry(img, 1, CfbImage::Size), huge);
        EXPECT_EQ(tryEverything(img.bytes), Failure::Workbook);
    }
    {
        CfbImage img = buildCompoundImage(sampleStreams(), {.version = 4});
        img.putU64(entry(img, 0, CfbImage::Size), huge);
        EXPECT_EQ(tryEverything(img.bytes), Failure::Summary);
    }
    {
        CfbImage img = buildCompoundImage(sampleStreams(), {.version = 4});
        img.putU64(entry(img, 1, CfbImage::Size), ~std::uint64_t(0));
        EXPECT_EQ(tryEverything(img.bytes), Failure::Workbook);
    }
}

TEST(CompoundFileCorruption, DifatChainFaults)
{
    // Two DIFAT sectors: 109 + 127 FAT sectors are not enough for this stream.
    const CfbStreams streams = {{u"Workbook", cfbPattern(15'600'000)}, {u"\x05SummaryInformation", cfbPattern(200, 2)}};
    const CfbImage valid = buildCompoundImage(streams);
    ASSERT_EQ(valid.difatSectors.size(), 2u);
    const std::uint32_t first = valid.difatSectors[0];
    const std::vector<std::tuple<const char *, std::function<void(CfbImage &)>, Failure>> faults = {
        {"first DIFAT sector links to itself", [&](CfbImage &i) { i.putU32(i.sectorOffset(first) + 508, first); },
         Failure::Open},
        {"first DIFAT sector past the end", [](CfbImage &i) { i.putU32(68, 0x7FFFFFF0); }, Failure::Open},
        // Missing FAT sectors cover only the workbook's tail: the directory still
        // reads and the workbook stream is what breaks.
        {"first DIFAT sector end-of-chain", [](CfbImage &i) { i.putU32(68, End); }, Failure::Workbook},
        {"DIFAT entry free", [&](CfbImage &i) { i.putU32(i.sectorOffset(first), Free); }, Failure::Workbook},
        {"DIFAT entry past the end", [&](CfbImage &i) { i.putU32(i.sectorOffset(first) + 4, 0x7FFFFFF0); },
         Failure::Workbook},
        {"last DIFAT sector ends with a free marker",
         [&](CfbImage &i) { i.putU32(i.sectorOffset(valid.difatSectors[1]) + 508, Free); }, Failure::None},
    };
    for (const auto &[name, apply, expected] : faults) {
        SCOPED_TRACE(name);
        CfbImage img = valid;
        apply(img);
        EXPECT_EQ(tryEverything(img.bytes, nullptr, streams), expected);
    }
}

} // namespace

namespace {

// A file that claims to be far longer than what it holds: the bytes given, then zeros (a sparse
// file made long with truncate reads that way).
class LongSource final : public ByteSource {
public:
    LongSource(std::vector<std::uint8_t> head, std::uint64_t size) : m_head(std::move(head)), m_size(size) {}
    std::uint64_t size() const override { return m_size; }
    void readAt(std::uint64_t offset, std::span<std::uint8_t> out) const override
    {
        checkRange(offset, out.size());
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = offset + i < m_head.size() ? m_head[std::size_t(offset + i)] : 0;
    }

private:
    std::vector<std::uint8_t> m_head;
    std::uint64_t m_size;
};

} // namespace

TEST(CompoundFileCorruption, BookkeepingFollowsTheChainsNotTheFilesApparentLength)
{
    // A petabyte of apparent length: sized by the sector count, the walks' bookkeeping alone
    // would ask for hundreds of gigabytes.
    for (const unsigned version : {3u, 4u}) {
        SCOPED_TRACE("version " + std::to_string(version));
        const CfbStreams streams = sampleStreams();
        const auto source = std::make_shared<LongSource>(buildCompoundImage(streams, {.version = int(version)}).bytes,
                                                         std::uint64_t(1) << 50);
        const CompoundFile file(source);
        for (const auto &[name, data] : streams) {
            auto stream = file.openStream(name);
            ASSERT_NE(stream, nullptr);
            EXPECT_EQ(readAll(*stream, 4096), data);
        }
    }
}
