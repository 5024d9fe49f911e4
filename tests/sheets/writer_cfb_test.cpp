// The compound-file writer: the container's own fields, and every size of stream read back
// byte for byte by our compound-file reader, across the point where the FAT outgrows the
// header and DIFAT sectors begin.
#include "sheets/internal/cfb_writer.h"
#include "sheets/internal/compound_file.h"
#include "sheets/sheets_error.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t u32At(const Bytes &b, std::size_t at)
{
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16
           | std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t u16At(const Bytes &b, std::size_t at)
{
    return std::uint16_t(b[at] | b[at + 1] << 8);
}

Bytes patterned(std::size_t size)
{
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = std::uint8_t(i * 7 + i / 251);
    return bytes;
}

Bytes readBack(const Bytes &file, const std::u16string &name)
{
    CompoundFile compound(makeMemorySource(file));
    auto stream = compound.openStream(name);
    if (!stream)
        return {};
    Bytes out(stream->size());
    EXPECT_EQ(stream->read(out.data(), out.size()), out.size());
    return out;
}

TEST(CfbWriter, HeaderAndDirectoryOfASmallFile)
{
    const Bytes stream = patterned(5000);
    const Bytes file = cfb::writeCompoundFile(u"Workbook", stream);

    // Header, one FAT sector, one directory sector, ten stream sectors.
    ASSERT_EQ(file.size(), 512u * 13);
    const std::uint8_t signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    EXPECT_EQ(std::memcmp(file.data(), signature, 8), 0);
    EXPECT_EQ(u16At(file, 26), 3);      // major version
    EXPECT_EQ(u16At(file, 28), 0xFFFE); // byte order
    EXPECT_EQ(u16At(file, 30), 9);      // 512-byte sectors
    EXPECT_EQ(u32At(file, 44), 1u);     // FAT sectors
    EXPECT_EQ(u32At(file, 48), 1u);     // first directory sector
    EXPECT_EQ(u32At(file, 56), 4096u);  // mini-stream cutoff
    EXPECT_EQ(u32At(file, 60), 0xFFFFFFFEu);
    EXPECT_EQ(u32At(file, 68), 0xFFFFFFFEu); // no DIFAT sector
    EXPECT_EQ(u32At(file, 76), 0u);          // the FAT is sector 0
    EXPECT_EQ(u32At(file, 80), 0xFFFFFFFFu);

    // FAT: its own sector, the directory's end of chain, the stream's chain 2..11.
    const std::size_t fat = 512;
    EXPECT_EQ(u32At(file, fat + 0), 0xFFFFFFFDu);
    EXPECT_EQ(u32At(file, fat + 4), 0xFFFFFFFEu);
    for (std::uint32_t s = 2; s < 11; ++s)
        EXPECT_EQ(u32At(file, fat + 4 * s), s + 1) << s;
    EXPECT_EQ(u32At(file, fat + 4 * 11), 0xFFFFFFFEu);
    EXPECT_EQ(u32At(file, fat + 4 * 12), 0xFFFFFFFFu);

    const std::size_t dir = 1024;
    EXPECT_EQ(file[dir + 66], 5);         // root
    EXPECT_EQ(u32At(file, dir + 76), 1u); // its child: the stream
    EXPECT_EQ(file[dir + 128 + 66], 2);   // stream
    EXPECT_EQ(u32At(file, dir + 128 + 116), 2u);
    EXPECT_EQ(u32At(file, dir + 128 + 120), 5000u);
    EXPECT_EQ(file[dir + 256 + 66], 0); // unused entries
    EXPECT_EQ(u32At(file, dir + 256 + 68), 0xFFFFFFFFu);

    CompoundFile compound(makeMemorySource(file));
    EXPECT_EQ(compound.topLevelNames(), std::vector<std::u16string>{u"Workbook"});
    EXPECT_EQ(readBack(file, u"WORKBOOK"), stream);
}

// 109 FAT sectors map 13952 sectors: with the FAT and the directory, a stream of 13842 sectors
// is the largest without a DIFAT sector.
TEST(CfbWriter, EveryStreamSizeReadsBack)
{
    const std::size_t lastWithoutDifat = 13842u * 512;
    const struct {
        const char *name;
        std::size_t size;
        std::uint32_t difatSectors;
    } cases[] = {
        {"the cutoff", 4096, 0},
        {"one byte into a sector", 4097, 0},
        {"one FAT sector full", (128 - 2) * 512, 0},
        {"a second FAT sector", (128 - 2) * 512 + 1, 0},
        {"the largest without DIFAT", lastWithoutDifat, 0},
        {"the first with DIFAT", lastWithoutDifat + 1, 1},
        {"several megabytes more", 12u << 20, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes stream = patterned(c.size);
        const Bytes file = cfb::writeCompoundFile(u"Workbook", stream);
        EXPECT_EQ(u32At(file, 72), c.difatSectors);
        EXPECT_EQ(file.size() % 512, 0u);
        EXPECT_EQ(readBack(file, u"Workbook"), stream);
    }
}

TEST(CfbWriter, RefusesWhatItCannotWrite)
{
    const Bytes small(4095);
    const Bytes enough(4096);
    EXPECT_THROW(cfb::writeCompoundFile(u"Workbook", small), SheetsError);
    EXPECT_THROW(cfb::writeCompoundFile(u"", enough), SheetsError);
    EXPECT_THROW(cfb::writeCompoundFile(u"abcdefghijklmnopqrstuvwxyz012345", enough), SheetsError);
    EXPECT_NO_THROW(cfb::writeCompoundFile(u"abcdefghijklmnopqrstuvwxyz01234", enough));
}

} // namespace
