// The reader frame: name checks, the reset before each read, the format tables with
// the date and percent tests, the wide-string list, progress and the default handlers.
#include "reader_test_support.h"
#include "sheets_error.h"
#include "wide_strings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(ReaderFrame, FileNameChecksKeepTheEarlierSheets)
{
    TMSExcel reader;
    reader.LoadFromMemory(oneSheet8(biff::number(0, 0, 15, 1)));
    ASSERT_EQ(reader.Sheets.Count(), 1);
    for (auto [name, message] : {std::pair<std::string, std::string>{"  \t ", "File is not defined."},
                                 {"/no/such/dir/book.xls", "File does not exist."}}) {
        try {
            reader.LoadFromFile(name);
            FAIL() << name;
        } catch (const SheetsError &e) {
            EXPECT_EQ(e.what(), message);
        }
        EXPECT_EQ(reader.Sheets.Count(), 1);
    }
}

TEST(ReaderFrame, LoadFromFileReadsTheFileAndResetsFirst)
{
    const auto path = std::filesystem::temp_directory_path() / "biff_frame_test.xls";
    const Bytes file = oneSheet8(biff::number(2, 1, 15, 42));
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char *>(file.data()), std::streamsize(file.size()));
    TMSExcel reader;
    reader.LoadFromFile(path.string());
    reader.LoadFromFile(path.u16string());
    EXPECT_EQ(reader.Sheets.Count(), 1);  // the second read replaced the first
    EXPECT_EQ(reader.Sheets.GetSheet(0).Cells.GetCell(1, 2), TCellValue::Number(42));
    EXPECT_EQ(reader.FileName, path.string());
    std::filesystem::remove(path);
}

TEST(ReaderFrame, PrepareRegistersTheBuiltInFormats)
{
    TMSExcel reader;
    reader.Prepare();
    ASSERT_EQ(reader.FormatList.size(), 50u);
    EXPECT_EQ(reader.FormatList[0], u"General");
    EXPECT_EQ(reader.FormatList[13], u"# ?\?/?\?");
    EXPECT_EQ(reader.FormatList[22], u"m/d/yy h:mm");
    for (int i = 23; i <= 36; ++i)
        EXPECT_TRUE(reader.FormatList[std::size_t(i)].empty()) << i;
    EXPECT_EQ(reader.FormatList[49], u"@");
    EXPECT_EQ(reader.SheetIndex, -1);
    EXPECT_TRUE(reader.OnCellValue && reader.OnSheet && reader.OnDimensions && reader.OnGetCellValue &&
                reader.OnColumnWidth);
    EXPECT_FALSE(reader.OnRowHeight);
}

TEST(ReaderFrame, DateAndPercentTests)
{
    TMSExcel reader;
    reader.Prepare();
    reader.AddFormat(14, 0, -1);   // XF 0: m/d/yy
    reader.AddFormat(0, 0, -1);    // XF 1: General
    reader.AddFormat(9, 0, -1);    // XF 2: 0%
    reader.AddFormat(10, 0, -1);   // XF 3: 0.00%
    reader.AddFormat(164, 0, -1);  // XF 4: custom
    reader.AddFormat(165, 0, -1);  // XF 5: custom d/m/y
    reader.AddFormat(20, 0, -1);   // XF 6: h:mm
    reader.AddFormat(700, 0, -1);  // XF 7: beyond the format list
    reader.AddFormat(164, u"DD.MM.YYYY");
    reader.AddFormat(165, u"d/m/y");
    struct Case {
        int xf;
        bool date, percent;
    } cases[] = {{0, true, false}, {1, false, false}, {2, false, true}, {3, false, true},
                 {4, true, false}, {5, false, false}, {6, true, false}, {7, false, false},
                 {-1, false, false}, {14, true, false},  // 14 names no XF: taken as the format number
                 {10, false, true}};
    for (const Case &c : cases) {
        EXPECT_EQ(reader.IsDateXF(c.xf), c.date) << c.xf;
        EXPECT_EQ(reader.IsPercentXF(c.xf), c.percent) << c.xf;
    }
    reader.AddFormat(1, 3, 0x1F);
    EXPECT_EQ(reader.XFList.back().Alignment, 7);
}

TEST(WideStrings, IndexRules)
{
    TWideStrings list;
    list.AddObject(u"a", 5);
    list.Put(1, u"b");  // at Count: appends
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Get(1), u"b");
    EXPECT_EQ(list.Get(9), u"");
    EXPECT_EQ(list.GetObject(0), 5);
    EXPECT_EQ(list.GetObject(-1), 0);
    for (auto bad : std::initializer_list<std::function<void()>>{
             [&] { list.Put(3, u"x"); }, [&] { list.PutObject(2, 1); }, [&] { list.Delete(-1); },
             [&] { list.PutStringObject(7, u"x", 1); }}) {
        try {
            bad();
            FAIL();
        } catch (const SheetsError &e) {
            EXPECT_STREQ(e.what(), "WideStrings index out of bounds");
        }
    }
    list.PutStringObject(0, u"z", 9);
    EXPECT_EQ(list.Get(0), u"z");
    EXPECT_EQ(list.GetObject(0), 9);
}

TEST(ReaderFrame, DefaultSheetHandlerFollowsTheSheetFilter)
{
    TMSExcel reader;
    reader.SheetFilter = 1;
    reader.Prepare();
    std::vector<bool> skips;
    for (int i = 0; i < 3; ++i) {
        bool skip = false;
        reader.OnSheet(reader, u"N" + std::u16string(1, char16_t(u'0' + i)), i, skip);
        skips.push_back(skip);
    }
    EXPECT_EQ(skips, (std::vector<bool>{true, false, true}));
    ASSERT_EQ(reader.Sheets.Count(), 3);
    EXPECT_EQ(reader.Sheets.GetSheet(2).Caption, u"N2");
}

TEST(ReaderFrame, DefaultHandlersFillTheStore)
{
    TMSExcel reader;
    reader.Range.LastRow = 10;
    reader.Range.LastCol = 4;
    reader.Prepare();
    reader.OnCellValue(reader, 0, 11, 0, 15, TCellValue::Number(1), taLeftJustify, ictDecimal);
    reader.OnCellValue(reader, 0, 0, 5, 15, TCellValue::Number(1), taLeftJustify, ictDecimal);
    reader.OnCellValue(reader, 0, -3, 0, 15, TCellValue::Number(1), taLeftJustify, ictDecimal);  // swallowed
    EXPECT_EQ(reader.Sheets.GetSheet(0).Cells.RowCount, 0);
    reader.OnCellValue(reader, 0, 2, 3, 15, TCellValue::Number(7), taLeftJustify, ictDecimal);
    TCellValue got;
    reader.OnGetCellValue(reader, 0, 2, 3, got);
    EXPECT_EQ(got, TCellValue::Number(7));
    reader.OnDimensions(reader, 0, 0, 40, 0, 9);
    EXPECT_EQ(reader.Sheets.GetSheet(0).Cells.DimRowCount, 40);
    EXPECT_EQ(reader.Sheets.GetSheet(0).Cells.DimColCount, 4);  // clipped to the import range
    EXPECT_EQ(reader.Sheets.GetSheet(0).Cells.RowCount, 3);     // AutoCount: the cells decide
    reader.OnColumnWidth(reader, 0, 3, 2560);
    const auto &widths = reader.Sheets.GetSheet(0).ColumnWidths;
    ASSERT_EQ(widths.size(), 4u);
    EXPECT_FALSE(widths[2].has_value());
    EXPECT_EQ(widths[3], 2560);
}

TEST(ReaderFrame, ProgressReachesTheStreamSize)
{
    const Bytes stream = biff::workbook(biff::defaultXFs(), {{u"S", biff::number(0, 0, 15, 1)}});
    TMSExcel reader;
    std::int64_t last = -1, total = 0;
    int calls = 0;
    bool ordered = true;
    reader.OnLoadProgress = [&](TCustomSpreadSheetFile &, std::int64_t position, std::int64_t size) {
        ordered = ordered && position >= last;
        last = position;
        total = size;
        ++calls;
    };
    reader.LoadFromMemory(biff::compound(stream));
    EXPECT_TRUE(ordered);
    EXPECT_EQ(total, std::int64_t(stream.size()));
    EXPECT_EQ(last, total);
    EXPECT_GT(calls, 10);
}

} // namespace
