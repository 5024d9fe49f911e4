// Files that bend [MS-CFB] the way real writers do and that Excel and LibreOffice
// still open: we open them too.
#include "cfb_test_support.h"
#include "sheets/sheets_error.h"

#include <gtest/gtest.h>

namespace {

TEST(CompoundFileTolerance, TwoStreamsSharingOneChain)
{
    for (std::size_t size : {std::size_t(9000), std::size_t(300)}) {
        SCOPED_TRACE(size < 4096 ? "mini stream chains" : "FAT chains");
        CfbImage img = buildCompoundImage({{u"Workbook", cfbPattern(size, 1)}, {u"Copy", cfbPattern(size, 2)}});
        const auto workbook = img.directoryEntryOffset(CfbImage::streamId(0));
        const auto copy = img.directoryEntryOffset(CfbImage::streamId(1));
        img.putU32(copy + CfbImage::Start, img.getU32(workbook + CfbImage::Start));
        const CompoundFile file = openBuilt(img.bytes);
        EXPECT_EQ(streamBytes(file, u"Workbook"), cfbPattern(size, 1));
        EXPECT_EQ(streamBytes(file, u"Copy"), cfbPattern(size, 1));
    }
}

TEST(CompoundFileTolerance, AChainJoiningAnotherHalfway)
{
    // The second stream's chain runs into the first one's second half: both read,
    // the second with the first one's bytes from there on.
    CfbImage img = buildCompoundImage({{u"Workbook", cfbPattern(8 * 512, 1)}, {u"Other", cfbPattern(8 * 512, 2)}});
    const auto &first = img.streamChains[0];
    const auto &second = img.streamChains[1];
    img.putU32(img.fatEntryOffset(second[1]), first[2]);
    const CompoundFile file = openBuilt(img.bytes);
    EXPECT_EQ(streamBytes(file, u"Workbook"), cfbPattern(8 * 512, 1));
    auto expected = cfbPattern(8 * 512, 2);
    const auto tail = cfbPattern(8 * 512, 1);
    std::copy(tail.begin() + 1024, tail.end(), expected.begin() + 1024);
    EXPECT_EQ(streamBytes(file, u"Other"), expected);
}

TEST(CompoundFileTolerance, FatNamingMoreSectorsThanTheFileHolds)
{
    CfbImage img =
        buildCompoundImage({{u"Workbook", cfbPattern(6000)}, {u"Small", cfbPattern(70)}}, {.extraFatSectors = 5});
    // Drop the trailing FAT sectors from the file, as a writer that counted too
    // many would leave it; the header still names them.
    img.bytes.resize(img.bytes.size() - 4 * 512);
    img.putU32(44, 40); // and counts more than it lists
    const CompoundFile file = openBuilt(img.bytes);
    EXPECT_EQ(streamBytes(file, u"Workbook"), cfbPattern(6000));
    EXPECT_EQ(streamBytes(file, u"Small"), cfbPattern(70));
}

TEST(CompoundFileTolerance, FreeMarkerAsTheFirstMiniFatSector)
{
    const CompoundFile file =
        openBuilt(buildCompoundFile({{u"Workbook", cfbPattern(5000)}}, {.freeMiniFatStart = true}));
    EXPECT_EQ(streamBytes(file, u"Workbook"), cfbPattern(5000));
}

TEST(CompoundFileTolerance, TreeOutOfOrderStillFindsEveryName)
{
    // Renaming in place breaks the ordering of the red-black tree; a writer that
    // sorts wrongly leaves the same.
    CfbImage img =
        buildCompoundImage({{u"AAAA", cfbPattern(10, 1)}, {u"BBBB", cfbPattern(10, 2)}, {u"CCCC", cfbPattern(10, 3)}});
    const auto name = img.directoryEntryOffset(CfbImage::streamId(0));
    for (int i = 0; i < 4; ++i)
        img.putU16(name + 2 * i, u'Z');
    const CompoundFile file = openBuilt(img.bytes);
    EXPECT_EQ(file.topLevelNames(), (std::vector<std::u16string>{u"ZZZZ", u"BBBB", u"CCCC"}));
    EXPECT_EQ(streamBytes(file, u"zzzz"), cfbPattern(10, 1));
    EXPECT_EQ(streamBytes(file, u"CCCC"), cfbPattern(10, 3));
}

TEST(CompoundFileTolerance, DeepestTreeIsWalkedWithoutRecursion)
{
    CfbStreams streams;
    for (int i = 0; i < 20000; ++i)
        streams.push_back({std::u16string{u'S', char16_t(u'A' + i % 26), char16_t(0x400 + i / 26)}, {}});
    const CompoundFile file = openBuilt(buildCompoundFile(streams, {.tree = CfbTreeShape::RightChain}));
    EXPECT_EQ(file.topLevelNames().size(), streams.size());
    EXPECT_NE(file.openStream(std::u16string{u'S', u'Z', char16_t(0x400 + 25 / 26)}), nullptr);
}

TEST(CompoundFileTolerance, UnusedDirectoryEntriesOutsideTheTreeAreIgnored)
{
    // Garbage in a free slot of the directory sector is nothing the tree reaches.
    CfbImage img = buildCompoundImage({{u"Workbook", cfbPattern(5000)}});
    const auto slot = img.directoryEntryOffset(3);
    for (std::uint64_t i = 0; i < 128; ++i)
        img.putU8(slot + i, 0xEE);
    EXPECT_EQ(streamBytes(openBuilt(img.bytes), u"Workbook"), cfbPattern(5000));
}

TEST(CompoundFileTolerance, LastSectorOfTheFileCutShort)
{
    CfbImage img =
        buildCompoundImage({{u"Small", cfbPattern(100)}, {u"Workbook", cfbPattern(5000)}}, {.fatAtStart = true});
    // 5000 bytes fill 9 sectors and 392 bytes of a tenth; writers that stop at
    // the stream's end leave the file that long.
    img.bytes.resize(img.bytes.size() - (512 - 392));
    const CompoundFile file = openBuilt(img.bytes);
    auto s = file.openStream(u"Workbook");
    EXPECT_EQ(s->size(), 5000u);
    EXPECT_EQ(readAll(*s), cfbPattern(5000));
}

} // namespace
