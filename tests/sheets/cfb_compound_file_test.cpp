// Compound files as writers make them: both sector sizes, streams in FAT sectors
// and in the mini stream, fragmented chains, a DIFAT chain, and stream access.
#include "cfb_test_support.h"
#include "sheets/sheets_error.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

CfbStreams mixedStreams()
{
    // Sizes around every boundary: mini sector, cutoff, sector of either version.
    return {
        {u"Workbook", cfbPattern(10000, 1)},
        {u"\x05SummaryInformation", cfbPattern(4096, 2)},
        {u"\x05DocumentSummaryInformation", cfbPattern(4095, 3)},
        {u"\x01CompObj", cfbPattern(65, 4)},
        {u"Empty", {}},
        {u"One", cfbPattern(1, 5)},
        {u"Mini64", cfbPattern(64, 6)},
        {u"Sector512", cfbPattern(513, 7)},
        {u"Big", cfbPattern(3 * 4096 + 1, 8)},
    };
}

struct Layout {
    const char *name;
    CfbOptions opts;
};

class CompoundFileLayouts : public testing::TestWithParam<Layout> {};

TEST_P(CompoundFileLayouts, EveryStreamReadsBackWithItsSize)
{
    const auto streams = mixedStreams();
    const CompoundFile file = openBuilt(buildCompoundFile(streams, GetParam().opts));
    for (const auto &[name, data] : streams) {
        auto s = file.openStream(name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->size(), data.size());
        // Small pieces cross every sector edge; 4 bytes is how records are read.
        EXPECT_EQ(readAll(*s, 7), data);
        s->seek(0, SeekOrigin::Begin);
        EXPECT_EQ(readAll(*s, 4), data);
        s->seek(0, SeekOrigin::Begin);
        EXPECT_EQ(readAll(*s, 1 << 20), data);
    }
}

TEST_P(CompoundFileLayouts, TopLevelNamesComeInTreeOrder)
{
    CfbOptions opts = GetParam().opts;
    opts.storages = {u"_VBA_PROJECT_CUR"};
    const CompoundFile file = openBuilt(buildCompoundFile(mixedStreams(), opts));
    // [MS-CFB] sorts siblings by length, then by upper-cased name.
    const std::vector<std::u16string> expected = {u"Big",
                                                  u"One",
                                                  u"Empty",
                                                  u"Mini64",
                                                  u"\x01CompObj",
                                                  u"Workbook",
                                                  u"Sector512",
                                                  u"_VBA_PROJECT_CUR",
                                                  u"\x05SummaryInformation",
                                                  u"\x05DocumentSummaryInformation"};
    EXPECT_EQ(file.topLevelNames(), expected);
}

INSTANTIATE_TEST_SUITE_P(Cfb, CompoundFileLayouts,
                         testing::Values(Layout{"v3", {}}, Layout{"v4", {.version = 4}},
                                         Layout{"v3Reversed", {.reverseChains = true}},
                                         Layout{"v4Reversed", {.version = 4, .reverseChains = true}},
                                         Layout{"v3RightChainTree", {.tree = CfbTreeShape::RightChain}},
                                         Layout{"v3FatFirst", {.fatAtStart = true}}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CompoundFile, NamesCompareWithUpperCaseFolding)
{
    const CompoundFile file = openBuilt(
        buildCompoundFile({{u"Workbook", cfbPattern(100)}, {u"Книга", cfbPattern(10)}, {u"Ĳtem", cfbPattern(5)}},
                          {.storages = {u"Macros"}}));
    EXPECT_NE(file.openStream(u"WORKBOOK"), nullptr);
    EXPECT_NE(file.openStream(u"workbook"), nullptr);
    EXPECT_NE(file.openStream(u"КНИГА"), nullptr);
    EXPECT_NE(file.openStream(u"ĳTEM"), nullptr);
    EXPECT_EQ(file.openStream(u"Workbook2"), nullptr);
    EXPECT_EQ(file.openStream(u"Book"), nullptr);
    EXPECT_EQ(file.openStream(u""), nullptr);

    // Storages and streams are told apart.
    EXPECT_EQ(file.openStream(u"MACROS"), nullptr);
    EXPECT_TRUE(file.hasStorage(u"macros"));
    EXPECT_FALSE(file.hasStorage(u"Workbook"));
}

TEST(CompoundFile, SeekFromEachOriginAndPastTheEnd)
{
    const auto data = cfbPattern(5000);
    const CompoundFile file = openBuilt(buildCompoundFile({{u"S", data}}, {.reverseChains = true}));
    auto s = file.openStream(u"S");
    ASSERT_NE(s, nullptr);
    std::uint8_t b[3];

    s->seek(4094, SeekOrigin::Begin);
    ASSERT_EQ(s->read(b, 3), 3u);
    EXPECT_EQ(std::vector<std::uint8_t>(b, b + 3), std::vector<std::uint8_t>(data.begin() + 4094, data.begin() + 4097));
    EXPECT_EQ(s->position(), 4097u);

    s->seek(-1000, SeekOrigin::Current);
    EXPECT_EQ(s->position(), 3097u);
    ASSERT_EQ(s->read(b, 1), 1u);
    EXPECT_EQ(b[0], data[3097]);

    s->seek(-2, SeekOrigin::End);
    EXPECT_EQ(s->read(b, 3), 2u); // fewer at the end
    EXPECT_EQ(b[1], data[4999]);
    EXPECT_EQ(s->read(b, 3), 0u);

    s->seek(100000, SeekOrigin::Current);
    EXPECT_EQ(s->read(b, 3), 0u);
    s->seek(INT64_MAX, SeekOrigin::Current);
    EXPECT_EQ(s->read(b, 3), 0u);

    s->seek(10, SeekOrigin::Begin);
    EXPECT_THROW(s->seek(-11, SeekOrigin::Current), SheetsError);
    EXPECT_THROW(s->seek(-1, SeekOrigin::Begin), SheetsError);
}

TEST(CompoundFile, StreamOutlivesTheFileObject)
{
    std::unique_ptr<CompoundStream> s;
    {
        const CompoundFile file = openBuilt(buildCompoundFile({{u"Workbook", cfbPattern(9000)}}));
        s = file.openStream(u"Workbook");
    }
    EXPECT_EQ(readAll(*s), cfbPattern(9000));
}

TEST(CompoundFile, MoreThan109FatSectorsNeedTheDifatChain)
{
    // 109 FAT sectors cover 13952 sectors of 512 bytes; this stream needs more.
    const auto big = cfbPattern(7'300'000, 9);
    for (bool endsWithFree : {false, true}) {
        SCOPED_TRACE(endsWithFree ? "DIFAT ends with a free marker" : "DIFAT ends with end-of-chain");
        const CfbImage img = buildCompoundImage({{u"Workbook", big}, {u"Small", cfbPattern(300)}},
                                                {.reverseChains = true, .difatEndsWithFree = endsWithFree});
        ASSERT_GT(img.fatSectors.size(), 109u);
        ASSERT_GE(img.difatSectors.size(), 1u);
        const CompoundFile file = openBuilt(img.bytes);
        EXPECT_EQ(streamBytes(file, u"Workbook"), big);
        EXPECT_EQ(streamBytes(file, u"Small"), cfbPattern(300));
    }
}

TEST(CompoundFile, SeveralDifatSectorsInAFourKilobyteFile)
{
    // With 4096-byte sectors a DIFAT sector lists 1023 FAT sectors; padding the FAT
    // with sectors past the end makes a chain of two without a huge file.
    const CfbImage img =
        buildCompoundImage({{u"Workbook", cfbPattern(20000)}}, {.version = 4, .extraFatSectors = 1200});
    ASSERT_EQ(img.difatSectors.size(), 2u);
    EXPECT_EQ(streamBytes(openBuilt(img.bytes), u"Workbook"), cfbPattern(20000));
}

TEST(isCompoundFile, NeedsTheSignatureAndAWholeHeader)
{
    const auto valid = buildCompoundFile({{u"Workbook", cfbPattern(10)}});
    EXPECT_TRUE(isCompoundFile(MemoryByteSource(std::span<const std::uint8_t>(valid))));

    std::vector<std::uint8_t> justHeader(valid.begin(), valid.begin() + 512);
    EXPECT_TRUE(isCompoundFile(MemoryByteSource(std::span<const std::uint8_t>(justHeader))));
    justHeader.pop_back();
    EXPECT_FALSE(isCompoundFile(MemoryByteSource(std::span<const std::uint8_t>(justHeader))));

    for (std::size_t i = 0; i < 8; ++i) {
        auto changed = valid;
        changed[i] ^= 0x01;
        EXPECT_FALSE(isCompoundFile(MemoryByteSource(std::span<const std::uint8_t>(changed)))) << i;
    }
    EXPECT_FALSE(isCompoundFile(MemoryByteSource(std::vector<std::uint8_t>{})));
    // A BIFF5 stream starts with a BOF record, not the signature.
    std::vector<std::uint8_t> biff(600, 0);
    biff[0] = 0x09;
    biff[1] = 0x08;
    EXPECT_FALSE(isCompoundFile(MemoryByteSource(std::move(biff))));
}

TEST(CompoundFile, ReadsFromAFileOnDisk)
{
    const auto bytes = buildCompoundFile({{u"Workbook", cfbPattern(12345)}, {u"Mini", cfbPattern(99)}});
    const std::string path = testing::TempDir() + "cfb_file_source_test.xls";
    {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    }
    auto source = openFileSource(path);
    EXPECT_EQ(source->size(), bytes.size());
    ASSERT_TRUE(isCompoundFile(*source));
    const CompoundFile file(source);
    EXPECT_EQ(streamBytes(file, u"Workbook"), cfbPattern(12345));
    EXPECT_EQ(streamBytes(file, u"Mini"), cfbPattern(99));
    std::remove(path.c_str());
}

} // namespace
