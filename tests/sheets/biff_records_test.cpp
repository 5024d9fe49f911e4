// What each cell record delivers: numbers by their format, RK words, labels in
// every text form, booleans and errors, formula results with their STRING, blanks,
// column widths, and the records of the earliest versions.
#include "sheets/internal/biff_text.h"
#include "reader_test_support.h"

#include <gtest/gtest.h>

namespace {

// XF 16 is a date (14: m/d/yy), 17 a percent (9: 0%), 18 a time (20: h:mm), 19 custom 164.
Bytes formatXFs()
{
    return biff::defaultXFs(16) + biff::xf(0, 14) + biff::xf(0, 9) + biff::xf(0, 20, 3) + biff::xf(0, 164, 2)
           + biff::format8(164, u"DD.MM.YYYY");
}

const SheetCell &cellOf(const ExcelReader &reader, int col, int row)
{
    const SheetCell *cell = reader.sheets.sheet(0).cells.findCell(col, row);
    if (!cell)
        throw std::runtime_error("no cell");
    return *cell;
}

TEST(BiffRecords, decodeRk)
{
    EXPECT_EQ(decodeRk(0x3FF00000), 1.0);
    EXPECT_EQ(decodeRk(0x3FF00001), 0.01);
    EXPECT_EQ(decodeRk(0x00000192), 100.0);
    EXPECT_EQ(decodeRk(0x00000193), 1.0);
    EXPECT_EQ(decodeRk(0xFFFFFFFE), -1.0);
}

TEST(BiffRecords, NumbersByTheirFormat)
{
    auto reader =
        readBytes(oneSheet8(biff::number(0, 0, 16, 41275) + biff::number(0, 1, 17, 0.5) + biff::number(0, 2, 18, 0.25)
                                + biff::number(0, 3, 19, 2) + biff::formulaNumber(0, 4, 17, 0.5)
                                + biff::rk(0, 5, 15, 0x3FF00001) + biff::formulaNumber(0, 6, 16, 3),
                            formatXFs()));
    EXPECT_EQ(cellOf(*reader, 0, 0).value, CellValue::fromDate(41275));
    EXPECT_EQ(cellOf(*reader, 0, 0).type, CellType::DateTime);
    EXPECT_EQ(cellOf(*reader, 1, 0).value, CellValue::fromNumber(50));
    EXPECT_EQ(cellOf(*reader, 1, 0).type, CellType::Decimal);
    EXPECT_EQ(cellOf(*reader, 2, 0).value, CellValue::fromDate(0.25));
    EXPECT_EQ(cellOf(*reader, 2, 0).alignment, CellAlignment::Right);
    EXPECT_EQ(cellOf(*reader, 3, 0).value, CellValue::fromDate(2));
    EXPECT_EQ(cellOf(*reader, 3, 0).alignment, CellAlignment::Center);
    EXPECT_EQ(cellOf(*reader, 4, 0).value, CellValue::fromNumber(0.5)); // formula results stay as they are
    EXPECT_EQ(cellOf(*reader, 5, 0).value, CellValue::fromNumber(0.01));
    EXPECT_EQ(cellOf(*reader, 6, 0).value, CellValue::fromDate(3));
    EXPECT_EQ(cellOf(*reader, 0, 0).formatIndex, 16);
}

TEST(BiffRecords, DateModeShiftsDates)
{
    auto reader = readBytes(oneSheet8(biff::number(0, 0, 16, 41275), biff::dateMode(1) + formatXFs()));
    EXPECT_EQ(cellOf(*reader, 0, 0).value, CellValue::fromDate(42737)); // 2017-01-02
    EXPECT_EQ(reader->dateBase, 1462);
}

TEST(BiffRecords, MulRKDeliversEachColumnWithItsXF)
{
    BiffData d;
    d.u16(3).u16(2).u16(16).u32(0x3FF00000).u16(15).u32(0x00000192).u16(17).u32(0x3FE00000).u16(4);
    auto reader = readBytes(oneSheet8(record(0x00BD, d.b), formatXFs()));
    EXPECT_EQ(dump(*reader), "sheet\t0\tS\t4\t5\ncell\t3\t2\tictDateTime\t1\ncell\t3\t3\tictDecimal\t100\n"
                             "cell\t3\t4\tictDecimal\t50\n");
}

TEST(BiffRecords, LabelsAndSharedStrings)
{
    const Bytes globals = biff::defaultXFs() + biff::sst({u"one", u"line\nbreak", u"Привет", u"CR\r\nLF"});
    auto reader =
        readBytes(oneSheet8(biff::labelSst(0, 0, 15, 0) + biff::labelSst(0, 1, 15, 1) + biff::labelSst(0, 2, 15, 2)
                                + biff::labelSst(0, 3, 15, 99) + biff::labelSst(0, 4, 15, 3)
                                + biff::label8(1, 0, u"Ёлка") + biff::label8(1, 1, u"caf\u00e9"),
                            globals));
    const auto &cells = reader->sheets.sheet(0).cells;
    EXPECT_EQ(cells.getCell(0, 0), CellValue::fromWide(u"one"));
    EXPECT_EQ(cells.getCell(1, 0), CellValue::fromWide(u"line\r\nbreak"));
    EXPECT_EQ(cells.getCell(2, 0), CellValue::fromWide(u"Привет"));
    EXPECT_EQ(cells.getCell(3, 0), CellValue::fromWide(u""));         // beyond the table: empty, but stored
    EXPECT_EQ(cells.getCell(4, 0), CellValue::fromWide(u"CR\r\nLF")); // an existing CR LF stays as it is
    EXPECT_EQ(cells.getCell(0, 1), CellValue::fromWide(u"Ёлка"));
    EXPECT_EQ(cells.getCell(1, 1), CellValue::fromWide(u"caf\u00e9"));
    EXPECT_EQ(cells.colCount, 5);
    // Cells of one shared string share its text.
    EXPECT_EQ(reader->sharedStrings.getShared(0).get(), cells.getCell(0, 0).sharedWideString().get());
}

TEST(BiffRecords, BooleansAndErrors)
{
    auto reader = readBytes(oneSheet8(biff::boolErr(0, 0, 2, 0) + biff::boolErr(0, 1, 0, 0)
                                      + biff::boolErr(0, 2, 0x07, 1) + biff::boolErr(0, 3, 5, 1)
                                      + biff::formulaSpecial(1, 0, 1, 2) + biff::formulaSpecial(1, 1, 1, 1)
                                      + biff::formulaSpecial(1, 2, 2, 0x2A) + biff::formulaSpecial(1, 3, 3, 0)));
    EXPECT_EQ(dump(*reader), "sheet\t0\tS\t2\t4\n"
                             "cell\t0\t0\tictBoolean\ttrue\ncell\t0\t1\tictBoolean\tfalse\n"
                             "cell\t0\t2\tictUnknown\t#DIV/0!\ncell\t0\t3\tictUnknown\tUnknown error code 5\n"
                             "cell\t1\t0\tictBoolean\tfalse\ncell\t1\t1\tictBoolean\ttrue\n"
                             "cell\t1\t2\tictUnknown\t#N/A\n");
    EXPECT_TRUE(cellOf(*reader, 2, 0).value.isAnsiString());
}

TEST(BiffRecords, ErrorTexts)
{
    const std::pair<int, const char *> table[] = {
        {0x00, "#NULL!"}, {0x07, "#DIV/0!"}, {0x0F, "#VALUE!"}, {0x17, "#REF!"},
        {0x1D, "#NAME?"}, {0x24, "#NUM!"},   {0x2A, "#N/A"},    {0xFF, "Unknown error code 255"}};
    for (auto [code, text] : table)
        EXPECT_EQ(biffErrorText(std::uint8_t(code)), text);
}

TEST(BiffRecords, FormulaTextResultsFromTheirStringRecord)
{
    const Bytes shrfmla = record(0x04BC, Bytes(10, 0));
    const Bytes array = record(0x0221, Bytes(14, 0));
    ExcelReader reader;
    std::vector<std::uint16_t> shown;
    reader.onRecord = [&](AbstractSheetReader &, const BiffRecordHeader &h, std::span<const std::uint8_t>) {
        shown.push_back(h.recordNumber);
    };
    reader.loadFromMemory(
        oneSheet8(biff::formulaSpecial(0, 0, 0, 0) + biff::string8(u"direct") +           // STRING right after
                  biff::formulaSpecial(1, 0, 0, 0) + shrfmla + biff::string8(u"shared") + // after SHRFMLA
                  biff::formulaSpecial(2, 0, 0, 0) + array + biff::string8(u"Массив") +   // after ARRAY
                  biff::formulaSpecial(3, 0, 0, 0) + biff::number(3, 1, 15, 8)));         // no STRING: nothing
    EXPECT_EQ(dump(reader), "sheet\t0\tS\t4\t2\n"
                            "cell\t0\t0\tictString\tdirect\ncell\t1\t0\tictString\tshared\n"
                            "cell\t2\t0\tictString\tМассив\ncell\t3\t1\tictDecimal\t8\n");
    // A STRING right after its FORMULA is consumed; after SHRFMLA or ARRAY both are read again.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 0x0207), 2);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 0x04BC), 1);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 0x0203), 1);
}

TEST(BiffRecords, FormulaTextAtTheEndOfTheStream)
{
    Bytes stream = biff::workbook(biff::defaultXFs(), {{u"S", biff::formulaSpecial(0, 0, 0, 0)}});
    stream.resize(stream.size() - 4);
    auto reader = readBytes(biff::compound(stream));
    EXPECT_EQ(reader->sheets.sheet(0).cells.rowCount, 0);
}

TEST(BiffRecords, BlanksOnlyWithLoadNulls)
{
    BiffData d;
    d.u16(6).u16(1).u16(15).u16(15).u16(15).u16(3);
    const Bytes blanks = record(0x00BE, d.b) + record(0x0201, BiffData().u16(8).u16(8).u16(15).b);
    ExcelReader reader;
    std::vector<std::pair<int, int>> nulls;
    reader.onCellValue = [&](AbstractSheetReader &, std::int32_t, std::int32_t row, std::int32_t col, std::int32_t,
                             const CellValue &value, CellAlignment, CellType type) {
        if (value.isNull() && type == CellType::Empty)
            nulls.emplace_back(row, col);
    };
    reader.loadFromMemory(oneSheet8(blanks));
    EXPECT_TRUE(nulls.empty());
    reader.loadNulls = true;
    reader.loadFromMemory(oneSheet8(blanks));
    EXPECT_EQ(nulls, (std::vector<std::pair<int, int>>{{6, 1}, {6, 2}, {6, 3}})); // BLANK never
    EXPECT_EQ(reader.maxRow, 6);
    EXPECT_EQ(reader.maxCol, 3);
}

TEST(BiffRecords, ColumnWidthsAndRowHeights)
{
    ExcelReader reader;
    std::vector<std::pair<int, int>> heights;
    reader.onRowHeight = [&](AbstractSheetReader &, std::int32_t, std::int32_t row, std::int32_t height) {
        heights.emplace_back(row, height);
    };
    const Bytes colInfo = record(0x007D, BiffData().u16(3).u16(5).u16(2560).u16(15).u16(0).u16(0).b);
    const Bytes backwards = record(0x007D, BiffData().u16(9).u16(8).u16(100).u16(15).u16(0).u16(0).b);
    const Bytes wide = record(0x007D, BiffData().u16(250).u16(0xFFFF).u16(7).u16(15).u16(0).u16(0).b);
    const Bytes row = record(0x0208, BiffData().u16(4).u16(0).u16(1).u16(300).u16(0).u16(0).u32(0).b);
    reader.loadFromMemory(oneSheet8(colInfo + backwards + wide + row));
    const auto &widths = reader.sheets.sheet(0).columnWidths;
    ASSERT_EQ(widths.size(), 256u); // a COLINFO past the last column stops there
    EXPECT_EQ(widths[3], 2560);
    EXPECT_EQ(widths[5], 2560);
    EXPECT_FALSE(widths[8].has_value());
    EXPECT_EQ(widths[255], 7);
    EXPECT_EQ(heights, (std::vector<std::pair<int, int>>{{4, 300}}));
}

TEST(BiffRecords, BoundSheetNamesKeepEveryCharacter)
{
    const Bytes stream = biff::workbook(biff::defaultXFs(), {{u"Отдел 1", {}}, {u"Ω and ∑", {}}, {u"Tälviså", {}}});
    auto reader = readBytes(biff::compound(stream));
    ASSERT_EQ(reader->sheets.count(), 3);
    EXPECT_EQ(reader->sheets.sheet(0).caption, u"Отдел 1");
    EXPECT_EQ(reader->sheets.sheet(1).caption, u"Ω and ∑");
    EXPECT_EQ(reader->sheets.sheet(2).caption, u"Tälviså");
    EXPECT_EQ(reader->sheetNames.count(), 3);
}

// BIFF5: 8-bit texts in the workbook's code page.
TEST(BiffRecords, Biff5TextsFollowTheCodePage)
{
    const Bytes privet1251 = {0xCF, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2};
    const Bytes privet866 = {0x8F, 0xE0, 0xA8, 0xA2, 0xA5, 0xE2};
    struct Case {
        const char *name;
        Bytes globals, text;
    } cases[] = {{"CODEPAGE 1251", biff::codePage(1251), privet1251},
                 {"no CODEPAGE", {}, privet1251},
                 {"CODEPAGE 866", biff::codePage(866), privet866},
                 {"CODEPAGE 10007", biff::codePage(10007), {0x8F, 0xF0, 0xE8, 0xE2, 0xE5, 0xF2}}};
    for (const Case &c : cases) {
        Bytes sheetName = {0xCB, 0xE8, 0xF1, 0xF2}; // "Лист" in 1251
        if (c.globals == biff::codePage(866))
            sheetName = {0x8B, 0xA8, 0xE1, 0xE2};
        if (c.globals == biff::codePage(10007))
            sheetName = {0x8B, 0xE8, 0xF1, 0xF2};
        std::u16string name(sheetName.begin(), sheetName.end());
        const Bytes stream = biff::workbook(c.globals + biff::defaultXFs(), {{name, biff::label5(0, 0, c.text)}}, true);
        auto reader = readBytes(biff::compound(stream, u"Book"));
        EXPECT_EQ(reader->sheets.sheet(0).caption, u"Лист") << c.name;
        EXPECT_EQ(reader->sheets.sheet(0).cells.getCell(0, 0), CellValue::fromWide(u"Привет")) << c.name;
    }
}

TEST(BiffRecords, Biff5FormatsAndFormulaStrings)
{
    const Bytes format = record(0x041E, BiffData().u16(164).u8(10).latin("dd.mm.yyyy").b);
    const Bytes string5 = record(0x0207, BiffData().u16(3).u8(0xC4).u8(0xE0).u8(0x21).b);
    const Bytes stream =
        biff::workbook(biff::codePage(1251) + format + biff::defaultXFs(16) + biff::xf(0, 164),
                       {{u"S", biff::number(0, 0, 16, 5) + biff::formulaSpecial(1, 0, 0, 0) + string5}}, true);
    auto reader = readBytes(biff::compound(stream, u"Book"));
    EXPECT_EQ(reader->sheets.sheet(0).cells.getCell(0, 0), CellValue::fromDate(5));
    EXPECT_EQ(reader->sheets.sheet(0).cells.getCell(0, 1), CellValue::fromWide(u"Да!"));
}

TEST(BiffRecords, RichTextLabelsKeepTheirText)
{
    // BIFF5 RSTRING: 8-bit text, then a count byte and two-byte formatting runs.
    const Bytes rich5 =
        record(0x00D6, BiffData().u16(0).u16(0).u16(15).u16(3).u8(0xC4).u8(0xE0).u8(0xE9).u8(1).u8(0).u8(1).b);
    auto reader = readBytes(biff::compound(biff::workbook(biff::defaultXFs(), {{u"S", rich5}}, true), u"Book"));
    EXPECT_EQ(reader->sheets.sheet(0).cells.getCell(0, 0), CellValue::fromWide(u"Дай"));
}

// BIFF2: cells with attribute bytes, INTEGER, 8-bit labels, COLWIDTH, formulas.
TEST(BiffRecords, Biff2Records)
{
    auto attr = [](BiffData &d, std::uint8_t align) -> BiffData & { return d.u8(0).u8(0).u8(align); };
    BiffData integer, number, label, boolErr, formulaText, formulaNumber, string2;
    attr(integer.u16(0).u16(0), 3).u16(1234);
    attr(number.u16(0).u16(1), 2).f64(2.5);
    attr(label.u16(1).u16(0), 0).u8(4).u8(0xC4).u8(0xE5).u8(0xED).u8(0xFC);
    boolErr.u16(1).u16(1).u16(0).u8(0).u8(1).u8(0);
    attr(formulaText.u16(2).u16(0), 0).raw({0, 0, 0, 0, 0, 0, 0xFF, 0xFF}).u8(0).u8(0);
    attr(formulaNumber.u16(2).u16(1), 0).f64(7).u8(0).u8(0);
    string2.u8(2).latin("ok");
    const Bytes colWidth = record(0x0024, BiffData().u8(1).u8(2).u16(2560).b);
    const Bytes stream = record(0x0009, BiffData().u16(2).u16(0x10).b) + colWidth + record(0x0002, integer.b)
                         + record(0x0003, number.b) + record(0x0004, label.b) + record(0x0005, boolErr.b)
                         + record(0x0006, formulaText.b) + record(0x0007, string2.b) + record(0x0006, formulaNumber.b)
                         + biff::eof();
    auto reader = readBytes(stream);
    EXPECT_EQ(dump(*reader), "sheet\t0\tSheet1\t3\t2\n"
                             "cell\t0\t0\tictInteger\t1234\ncell\t0\t1\tictDecimal\t2.5\n"
                             "cell\t1\t0\tictString\tДень\ncell\t1\t1\tictBoolean\ttrue\n"
                             "cell\t2\t0\tictString\tok\ncell\t2\t1\tictDecimal\t7\n");
    EXPECT_EQ(cellOf(*reader, 0, 0).alignment, CellAlignment::Right);
    EXPECT_EQ(cellOf(*reader, 1, 0).alignment, CellAlignment::Center);
    EXPECT_EQ(reader->sheets.sheet(0).columnWidths.size(), 3u);
    EXPECT_EQ(reader->sheets.sheet(0).columnWidths[1], 10);
}

TEST(BiffRecords, Biff3FormatsAreNumberedByOrder)
{
    const Bytes stream =
        record(0x0209, BiffData().u16(3).u16(0x10).b) + record(0x001E, BiffData().u8(7).latin("General").b)
        + record(0x001E, BiffData().u8(8).latin("dd/mm/yy").b)
        + record(0x0243, BiffData().u8(0).u8(1).u16(0).u16(0).u16(0).b) + biff::number(0, 0, 0, 100) + biff::eof();
    auto reader = readBytes(stream);
    EXPECT_EQ(reader->version, ExcelVersion::Excel3);
    EXPECT_EQ(cellOf(*reader, 0, 0).value, CellValue::fromDate(100));
}

} // namespace
