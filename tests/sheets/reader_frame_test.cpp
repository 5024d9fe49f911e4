// The reader frame: name checks, the reset before each read, the format tables with
// the date and percent tests, the wide-string list, progress and the default handlers.
#include "reader_test_support.h"
#include "sheets/sheets_error.h"
#include "sheets/wide_string_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(ReaderFrame, FileNameChecksKeepTheEarlierSheets)
{
    ExcelReader reader;
    reader.loadFromMemory(oneSheet8(biff::number(0, 0, 15, 1)));
    ASSERT_EQ(reader.sheets.count(), 1);
    for (auto [name, message] : {std::pair<std::string, std::string>{"  \t ", "File is not defined."},
                                 {"/no/such/dir/book.xls", "File does not exist."}}) {
        try {
            reader.loadFromFile(name);
            FAIL() << name;
        } catch (const SheetsError &e) {
            EXPECT_EQ(e.what(), message);
        }
        EXPECT_EQ(reader.sheets.count(), 1);
    }
}

TEST(ReaderFrame, LoadFromFileReadsTheFileAndResetsFirst)
{
    const auto path = std::filesystem::temp_directory_path() / "biff_frame_test.xls";
    const Bytes file = oneSheet8(biff::number(2, 1, 15, 42));
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char *>(file.data()), std::streamsize(file.size()));
    ExcelReader reader;
    reader.loadFromFile(path.string());
    reader.loadFromFile(path.u16string());
    EXPECT_EQ(reader.sheets.count(), 1); // the second read replaced the first
    EXPECT_EQ(reader.sheets.getSheet(0).cells.getCell(1, 2), CellValue::fromNumber(42));
    EXPECT_EQ(reader.fileName, path.string());
    std::filesystem::remove(path);
}

TEST(ReaderFrame, PrepareRegistersTheBuiltInFormats)
{
    ExcelReader reader;
    reader.prepare();
    ASSERT_EQ(reader.formatList.size(), 50u);
    EXPECT_EQ(reader.formatList[0], u"General");
    EXPECT_EQ(reader.formatList[13], u"# ?\?/?\?");
    EXPECT_EQ(reader.formatList[22], u"m/d/yy h:mm");
    for (int i = 23; i <= 36; ++i)
        EXPECT_TRUE(reader.formatList[std::size_t(i)].empty()) << i;
    EXPECT_EQ(reader.formatList[49], u"@");
    EXPECT_EQ(reader.sheetIndex, -1);
    EXPECT_TRUE(reader.onCellValue && reader.onSheet && reader.onDimensions && reader.onGetCellValue
                && reader.onColumnWidth);
    EXPECT_FALSE(reader.onRowHeight);
}

TEST(ReaderFrame, DateAndPercentTests)
{
    ExcelReader reader;
    reader.prepare();
    reader.addFormat(14, 0, -1);  // XF 0: m/d/yy
    reader.addFormat(0, 0, -1);   // XF 1: General
    reader.addFormat(9, 0, -1);   // XF 2: 0%
    reader.addFormat(10, 0, -1);  // XF 3: 0.00%
    reader.addFormat(164, 0, -1); // XF 4: custom
    reader.addFormat(165, 0, -1); // XF 5: custom d/m/y
    reader.addFormat(20, 0, -1);  // XF 6: h:mm
    reader.addFormat(700, 0, -1); // XF 7: beyond the format list
    reader.addFormat(164, u"DD.MM.YYYY");
    reader.addFormat(165, u"d/m/y");
    struct Case {
        int xf;
        bool date, percent;
    } cases[] = {{0, true, false},   {1, false, false}, {2, false, true}, {3, false, true},
                 {4, true, false},   {5, false, false}, {6, true, false}, {7, false, false},
                 {-1, false, false}, {14, true, false}, // 14 names no XF: taken as the format number
                 {10, false, true}};
    for (const Case &c : cases) {
        EXPECT_EQ(reader.isDateXf(c.xf), c.date) << c.xf;
        EXPECT_EQ(reader.isPercentXf(c.xf), c.percent) << c.xf;
    }
    reader.addFormat(1, 3, 0x1F);
    EXPECT_EQ(reader.xfList.back().alignment, 7);
}

TEST(WideStrings, IndexRules)
{
    WideStringList list;
    list.addObject(u"a", 5);
    list.put(1, u"b"); // at Count: appends
    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.get(1), u"b");
    EXPECT_EQ(list.get(9), u"");
    EXPECT_EQ(list.getObject(0), 5);
    EXPECT_EQ(list.getObject(-1), 0);
    for (auto bad : std::initializer_list<std::function<void()>>{
             [&] { list.put(3, u"x"); }, [&] { list.putObject(2, 1); }, [&] { list.remove(-1); },
             [&] { list.putStringObject(7, u"x", 1); }}) {
        try {
            bad();
            FAIL();
        } catch (const SheetsError &e) {
            EXPECT_STREQ(e.what(), "WideStrings index out of bounds");
        }
    }
    list.putStringObject(0, u"z", 9);
    EXPECT_EQ(list.get(0), u"z");
    EXPECT_EQ(list.getObject(0), 9);
}

// The integers are kept only once one is not 0: a list that gets its first one late keeps every
// item's right, through additions and removals on either side of it.
TEST(WideStrings, AnIntegerGivenLate)
{
    WideStringList list;
    list.add(u"a");
    list.addObject(u"b", 0);
    list.putObject(0, 0);
    list.putObject(1, 7);
    list.add(u"c");
    list.addObject(u"d", 0);
    list.addObject(u"e", 4);
    list.remove(0);
    const std::int32_t expected[] = {7, 0, 0, 4};
    ASSERT_EQ(list.count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list.getObject(i), expected[i]) << i;
    EXPECT_EQ(list.get(0), u"b");
    list.clear();
    list.add(u"x");
    EXPECT_EQ(list.getObject(0), 0);
}

TEST(ReaderFrame, DefaultSheetHandlerFollowsTheSheetFilter)
{
    ExcelReader reader;
    reader.sheetFilter = 1;
    reader.prepare();
    std::vector<bool> skips;
    for (int i = 0; i < 3; ++i) {
        bool skip = false;
        reader.onSheet(reader, std::u16string{u'N', char16_t(u'0' + i)}, i, skip);
        skips.push_back(skip);
    }
    EXPECT_EQ(skips, (std::vector<bool>{true, false, true}));
    ASSERT_EQ(reader.sheets.count(), 3);
    EXPECT_EQ(reader.sheets.getSheet(2).caption, u"N2");
}

TEST(ReaderFrame, DefaultHandlersFillTheStore)
{
    ExcelReader reader;
    reader.range.lastRow = 10;
    reader.range.lastCol = 4;
    reader.prepare();
    reader.onCellValue(reader, 0, 11, 0, 15, CellValue::fromNumber(1), CellAlignment::Left, CellType::Decimal);
    reader.onCellValue(reader, 0, 0, 5, 15, CellValue::fromNumber(1), CellAlignment::Left, CellType::Decimal);
    reader.onCellValue(reader, 0, -3, 0, 15, CellValue::fromNumber(1), CellAlignment::Left,
                       CellType::Decimal); // swallowed
    EXPECT_EQ(reader.sheets.getSheet(0).cells.rowCount, 0);
    reader.onCellValue(reader, 0, 2, 3, 15, CellValue::fromNumber(7), CellAlignment::Left, CellType::Decimal);
    CellValue got;
    reader.onGetCellValue(reader, 0, 2, 3, got);
    EXPECT_EQ(got, CellValue::fromNumber(7));
    reader.onDimensions(reader, 0, 0, 40, 0, 9);
    EXPECT_EQ(reader.sheets.getSheet(0).cells.dimRowCount, 40);
    EXPECT_EQ(reader.sheets.getSheet(0).cells.dimColCount, 4); // clipped to the import range
    EXPECT_EQ(reader.sheets.getSheet(0).cells.rowCount, 3);    // autoCount: the cells decide
    reader.onColumnWidth(reader, 0, 3, 2560);
    const auto &widths = reader.sheets.getSheet(0).columnWidths;
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_FALSE(widths[2].has_value());
    EXPECT_EQ(widths[3], 2560);
}

TEST(ReaderFrame, ProgressReachesTheStreamSize)
{
    const Bytes stream = biff::workbook(biff::defaultXFs(), {{u"S", biff::number(0, 0, 15, 1)}});
    ExcelReader reader;
    std::int64_t last = -1, total = 0;
    int calls = 0;
    bool ordered = true;
    reader.onLoadProgress = [&](AbstractSheetReader &, std::int64_t position, std::int64_t size) {
        ordered = ordered && position >= last;
        last = position;
        total = size;
        ++calls;
    };
    reader.loadFromMemory(biff::compound(stream));
    EXPECT_TRUE(ordered);
    EXPECT_EQ(total, std::int64_t(stream.size()));
    EXPECT_EQ(last, total);
    EXPECT_GT(calls, 10);
}

} // namespace
