// The workbook writer end to end: what it writes, our reader reads back value for value, and
// what an Excel 97-2003 file cannot hold is refused with a message.
#include "sheets/excel_reader.h"
#include "sheets/sheets_error.h"
#include "sheets/xls_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::unique_ptr<ExcelReader> readBack(const xls::Workbook &book)
{
    auto reader = std::make_unique<ExcelReader>();
    reader->loadFromMemory(xls::writeXls(book));
    return reader;
}

std::string message(const xls::Workbook &book)
{
    try {
        xls::writeXls(book);
    } catch (const SheetsError &e) {
        return e.what();
    }
    return {};
}

xls::Workbook oneSheet(std::u16string name, std::vector<xls::Cell> cells = {})
{
    xls::Workbook book;
    book.sheets.push_back({std::move(name), std::move(cells), {}});
    return book;
}

TEST(XlsWriter, ReadsBackValueForValue)
{
    std::u16string longCyrillic;
    for (int i = 0; i < 12000; ++i)
        longCyrillic += char16_t(u'а' + i % 32);
    const std::u16string surrogates = u"Отпуск \U0001F334 и «кавычки» — ∼″";

    xls::Workbook book;
    book.sheets.push_back({u"Администрация",
                           {
                               {0, 0, u"Администрация", xls::CellStyle::Bold},
                               {4, 0, 1.0},
                               {4, 1, u"Главный бухгалтер"},
                               {4, 4, u"14         7"},
                               {4, 9, u"Основной Дополн"},
                               {5, 3, 1234567.0},
                               {5, 4, 0.5},
                               {5, 5, -28.0},
                               {6, 255, u"last column"},
                               {65535, 0, u"last row"},
                           },
                           {{0, 6 * 256}, {1, 30 * 256}}});
    book.sheets.push_back({u"Long texts", {{0, 0, longCyrillic}, {1, 0, surrogates}, {2, 0, u""}}, {}});
    book.sheets.push_back({u"Пусто", {}, {}});

    const auto reader = readBack(book);
    ASSERT_EQ(reader->sheets.count(), 3);
    for (int s = 0; s < 3; ++s) {
        const xls::Worksheet &written = book.sheets[std::size_t(s)];
        const Sheet &read = reader->sheets.sheet(s);
        SCOPED_TRACE(s);
        EXPECT_TRUE(read.caption == written.name);
        std::uint32_t rowCount = 0;
        std::uint32_t colCount = 0;
        for (const xls::Cell &cell : written.cells) {
            rowCount = std::max(rowCount, cell.row + 1);
            colCount = std::max<std::uint32_t>(colCount, cell.column + 1u);
            const CellValue value = read.cells.getCell(cell.column, std::int32_t(cell.row));
            SCOPED_TRACE(testing::Message() << "row " << cell.row << " column " << cell.column);
            if (const auto *text = std::get_if<std::u16string>(&cell.value)) {
                ASSERT_TRUE(value.isWideString());
                EXPECT_TRUE(value.wideString() == *text);
            } else {
                ASSERT_TRUE(value.isDouble());
                EXPECT_EQ(value.number(), std::get<double>(cell.value));
            }
        }
        EXPECT_EQ(read.cells.rowCount, std::int32_t(rowCount));
        EXPECT_EQ(read.cells.colCount, std::int32_t(colCount));
    }
    EXPECT_EQ(reader->sheets.sheet(0).columnWidths.at(1), 30 * 256);
}

TEST(XlsWriter, CellsInAnyOrderAndTheLaterOfTwoWins)
{
    const auto reader = readBack(oneSheet(u"S", {
                                                    {3, 2, u"c"},
                                                    {0, 5, u"first"},
                                                    {1, 0, 7.0},
                                                    {0, 5, u"second"},
                                                    {0, 1, u"b"},
                                                }));
    const SheetCells &cells = reader->sheets.sheet(0).cells;
    EXPECT_TRUE(cells.getCell(5, 0).wideString() == u"second");
    EXPECT_TRUE(cells.getCell(1, 0).wideString() == u"b");
    EXPECT_EQ(cells.getCell(0, 1).number(), 7.0);
    EXPECT_TRUE(cells.getCell(2, 3).wideString() == u"c");
    EXPECT_EQ(cells.rowCount, 4);
}

TEST(XlsWriter, RefusesWhatAnExcelFileCannotHold)
{
    xls::Workbook twins = oneSheet(u"Отдел кадров");
    twins.sheets.push_back({u"ОТДЕЛ Кадров", {}, {}});
    std::string thirtyTwo;
    for (int i = 0; i < 32; ++i)
        thirtyTwo += "Ш";
    const struct {
        const char *name;
        xls::Workbook book;
        std::string message;
    } cases[] = {
        {"no worksheet", {}, "A workbook needs at least one worksheet"},
        {"an empty name", oneSheet(u""), "The worksheet name \"\" cannot be written to an Excel workbook"},
        {"32 characters", oneSheet(std::u16string(32, u'Ш')),
         "The worksheet name \"" + thirtyTwo + "\" cannot be written to an Excel workbook"},
        {"a forbidden character", oneSheet(u"Отдел/2"),
         "The worksheet name \"Отдел/2\" cannot be written to an Excel workbook"},
        {"names equal but for case", twins, "Two worksheets are named \"ОТДЕЛ Кадров\""},
        {"row 65537", oneSheet(u"S", {{65536, 0, 1.0}}),
         "The worksheet \"S\" has a cell beyond row 65536 or column 256"},
        {"column 257", oneSheet(u"S", {{0, 256, 1.0}}),
         "The worksheet \"S\" has a cell beyond row 65536 or column 256"},
        {"a text of 32768 characters", oneSheet(u"S", {{0, 0, std::u16string(32768, u'x')}}),
         "A text of more than 32767 characters cannot be written to a cell"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(message(c.book), c.message);
    }
    EXPECT_EQ(message(oneSheet(std::u16string(31, u'Ш'))), "");
}

} // namespace
