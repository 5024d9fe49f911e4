// The text form of `otpusk cells`: escapes, shortest doubles, dates as day numbers,
// booleans, and the order of sheets and cells.
#include "sheets/cell_dump.h"
#include "sheets/code_pages.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>
#include <vector>

namespace {

TEST(CellDump, EscapesAndNumbers)
{
    EXPECT_EQ(escapeCellText(u"a\\b\tc\nd\re"), "a\\\\b\\tc\\nd\\re");
    EXPECT_EQ(escapeCellText(u"Отпуск"), "Отпуск");
    EXPECT_EQ(escapeCellText(std::u16string(1, char16_t(0xD800))), "\xEF\xBF\xBD"); // a lone surrogate
    EXPECT_EQ(formatDouble(0.1), "0.1");
    EXPECT_EQ(formatDouble(1e21), "1e+21");
    EXPECT_EQ(formatDouble(-41275.5), "-41275.5");
    EXPECT_EQ(formatDouble(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(formatCellValue(CellValue::fromDate(41275.25)), "41275.25");
    EXPECT_EQ(formatCellValue(CellValue::fromBoolean(false)), "false");
    EXPECT_EQ(formatCellValue(CellValue::fromInteger(-7)), "-7");
    EXPECT_EQ(formatCellValue(CellValue::fromAnsi("#N/A")), "#N/A");
}

// The dump finds the short forms of whole numbers and of numbers of a few decimals by itself:
// they must be std::to_chars's own, the shortest that reads back, sign and exponent included.
TEST(CellDump, NumbersAreTheShortestFormThatReadsBack)
{
    std::vector<double> values = {0.0,   -0.0,     1,         -1,         99999,  100000, -100000, 120000, 1e21,
                                  0.5,   -41275.5, 41275.25,  0.001,      0.0009, -0.001, 0.1,     0.3,    1.0 / 3,
                                  2.675, 1.005,    99999.999, 99999.9995, 4.35,   0.015,  1e-5,    5e-324};
    for (int i = -30000; i <= 30000; i += 7)
        for (const double scale : {1.0, 10.0, 100.0, 1000.0, 8.0, 3.0})
            values.push_back(i / scale);
    for (const double value : values) {
        char expected[64];
        const auto end = std::to_chars(expected, expected + sizeof expected, value).ptr;
        EXPECT_EQ(formatCellValue(CellValue::fromNumber(value)), std::string(expected, end)) << value;
    }
}

TEST(CellDump, SheetsThenCellsInRowAndColumnOrder)
{
    CellStore sheets;
    Sheet &first = sheets.getSheet(0);
    first.caption = u"Tab\there";
    first.cells.setCell(2, 1, CellValue::fromNumber(2), CellAlignment::Left, 0, CellType::Decimal);
    first.cells.setCell(0, 1, CellValue::fromWide(u"x"), CellAlignment::Left, 0, CellType::String);
    first.cells.setCell(1, 0, CellValue::fromDate(1), CellAlignment::Left, 0, CellType::DateTime);
    sheets.addSheet();
    std::ostringstream out;
    dumpCells(sheets, out);
    EXPECT_EQ(out.str(), "sheet\t0\tTab\\there\t2\t3\n"
                         "cell\t0\t1\tictDateTime\t1\n"
                         "cell\t1\t0\tictString\tx\n"
                         "cell\t1\t2\tictDecimal\t2\n"
                         "sheet\t1\tSheet2\t0\t0\n");
}

TEST(CellDump, Utf8RoundTrip)
{
    const std::u16string text = u"Ёж \U0001F600 end";
    EXPECT_EQ(utf8ToUtf16(utf16ToUtf8(text)), text);
}

} // namespace
