// The cell store's counting rules, its sparse rows and its sheet list.
#include "cell_store.h"
#include "sheets_error.h"

#include <gtest/gtest.h>

namespace {

TCellValue text(const char16_t *s) { return TCellValue::Wide(std::u16string(s)); }

TEST(CellStore, EmptySheetHasNoCountsAndReadsNull)
{
    TSpreadSheetCells cells;
    EXPECT_EQ(cells.RowCount, 0);
    EXPECT_EQ(cells.ColCount, 0);
    EXPECT_TRUE(cells.GetCell(0, 0).isNull());
    EXPECT_TRUE(cells.GetCell(3, 7).isNull());
}

TEST(CellStore, CountsFollowTheHighestStoredCell)
{
    TSpreadSheetCells cells;
    cells.SetCell(0, 0, text(u"a"), taLeftJustify, 15, ictString);
    cells.SetCell(5, 2, TCellValue::Number(2.5), taRightJustify, 16, ictDecimal);
    EXPECT_EQ(cells.RowCount, 3);
    EXPECT_EQ(cells.ColCount, 6);
    EXPECT_EQ(cells.Count(), 3);  // rows are numbered densely up to the highest
    EXPECT_TRUE(cells.GetCell(5, 0).isNull());
    EXPECT_TRUE(cells.GetCell(1, 2).isNull());
    EXPECT_TRUE(cells.GetCell(6, 2).isNull());
    EXPECT_TRUE(cells.GetCell(-1, 2).isNull());
    EXPECT_EQ(cells.GetCell(5, 2), TCellValue::Number(2.5));
    EXPECT_TRUE(cells.Row(1).Cells().empty());  // a row without cells costs nothing
    EXPECT_EQ(cells.FindRow(1), nullptr);
    EXPECT_EQ(cells.Row(2).Index, 2);
    EXPECT_EQ(cells.Row(2).InitialIndex, 2);
    EXPECT_EQ(cells.Row(2).Status, rsNormal);
    EXPECT_EQ(cells.Row(2).Flag, 1);
    EXPECT_THROW(cells.Row(3), SheetsError);
}

TEST(CellStore, RowsArrivingOutOfOrderAreMerged)
{
    TSpreadSheetCells cells;
    cells.SetCell(0, 5, TCellValue::Integer(1), taLeftJustify, 0, ictInteger);
    cells.SetCell(1, 2, TCellValue::Integer(2), taLeftJustify, 0, ictInteger);
    cells.SetCell(2, 5, TCellValue::Integer(3), taLeftJustify, 0, ictInteger);
    cells.SetCell(1, 2, TCellValue::Integer(4), taLeftJustify, 0, ictInteger);
    cells.SetCell(0, 0, TCellValue::Integer(5), taLeftJustify, 0, ictInteger);
    cells.SetCell(0, 5, TCellValue::Integer(6), taLeftJustify, 0, ictInteger);
    EXPECT_EQ(cells.Count(), 6);
    EXPECT_EQ(cells.GetCell(1, 2), TCellValue::Integer(4));
    EXPECT_EQ(cells.GetCell(0, 5), TCellValue::Integer(6));
    EXPECT_EQ(cells.GetCell(2, 5), TCellValue::Integer(3));
    EXPECT_EQ(cells.Row(5).Cells().size(), 2u);
    EXPECT_EQ(cells.GetCell(0, 0), TCellValue::Integer(5));
}

TEST(CellStore, NullValueChangesNothing)
{
    TSpreadSheetCells cells;
    cells.SetCell(9, 9, TCellValue(), taLeftJustify, 0, ictEmpty);
    EXPECT_EQ(cells.Count(), 0);
    EXPECT_EQ(cells.RowCount, 0);
    EXPECT_EQ(cells.ColCount, 0);
}

TEST(CellStore, SecondValueReplacesTheFirstWithItsTypeAndFormat)
{
    TSpreadSheetCells cells;
    cells.SetCell(1, 1, text(u"old"), taLeftJustify, 15, ictString);
    cells.SetCell(1, 1, TCellValue::Boolean(true), taCenter, 21, ictBoolean);
    const TSheetCell *cell = cells.FindCell(1, 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Value, TCellValue::Boolean(true));
    EXPECT_EQ(cell->CellType, ictBoolean);
    EXPECT_EQ(cell->FormatIndex, 21);
    EXPECT_EQ(cell->Alignment, taCenter);
    EXPECT_EQ(cells.Row(1).Cells().size(), 1u);
}

TEST(CellStore, CellsArrivingOutOfOrderReadInColumnOrderLatestWinning)
{
    TSpreadSheetCells cells;
    for (int col : {7, 3, 9, 3, 0, 7})
        cells.SetCell(col, 0, TCellValue::Integer(col * 10 + (col == 3 || col == 7 ? 1 : 0)), taLeftJustify, 0,
                      ictInteger);
    cells.SetCell(3, 0, TCellValue::Integer(99), taLeftJustify, 0, ictInteger);
    std::vector<std::int32_t> columns;
    for (const auto &entry : cells.Row(0).Cells())
        columns.push_back(entry.Column);
    EXPECT_EQ(columns, (std::vector<std::int32_t>{0, 3, 7, 9}));
    EXPECT_EQ(cells.GetCell(3, 0), TCellValue::Integer(99));
    EXPECT_EQ(cells.GetCell(7, 0), TCellValue::Integer(71));
    EXPECT_EQ(cells.ColCount, 10);
}

TEST(CellStore, NegativeIndexesFailWithTheListError)
{
    TSpreadSheetCells cells;
    EXPECT_THROW(cells.SetCell(-1, 0, text(u"x"), taLeftJustify, 0, ictString), SheetsError);
    EXPECT_THROW(cells.SetCell(0, -1, text(u"x"), taLeftJustify, 0, ictString), SheetsError);
    EXPECT_EQ(cells.Count(), 0);
    try {
        cells.GetCell(0, -1);
        FAIL();
    } catch (const SheetsError &e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (-1)");
    }
}

TEST(CellStore, AutoCountClearedLeavesCountsAlone)
{
    TSpreadSheetCells cells;
    cells.AutoCount = false;
    cells.SetCell(4, 4, text(u"x"), taLeftJustify, 0, ictString);
    EXPECT_EQ(cells.RowCount, 0);
    EXPECT_EQ(cells.ColCount, 0);
    cells.Clear();
    EXPECT_FALSE(cells.AutoCount);
    EXPECT_EQ(cells.Count(), 0);
}

TEST(CellStore, DeleteRowMovesLaterRowsUpWithoutRenumbering)
{
    TSpreadSheetCells cells;
    cells.SetCell(0, 2, text(u"c"), taLeftJustify, 0, ictString);
    cells.DeleteRow(0);
    EXPECT_EQ(cells.Count(), 2);
    EXPECT_EQ(cells.Row(1).Index, 2);
    EXPECT_EQ(cells.GetCell(0, 1), text(u"c"));
}

TEST(SheetList, GetSheetPastTheEndAppendsExactlyOne)
{
    TSpreadSheets sheets;
    sheets.AddSheet();
    sheets.AddSheet();
    TSpreadSheet &added = sheets.GetSheet(7);
    EXPECT_EQ(sheets.Count(), 3);
    EXPECT_EQ(added.Caption, u"Sheet3");
    EXPECT_EQ(&sheets.GetSheet(-5), &sheets.GetSheet(0));
    EXPECT_EQ(sheets.GetSheet(0).Caption, u"Sheet1");
    sheets.DeleteSheet(0);
    EXPECT_EQ(sheets.GetSheet(0).Caption, u"Sheet2");
    EXPECT_THROW(sheets.DeleteSheet(5), SheetsError);
    sheets.Clear();
    EXPECT_EQ(sheets.Count(), 0);
}

TEST(CellValue, KindsAndAccessors)
{
    EXPECT_TRUE(TCellValue().isNull());
    EXPECT_EQ(TCellValue::Wide(u"я").wideString(), u"я");
    EXPECT_EQ(TCellValue::Ansi("#N/A").ansiString(), "#N/A");
    EXPECT_TRUE(TCellValue::Date(41275).isDate());
    EXPECT_FALSE(TCellValue::Date(41275) == TCellValue::Number(41275));
    EXPECT_EQ(TCellValue::Integer(-3).integer(), -3);
    EXPECT_THROW(TCellValue::Number(1).wideString(), SheetsError);
    EXPECT_TRUE(TCellValue::Wide(TSharedWideText()).wideString().empty());
}

} // namespace
