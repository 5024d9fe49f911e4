// The bounds-checked cursor and the byte sources under everything the reader decodes.
#include "sheets/internal/byte_cursor.h"
#include "sheets/byte_source.h"
#include "sheets/sheets_error.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(ByteCursor, ReadsLittleEndianValues)
{
    const std::vector<std::uint8_t> data = {0x01, 0x34, 0x12, 0x78, 0x56, 0x34, 0x12, 0xFE, 0xFF, 0xFF, 0xFF,
                                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, 0xAA, 0xBB};
    ByteCursor in(data);
    EXPECT_EQ(in.u8(), 0x01);
    EXPECT_EQ(in.u16(), 0x1234);
    EXPECT_EQ(in.u32(), 0x12345678u);
    EXPECT_EQ(in.i32(), -2);
    EXPECT_EQ(in.f64(), 1.0);
    EXPECT_EQ(in.remaining(), 2u);
    const auto rest = in.bytes(2);
    EXPECT_EQ(rest[0], 0xAA);
    EXPECT_EQ(rest[1], 0xBB);
    EXPECT_EQ(in.position(), in.size());

    in.seek(1);
    EXPECT_EQ(in.i16(), 0x1234);
    in.seek(3);
    EXPECT_EQ(in.u64(), 0xFFFFFFFE12345678ull);
}

TEST(ByteCursor, EveryReadPastTheEndThrowsAndLeavesThePosition)
{
    const std::vector<std::uint8_t> data(7, 0);
    const std::vector<std::pair<const char *, std::function<void(ByteCursor &)>>> reads = {
        {"u8", [](ByteCursor &c) { c.u8(); }},
        {"u16", [](ByteCursor &c) { c.u16(); }},
        {"i16", [](ByteCursor &c) { c.i16(); }},
        {"u32", [](ByteCursor &c) { c.u32(); }},
        {"i32", [](ByteCursor &c) { c.i32(); }},
        {"u64", [](ByteCursor &c) { c.u64(); }},
        {"f64", [](ByteCursor &c) { c.f64(); }},
        {"bytes", [](ByteCursor &c) { c.bytes(2); }},
        {"skip", [](ByteCursor &c) { c.skip(2); }},
        {"seek", [](ByteCursor &c) { c.seek(8); }},
        {"huge bytes", [](ByteCursor &c) { c.bytes(SIZE_MAX); }},
        {"huge skip", [](ByteCursor &c) { c.skip(SIZE_MAX); }},
    };
    for (const auto &[name, read] : reads) {
        ByteCursor c(data);
        c.seek(6);
        if (std::string(name) == "u8")
            c.seek(7);
        try {
            read(c);
            ADD_FAILURE() << name << " did not throw";
        } catch (const SheetsError &e) {
            EXPECT_STREQ(e.what(), "Unexpected end of data") << name;
        }
        EXPECT_EQ(c.position(), std::string(name) == "u8" ? 7u : 6u) << name;
    }
    ByteCursor empty;
    EXPECT_THROW(empty.u8(), SheetsError);
}

TEST(MemoryByteSource, ReadsInsideAndRefusesOutside)
{
    const auto source = makeMemorySource({1, 2, 3, 4, 5});
    EXPECT_EQ(source->size(), 5u);
    std::uint8_t out[3];
    source->readAt(2, out);
    EXPECT_EQ(out[0], 3);
    EXPECT_EQ(out[2], 5);
    source->readAt(5, std::span<std::uint8_t>());
    EXPECT_THROW(source->readAt(3, out), SheetsError);
    EXPECT_THROW(source->readAt(6, std::span<std::uint8_t>()), SheetsError);
    EXPECT_THROW(source->readAt(UINT64_MAX - 1, out), SheetsError);
}

TEST(FileByteSource, ReadsAFileAndReportsAMissingOne)
{
    const std::string path = testing::TempDir() + "cfb_byte_source_test.bin";
    {
        std::ofstream out(path, std::ios::binary);
        out << "abcdef";
    }
    auto source = openFileSource(path);
    ASSERT_EQ(source->size(), 6u);
    std::uint8_t out[2];
    source->readAt(4, out);
    EXPECT_EQ(out[0], 'e');
    EXPECT_THROW(source->readAt(5, out), SheetsError);
    std::remove(path.c_str());

    const std::string missing = testing::TempDir() + "no such dir/файл.xls";
    try {
        openFileSource(missing);
        ADD_FAILURE() << "opened a missing file";
    } catch (const SheetsError &e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + missing + "\". No such file or directory");
    }
}

TEST(FileByteSource, OnlyARegularFileIsOpenedAndNothingBlocks)
{
    const std::string dir = testing::TempDir() + "cfb_not_regular";
    ::mkdir(dir.c_str(), 0700);
    const std::string fifo = dir + "/pipe.xls";
    const std::string linkToDevice = dir + "/zero.xls";
    ::unlink(fifo.c_str());
    ::unlink(linkToDevice.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", linkToDevice.c_str()), 0);
    const struct {
        std::string path;
        std::string reason;
    } cases[] = {
        {dir, "It is a directory"},
        {fifo, "It is a named pipe, not a regular file"}, // would block an ordinary open for ever
        {linkToDevice, "It is a device, not a regular file"},
    };
    for (const auto &c : cases) {
        try {
            openFileSource(c.path);
            ADD_FAILURE() << "opened " << c.path;
        } catch (const SheetsError &e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + c.path + "\". " + c.reason);
        }
    }
    ::unlink(fifo.c_str());
    ::unlink(linkToDevice.c_str());
    ::rmdir(dir.c_str());
}

TEST(FileByteSource, AnEmptyFileHasNoBytes)
{
    const std::string path = testing::TempDir() + "cfb_empty_source_test.bin";
    std::ofstream(path, std::ios::binary).close();
    auto source = openFileSource(path);
    EXPECT_EQ(source->size(), 0u);
    std::uint8_t out[1];
    EXPECT_THROW(source->readAt(0, out), SheetsError);
    std::remove(path.c_str());
}

} // namespace
