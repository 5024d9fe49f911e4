// The record-level rewrite of a BIFF8 workbook stream on streams made record by record: rows
// move with their cells, a change inside a MULRK keeps its neighbours, the row index (INDEX,
// DBCELL, DIMENSIONS) describes the new table, formulas cut off from their shared formula keep
// their value, and a stream whose sheets cannot be found is refused.
#include "biff_builder.h"
#include "sheets/excel_reader.h"
#include "sheets/sheets_error.h"
#include "sheets/workbook_rewriter.h"

#include <gtest/gtest.h>

#include <map>

namespace {

std::uint16_t rd16(const Bytes &b, std::size_t at)
{
    return std::uint16_t(b.at(at) | (b.at(at + 1) << 8));
}
std::uint32_t rd32(const Bytes &b, std::size_t at)
{
    return rd16(b, at) | (std::uint32_t(rd16(b, at + 2)) << 16);
}

struct Rec {
    std::uint16_t id;
    std::size_t offset;
    std::uint16_t length;
};

std::map<std::size_t, Rec> records(const Bytes &stream)
{
    std::map<std::size_t, Rec> out;
    for (std::size_t pos = 0; pos + 4 <= stream.size();) {
        const Rec r{rd16(stream, pos), pos, rd16(stream, pos + 2)};
        if (r.id == 0 && r.length == 0)
            break; // the padding after the last sheet
        out[pos] = r;
        pos += 4 + r.length;
    }
    return out;
}

std::unique_ptr<ExcelReader> read(const Bytes &stream)
{
    auto reader = std::make_unique<ExcelReader>();
    reader->loadFromMemory(biff::compound(stream));
    return reader;
}

Bytes mulRk(std::uint16_t row, std::uint16_t first, const std::vector<double> &values)
{
    BiffData d;
    d.u16(row).u16(first);
    for (double v : values)
        d.u16(15).u32((std::uint32_t(v) << 2) | 2); // whole numbers as RK integers
    d.u16(std::uint16_t(first + values.size() - 1));
    return record(0x00BD, d.b);
}

Bytes rowRecord(std::uint16_t row, std::uint16_t height)
{
    return record(0x0208, BiffData().u16(row).u16(0).u16(5).u16(height).u16(0).u16(0).u16(0x0100).u16(15).b);
}

// A sheet of rows 0 to rows - 1: row r holds r in column 0, a MULRK of 10r, 10r+1, 10r+2 in
// columns 1 to 3 and the shared string r % 2 in column 4; each row r has height 300 + r.
biff::Sheet numberedSheet(const std::u16string &name, int rows)
{
    Bytes body = record(0x020B, Bytes(16 + 4 * ((rows + 31) / 32), 0)) + // INDEX, filled below
                 record(0x0055, BiffData().u16(8).b) +                   // DEFCOLWIDTH
                 record(0x0200, BiffData().u32(0).u32(rows).u16(0).u16(5).u16(0).b);
    for (int r = 0; r < rows; ++r)
        body = body + rowRecord(std::uint16_t(r), std::uint16_t(300 + r));
    for (int r = 0; r < rows; ++r)
        body = body + biff::number(std::uint16_t(r), 0, 15, r)
               + mulRk(std::uint16_t(r), 1, {10.0 * r, 10.0 * r + 1, 10.0 * r + 2})
               + biff::labelSst(std::uint16_t(r), 4, 15, std::uint32_t(r % 2));
    body = body + record(0x023E, Bytes(18, 0)); // WINDOW2
    return {name, body};
}

Bytes globals()
{
    return biff::defaultXFs(16) + biff::sst({u"чёт", u"нечет"});
}

double number(const ExcelReader &reader, int sheet, int row, int column)
{
    return reader.sheets.sheet(sheet).cells.getCell(column, row).number();
}

TEST(WorkbookRewriter, RowsMoveWithTheirCellsAndHeightsAndTheIndexDescribesTheNewTable)
{
    const int rows = 70;
    const Bytes source = biff::workbook(globals(), {numberedSheet(u"Отдел", rows), numberedSheet(u"Склад", 3)});
    SheetRows edit{0, {}};
    // Rows 4 to 69 in reverse, the first of them with a new text inside its MULRK.
    for (int k = 0; k < rows - 4; ++k)
        edit.rows.push_back({std::uint32_t(4 + k), std::int64_t(rows - 1 - k), {}});
    edit.rows.front().changes.push_back({2, CellChange::Kind::Text, u"новое", 0});
    const Bytes out = biff8::rewriteWorkbookStream(source, std::vector<SheetRows>{edit});

    const auto reader = read(out);
    ASSERT_EQ(reader->sheets.count(), 2);
    for (int row = 0; row < rows; ++row) {
        SCOPED_TRACE(row);
        const int from = row < 4 ? row : rows - 1 - (row - 4);
        EXPECT_EQ(number(*reader, 0, row, 0), from);
        if (row != 4) {
            EXPECT_EQ(number(*reader, 0, row, 2), 10.0 * from + 1);
        }
        EXPECT_EQ(number(*reader, 0, row, 1), 10.0 * from);
        EXPECT_EQ(number(*reader, 0, row, 3), 10.0 * from + 2);
        EXPECT_EQ(reader->sheets.sheet(0).cells.getCell(4, row).wideString(), from % 2 ? u"нечет" : u"чёт");
    }
    EXPECT_EQ(reader->sheets.sheet(0).cells.getCell(2, 4).wideString(), u"новое");
    EXPECT_EQ(number(*reader, 1, 2, 0), 2);

    // Every pointer of the new stream lands where it should.
    const auto recs = records(out);
    std::vector<std::size_t> sheetStarts;
    for (const auto &[at, r] : recs)
        if (r.id == 0x0085)
            sheetStarts.push_back(rd32(out, at + 4));
    ASSERT_EQ(sheetStarts.size(), 2u);
    for (std::size_t start : sheetStarts)
        EXPECT_EQ(recs.at(start).id, 0x0809);
    // The sheet left alone is copied as it stands.
    std::size_t sourceStart = 0;
    for (const auto &[at, r] : records(source))
        if (r.id == 0x0085)
            sourceStart = rd32(source, at + 4);
    const Bytes before(source.begin() + std::ptrdiff_t(sourceStart), source.end());
    ASSERT_LE(sheetStarts[1] + before.size(), out.size());
    EXPECT_EQ(Bytes(out.begin() + std::ptrdiff_t(sheetStarts[1]),
                    out.begin() + std::ptrdiff_t(sheetStarts[1] + before.size())),
              before);
    {
        const std::size_t s = 0;
        const Rec index = std::next(recs.find(sheetStarts[s]))->second;
        ASSERT_EQ(index.id, 0x020B);
        const std::size_t data = index.offset + 4;
        EXPECT_EQ(recs.at(rd32(out, data + 12)).id, 0x0055);
        std::uint32_t rowsSeen = 0;
        for (std::size_t k = 0; 16 + 4 * k < index.length; ++k) {
            const std::size_t dbCell = rd32(out, data + 16 + 4 * k);
            ASSERT_EQ(recs.at(dbCell).id, 0x00D7);
            const std::size_t firstRow = dbCell - rd32(out, dbCell + 4);
            ASSERT_EQ(recs.at(firstRow).id, 0x0208);
            const std::size_t rowsInBlock = (recs.at(dbCell).length - 4) / 2;
            std::size_t cell = firstRow + 20;
            for (std::size_t i = 0; i < rowsInBlock; ++i) {
                cell += rd16(out, dbCell + 8 + 2 * i);
                const std::size_t rowRec = firstRow + 20 * i;
                ASSERT_EQ(recs.at(rowRec).id, 0x0208);
                EXPECT_EQ(rd16(out, cell + 4), rd16(out, rowRec + 4)) << "block " << k << " row " << i;
                if (s == 0) {
                    const std::uint16_t row = rd16(out, rowRec + 4);
                    const int from = row < 4 ? row : rows - 1 - (row - 4);
                    EXPECT_EQ(rd16(out, rowRec + 10), 300 + from); // the height travels too
                }
            }
            rowsSeen += std::uint32_t(rowsInBlock);
        }
        EXPECT_EQ(rowsSeen, std::uint32_t(rows));
        EXPECT_EQ(rd32(out, data + 8), std::uint32_t(rows));
    }
}

TEST(WorkbookRewriter, UnchangedRowsStayAsTheyWereAndTheSecondRewriteIsTheSame)
{
    const Bytes source = biff::workbook(globals(), {numberedSheet(u"Отдел", 40)});
    SheetRows identity{0, {}};
    for (std::uint32_t row = 4; row < 40; ++row)
        identity.rows.push_back({row, row, {}});
    const Bytes once = biff8::rewriteWorkbookStream(source, std::vector<SheetRows>{identity});
    const Bytes twice = biff8::rewriteWorkbookStream(once, std::vector<SheetRows>{identity});
    EXPECT_EQ(once, twice);
    const Bytes untouched = biff8::rewriteWorkbookStream(source, {});
    const auto a = read(source), b = read(once), c = read(untouched);
    for (int row = 0; row < 40; ++row)
        for (int column = 0; column < 5; ++column) {
            EXPECT_EQ(b->sheets.sheet(0).cells.getCell(column, row), a->sheets.sheet(0).cells.getCell(column, row));
            EXPECT_EQ(c->sheets.sheet(0).cells.getCell(column, row), a->sheets.sheet(0).cells.getCell(column, row));
        }
}

// A shared formula: its first cell in row 4 carries the SHRFMLA, the cell below points at it.
Bytes sharedFormula(std::uint16_t row, double result, bool master)
{
    BiffData d;
    d.u16(row).u16(0).u16(15).f64(result).u16(0x0008).u32(0).u16(5).u8(0x01).u16(4).u16(0);
    Bytes out = record(0x0006, d.b);
    if (master)
        out = out + record(0x04BC, BiffData().u16(4).u16(5).u8(0).u8(0).u16(0).u16(3).u8(0x1E).u16(1).b);
    return out;
}

TEST(WorkbookRewriter, FormulasCutOffFromTheirSharedFormulaKeepTheirValues)
{
    const Bytes body = record(0x0200, BiffData().u32(0).u32(6).u16(0).u16(1).u16(0).b) + sharedFormula(4, 1.5, true)
                       + sharedFormula(5, 2.5, false);
    const Bytes source = biff::workbook(globals(), {{u"Формулы", body}});
    const Bytes out = biff8::rewriteWorkbookStream(source, std::vector<SheetRows>{{0, {{4, 5, {}}, {5, 4, {}}}}});
    for (const auto &[at, r] : records(out)) {
        EXPECT_NE(r.id, 0x0006) << "a formula at " << at;
        EXPECT_NE(r.id, 0x04BC) << "a shared formula at " << at;
    }
    const auto reader = read(out);
    EXPECT_EQ(number(*reader, 0, 4, 0), 2.5);
    EXPECT_EQ(number(*reader, 0, 5, 0), 1.5);
}

// An ordinary formula: its tokens given, 1.0 as its last result.
Bytes formulaOf(std::uint16_t row, std::uint16_t column, const Bytes &tokens)
{
    BiffData d;
    d.u16(row).u16(column).u16(15).f64(1.0).u16(0).u32(0).u16(std::uint16_t(tokens.size())).raw(tokens);
    return record(0x0006, d.b);
}

Bytes refTo(std::uint16_t row, std::uint16_t column) // a relative reference, value class
{
    return BiffData().u8(0x44).u16(row).u16(std::uint16_t(column | 0xC000)).b;
}

// The tokens of the formula at row and column of the first sheet of a rewritten stream.
Bytes tokensAt(const Bytes &stream, std::uint16_t row, std::uint16_t column)
{
    for (const auto &[at, r] : records(stream))
        if (r.id == 0x0006 && rd16(stream, at + 4) == row && rd16(stream, at + 6) == column)
            return Bytes(stream.begin() + std::ptrdiff_t(at + 4 + 22),
                         stream.begin() + std::ptrdiff_t(at + 4 + 22 + rd16(stream, at + 4 + 20)));
    return {};
}

// The first record of a kind in a rewritten stream, as its data.
Bytes dataOf(const Bytes &stream, std::uint16_t id)
{
    for (const auto &[at, r] : records(stream))
        if (r.id == id)
            return Bytes(stream.begin() + std::ptrdiff_t(at + 4), stream.begin() + std::ptrdiff_t(at + 4 + r.length));
    return {};
}

TEST(WorkbookRewriter, FormulasCommentsAndMergesFollowTheRowsTheyBelongTo)
{
    const Bytes times2 = BiffData().u8(0x1E).u16(2).u8(0x05).b; // * 2
    const Bytes sum = BiffData().u8(0x25).u16(4).u16(5).u16(0xC000).u16(0xC000).u8(0x22).u8(1).u16(4).b;
    const Bytes body = record(0x0200, BiffData().u32(0).u32(8).u16(0).u16(2).u16(0).b) + biff::number(4, 0, 15, 10)
                       + formulaOf(4, 1, refTo(4, 0) + times2) + biff::number(5, 0, 15, 20)
                       + formulaOf(5, 1, refTo(5, 0) + times2) + formulaOf(6, 1, sum) + formulaOf(7, 1, refTo(4, 0))
                       + record(0x023E, Bytes(18, 0)) +
                       // Columns 7 to 9 merged in row 4 alone, and columns 11 and 12 over rows 4 and 5.
                       record(0x00E5, BiffData().u16(2).u16(4).u16(4).u16(6).u16(8).u16(4).u16(5).u16(10).u16(11).b)
                       + record(0x001C, BiffData().u16(5).u16(1).u16(0).u16(1).u16(0).b);
    const Bytes source = biff::workbook(globals(), {{u"Формулы", body}});
    const Bytes out = biff8::rewriteWorkbookStream(source, std::vector<SheetRows>{{0, {{4, 5, {}}, {5, 4, {}}}}});

    // Each employee's formula reads its own row again; a reference from elsewhere to one moved
    // row follows it; an area over both rows stays as it was.
    EXPECT_EQ(tokensAt(out, 4, 1), refTo(4, 0) + times2);
    EXPECT_EQ(tokensAt(out, 5, 1), refTo(5, 0) + times2);
    EXPECT_EQ(tokensAt(out, 6, 1), sum);
    EXPECT_EQ(tokensAt(out, 7, 1), refTo(5, 0));
    const auto reader = read(out);
    EXPECT_EQ(number(*reader, 0, 4, 0), 20);
    EXPECT_EQ(dataOf(out, 0x00E5), BiffData().u16(2).u16(5).u16(5).u16(6).u16(8).u16(4).u16(5).u16(10).u16(11).b);
    EXPECT_EQ(rd16(dataOf(out, 0x001C), 0), 4);
}

TEST(WorkbookRewriter, AWorkbookWithoutStringsGetsATableForItsNewTexts)
{
    const Bytes body = record(0x0200, BiffData().u32(0).u32(5).u16(0).u16(1).u16(0).b) + biff::number(4, 0, 15, 7);
    const Bytes source = biff::workbook(biff::defaultXFs(16), {{u"Лист", body}});
    SheetRows edit{0, {{4, 4, {{0, CellChange::Kind::Text, u"текст", 0}, {3, CellChange::Kind::Number, {}, 28}}}}};
    const Bytes out = biff8::rewriteWorkbookStream(source, std::vector<SheetRows>{edit});
    const auto reader = read(out);
    EXPECT_EQ(reader->sheets.sheet(0).cells.getCell(0, 4).wideString(), u"текст");
    EXPECT_EQ(number(*reader, 0, 4, 3), 28);
    EXPECT_EQ(reader->sheets.sheet(0).cells.colCount, 4);
}

TEST(WorkbookRewriter, RefusesStreamsWhoseSheetsItCannotFind)
{
    const Bytes sound = biff::workbook(globals(), {numberedSheet(u"Отдел", 5)});
    Bytes misplaced = sound;
    for (const auto &[at, r] : records(sound))
        if (r.id == 0x0085)
            misplaced[at + 4] += 4; // the BOUNDSHEET points inside the BOF record
    const Bytes biff5 = biff::workbook({}, {{u"Лист", {}}}, true);
    for (const Bytes &stream : {misplaced, biff5, Bytes{1, 2, 3}}) {
        EXPECT_THROW(biff8::rewriteWorkbookStream(stream, {}), SheetsError);
    }
    EXPECT_THROW(biff8::rewriteWorkbookStream(sound, std::vector<SheetRows>{{3, {}}}), SheetsError);
}

} // namespace
