// The shared string table across CONTINUE records: width switches between 8-bit and
// 16-bit characters, formatting runs and extended data, option bytes and lying counts.
#include "reader_test_support.h"

#include <gtest/gtest.h>

namespace {

// A workbook whose globals hold the given SST-and-CONTINUE records; the sheet shows
// the strings 0..count-1 in column 0.
Bytes withSst(const Bytes &sstRecords, int count)
{
    Bytes body;
    for (int i = 0; i < count; ++i)
        body = body + biff::labelSst(std::uint16_t(i), 0, 15, std::uint32_t(i));
    return oneSheet8(body, biff::defaultXFs() + sstRecords);
}

std::u16string cyrillic(std::size_t n)
{
    std::u16string s;
    for (std::size_t i = 0; i < n; ++i)
        s += char16_t(u'А' + i % 32);
    return s;
}

std::u16string latin(std::size_t n, char16_t first = u'a')
{
    std::u16string s;
    for (std::size_t i = 0; i < n; ++i)
        s += char16_t(first + i % 26);
    return s;
}

TEST(sharedStrings, WideStringSplitThenEightBitContinuation)
{
    // 300 characters stored 16-bit; the first 100 in the SST, the rest in a CONTINUE
    // whose option byte 0 says they go on as 8-bit bytes.
    const std::u16string head = cyrillic(100), tail = latin(200);
    BiffData sst;
    sst.u32(1).u32(1).u16(300).u8(1).utf16(head);
    BiffData cont;
    cont.u8(0);
    for (char16_t c : tail)
        cont.u8(std::uint8_t(c));
    auto reader = readBytes(withSst(record(0x00FC, sst.b) + record(0x003C, cont.b), 1));
    EXPECT_EQ(reader->sheets.sheet(0).cells.getCell(0, 0), CellValue::fromWide(head + tail));
}

TEST(sharedStrings, EightBitStringSplitThenWideContinuation)
{
    const std::u16string head = latin(10), tail = u"ёжик";
    BiffData sst;
    sst.u32(2).u32(2).u16(14).u8(0);
    for (char16_t c : head)
        sst.u8(std::uint8_t(c));
    BiffData cont;
    cont.u8(1).utf16(tail);
    cont.u16(2).u8(0).latin("ok"); // the next string starts inside the CONTINUE
    auto reader = readBytes(withSst(record(0x00FC, sst.b) + record(0x003C, cont.b), 2));
    EXPECT_EQ(reader->sheets.sheet(0).cells.getCell(0, 0), CellValue::fromWide(head + tail));
    EXPECT_EQ(reader->sheets.sheet(0).cells.getCell(0, 1), CellValue::fromWide(u"ok"));
}

TEST(sharedStrings, StringHeaderInTheNextRecordAndRunsAcrossIt)
{
    BiffData sst;
    sst.u32(3).u32(3).u16(2).u8(0).latin("ab").u8(0); // two bytes left: the next header moves on
    BiffData cont1;
    // Rich text (0x08) with 3 runs and extended data (0x04) of 5 bytes; the runs run on.
    cont1.u16(3).u8(0x0D).u16(3).u32(5).utf16(u"Щит").u32(0).u32(0);
    BiffData cont2;
    cont2.u32(0).raw(Bytes(5, 0xEE)).u16(1).u8(0).latin("z");
    auto reader = readBytes(withSst(record(0x00FC, sst.b) + record(0x003C, cont1.b) + record(0x003C, cont2.b), 3));
    const auto &cells = reader->sheets.sheet(0).cells;
    EXPECT_EQ(cells.getCell(0, 0), CellValue::fromWide(u"ab"));
    EXPECT_EQ(cells.getCell(0, 1), CellValue::fromWide(u"Щит"));
    EXPECT_EQ(cells.getCell(0, 2), CellValue::fromWide(u"z"));
}

TEST(sharedStrings, OptionBytes)
{
    for (std::uint8_t options : {0x05, 0x08, 0x0D, 0x00, 0x01}) {
        BiffData sst;
        sst.u32(1).u32(1).u16(1).u8(options);
        if (options & 0x08)
            sst.u16(0);
        if (options & 0x04)
            sst.u32(0);
        options & 1 ? sst.u16(u'Ж') : sst.u8('x');
        auto reader = readBytes(withSst(record(0x00FC, sst.b), 1));
        EXPECT_EQ(reader->sharedStrings.count(), 1) << int(options);
    }
    BiffData bad;
    bad.u32(1).u32(1).u16(1).u8(0x02).u8('x');
    EXPECT_EQ(readError(withSst(record(0x00FC, bad.b), 1)),
              "String in SST (Options byte is 0x02) can not be processed.");
}

TEST(sharedStrings, CountsThatLieFailWithoutReadingOn)
{
    BiffData sst;
    sst.u32(0xFFFFFFFF).u32(0xFFFFFFFF).u16(1).u8(0).u8('x');
    EXPECT_EQ(readError(withSst(record(0x00FC, sst.b), 1)), "CONTINUE record is not found in the stream");
    BiffData longString;
    longString.u32(1).u32(1).u16(0xFFFF).u8(0).latin("abc");
    EXPECT_EQ(readError(withSst(record(0x00FC, longString.b), 1)), "CONTINUE record is not found in the stream");
    BiffData hugeExt;
    hugeExt.u32(1).u32(1).u16(1).u8(0x04).u32(0xFFFFFFF0).u8('x');
    EXPECT_EQ(readError(withSst(record(0x00FC, hugeExt.b) + record(0x003C, Bytes(100, 0)), 1)),
              "CONTINUE record is not found in the stream");
}

} // namespace
