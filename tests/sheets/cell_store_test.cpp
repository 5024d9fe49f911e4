// The cell store's counting rules, its sparse rows and its sheet list.
#include "sheets/cell_store.h"
#include "sheets/sheets_error.h"

#include <gtest/gtest.h>

namespace {

CellValue text(const char16_t *s)
{
    return CellValue::fromWide(std::u16string(s));
}

TEST(CellStore, EmptySheetHasNoCountsAndReadsNull)
{
    SheetCells cells;
    EXPECT_EQ(cells.rowCount, 0);
    EXPECT_EQ(cells.colCount, 0);
    EXPECT_TRUE(cells.getCell(0, 0).isNull());
    EXPECT_TRUE(cells.getCell(3, 7).isNull());
}

TEST(CellStore, CountsFollowTheHighestStoredCell)
{
    SheetCells cells;
    cells.setCell(0, 0, text(u"a"), CellAlignment::Left, 15, CellType::String);
    cells.setCell(5, 2, CellValue::fromNumber(2.5), CellAlignment::Right, 16, CellType::Decimal);
    EXPECT_EQ(cells.rowCount, 3);
    EXPECT_EQ(cells.colCount, 6);
    EXPECT_EQ(cells.count(), 3); // rows are numbered densely up to the highest
    EXPECT_TRUE(cells.getCell(5, 0).isNull());
    EXPECT_TRUE(cells.getCell(1, 2).isNull());
    EXPECT_TRUE(cells.getCell(6, 2).isNull());
    EXPECT_TRUE(cells.getCell(-1, 2).isNull());
    EXPECT_EQ(cells.getCell(5, 2), CellValue::fromNumber(2.5));
    EXPECT_TRUE(cells.row(1).cells().empty()); // a row without cells costs nothing
    EXPECT_EQ(cells.findRow(1), nullptr);
    EXPECT_EQ(cells.row(2).index, 2);
    EXPECT_EQ(cells.row(2).initialIndex, 2);
    EXPECT_EQ(cells.row(2).status, RowStatus::Normal);
    EXPECT_EQ(cells.row(2).flag, 1);
    EXPECT_THROW(cells.row(3), SheetsError);
}

TEST(CellStore, RowsArrivingOutOfOrderAreMerged)
{
    SheetCells cells;
    cells.setCell(0, 5, CellValue::fromInteger(1), CellAlignment::Left, 0, CellType::Integer);
    cells.setCell(1, 2, CellValue::fromInteger(2), CellAlignment::Left, 0, CellType::Integer);
    cells.setCell(2, 5, CellValue::fromInteger(3), CellAlignment::Left, 0, CellType::Integer);
    cells.setCell(1, 2, CellValue::fromInteger(4), CellAlignment::Left, 0, CellType::Integer);
    cells.setCell(0, 0, CellValue::fromInteger(5), CellAlignment::Left, 0, CellType::Integer);
    cells.setCell(0, 5, CellValue::fromInteger(6), CellAlignment::Left, 0, CellType::Integer);
    EXPECT_EQ(cells.count(), 6);
    EXPECT_EQ(cells.getCell(1, 2), CellValue::fromInteger(4));
    EXPECT_EQ(cells.getCell(0, 5), CellValue::fromInteger(6));
    EXPECT_EQ(cells.getCell(2, 5), CellValue::fromInteger(3));
    EXPECT_EQ(cells.row(5).cells().size(), 2u);
    EXPECT_EQ(cells.getCell(0, 0), CellValue::fromInteger(5));
}

TEST(CellStore, NullValueChangesNothing)
{
    SheetCells cells;
    cells.setCell(9, 9, CellValue(), CellAlignment::Left, 0, CellType::Empty);
    EXPECT_EQ(cells.count(), 0);
    EXPECT_EQ(cells.rowCount, 0);
    EXPECT_EQ(cells.colCount, 0);
}

TEST(CellStore, SecondValueReplacesTheFirstWithItsTypeAndFormat)
{
    SheetCells cells;
    cells.setCell(1, 1, text(u"old"), CellAlignment::Left, 15, CellType::String);
    cells.setCell(1, 1, CellValue::fromBoolean(true), CellAlignment::Center, 21, CellType::Boolean);
    const SheetCell *cell = cells.findCell(1, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->value, CellValue::fromBoolean(true));
    EXPECT_EQ(cell->type, CellType::Boolean);
    EXPECT_EQ(cell->formatIndex, 21);
    EXPECT_EQ(cell->alignment, CellAlignment::Center);
    EXPECT_EQ(cells.row(1).cells().size(), 1u);
}

TEST(CellStore, CellsArrivingOutOfOrderReadInColumnOrderLatestWinning)
{
    SheetCells cells;
    for (int col : {7, 3, 9, 3, 0, 7})
        cells.setCell(col, 0, CellValue::fromInteger(col * 10 + (col == 3 || col == 7 ? 1 : 0)), CellAlignment::Left, 0,
                      CellType::Integer);
    cells.setCell(3, 0, CellValue::fromInteger(99), CellAlignment::Left, 0, CellType::Integer);
    std::vector<std::int32_t> columns;
    for (const auto &entry : cells.row(0).cells())
        columns.push_back(entry.column);
    EXPECT_EQ(columns, (std::vector<std::int32_t>{0, 3, 7, 9}));
    EXPECT_EQ(cells.getCell(3, 0), CellValue::fromInteger(99));
    EXPECT_EQ(cells.getCell(7, 0), CellValue::fromInteger(71));
    EXPECT_EQ(cells.colCount, 10);
}

TEST(CellStore, NegativeIndexesFailWithTheListError)
{
    SheetCells cells;
    EXPECT_THROW(cells.setCell(-1, 0, text(u"x"), CellAlignment::Left, 0, CellType::String), SheetsError);
    EXPECT_THROW(cells.setCell(0, -1, text(u"x"), CellAlignment::Left, 0, CellType::String), SheetsError);
    EXPECT_EQ(cells.count(), 0);
    try {
        cells.getCell(0, -1);
        FAIL();
    } catch (const SheetsError &e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (-1)");
    }
}

TEST(CellStore, AutoCountClearedLeavesCountsAlone)
{
    SheetCells cells;
    cells.autoCount = false;
    cells.setCell(4, 4, text(u"x"), CellAlignment::Left, 0, CellType::String);
    EXPECT_EQ(cells.rowCount, 0);
    EXPECT_EQ(cells.colCount, 0);
    cells.clear();
    EXPECT_FALSE(cells.autoCount);
    EXPECT_EQ(cells.count(), 0);
}

TEST(CellStore, DeleteRowMovesLaterRowsUpWithoutRenumbering)
{
    SheetCells cells;
    cells.setCell(0, 2, text(u"c"), CellAlignment::Left, 0, CellType::String);
    cells.deleteRow(0);
    EXPECT_EQ(cells.count(), 2);
    EXPECT_EQ(cells.row(1).index, 2);
    EXPECT_EQ(cells.getCell(0, 1), text(u"c"));
}

TEST(SheetList, GetSheetPastTheEndAppendsExactlyOne)
{
    CellStore sheets;
    sheets.addSheet();
    sheets.addSheet();
    Sheet &added = sheets.getSheet(7);
    EXPECT_EQ(sheets.count(), 3);
    EXPECT_EQ(added.caption, u"Sheet3");
    EXPECT_EQ(&sheets.getSheet(-5), &sheets.getSheet(0));
    EXPECT_EQ(sheets.getSheet(0).caption, u"Sheet1");
    sheets.deleteSheet(0);
    EXPECT_EQ(sheets.getSheet(0).caption, u"Sheet2");
    EXPECT_THROW(sheets.deleteSheet(5), SheetsError);
    sheets.clear();
    EXPECT_EQ(sheets.count(), 0);
}

TEST(CellValue, KindsAndAccessors)
{
    EXPECT_TRUE(CellValue().isNull());
    EXPECT_EQ(CellValue::fromWide(u"я").wideString(), u"я");
    EXPECT_EQ(CellValue::fromAnsi("#N/A").ansiString(), "#N/A");
    EXPECT_TRUE(CellValue::fromDate(41275).isDate());
    EXPECT_FALSE(CellValue::fromDate(41275) == CellValue::fromNumber(41275));
    EXPECT_EQ(CellValue::fromInteger(-3).integer(), -3);
    EXPECT_THROW(CellValue::fromNumber(1).wideString(), SheetsError);
    EXPECT_TRUE(CellValue::fromWide(SharedWideText()).wideString().empty());
}

} // namespace

namespace {

// Rows that fill several of the sheet's blocks, one row wider than a block, and a cell that
// comes back to an earlier row: every cell reads back where it was put, in order, and a copy of
// the sheet is its own.
TEST(CellStore, RowsAcrossBlocksAWideRowAndACopy)
{
    SheetCells cells;
    for (int r = 0; r < 3000; ++r)
        for (int c = 0; c < 3; ++c)
            cells.setCell(c, r, CellValue::fromInteger(r * 10 + c), CellAlignment::Left, c, CellType::Integer);
    for (int c = 0; c < 10000; ++c)
        cells.setCell(c, 3000, CellValue::fromInteger(c), CellAlignment::Left, 0, CellType::Integer);
    cells.setCell(5, 7, text(u"late"), CellAlignment::Left, 0, CellType::String);
    const SheetCells copy = cells;
    cells.setCell(0, 0, CellValue::fromInteger(-1), CellAlignment::Left, 0, CellType::Integer);
    cells.setCell(1, 0, CellValue::fromInteger(-2), CellAlignment::Left, 0, CellType::Integer); // out of order again

    for (const SheetCells *sheet : {static_cast<const SheetCells *>(&cells), &copy}) {
        const bool changed = sheet == &cells;
        EXPECT_EQ(sheet->count(), 3001);
        EXPECT_EQ(sheet->colCount, 10000);
        EXPECT_EQ(sheet->getCell(0, 0), CellValue::fromInteger(changed ? -1 : 0));
        EXPECT_EQ(sheet->getCell(1, 0), CellValue::fromInteger(changed ? -2 : 1));
        EXPECT_EQ(sheet->getCell(2, 2999), CellValue::fromInteger(29992));
        EXPECT_EQ(sheet->findCell(2, 2999)->formatIndex, 2);
        EXPECT_EQ(sheet->getCell(5, 7), text(u"late"));
        EXPECT_EQ(sheet->row(7).cells().size(), 4u);
        EXPECT_EQ(sheet->row(3000).cells().size(), 10000u);
        EXPECT_EQ(sheet->getCell(9999, 3000), CellValue::fromInteger(9999));
        std::int64_t total = 0;
        std::int32_t previous = -1;
        sheet->forEachRow([&](std::int32_t r, const SheetRow &row) {
            EXPECT_GT(r, previous);
            previous = r;
            std::int32_t column = -1;
            for (const auto &entry : row.cells()) {
                EXPECT_GT(entry.column, column);
                column = entry.column;
                ++total;
            }
        });
        EXPECT_EQ(total, 3000 * 3 + 10000 + 1);
    }
}

} // namespace
