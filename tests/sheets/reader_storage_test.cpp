// The record loop: choice of the workbook stream, division into sheets, skipping,
// the length limit, encrypted files, the error path and bare BIFF2-5 streams.
#include "reader_test_support.h"
#include "sheets/internal/compound_file.h"

#include <gtest/gtest.h>

namespace {

using biff::Sheet;

Bytes threeSheets()
{
    return biff::workbook(
        biff::defaultXFs(),
        {{u"A", biff::number(0, 0, 15, 1)}, {u"B", biff::number(0, 0, 15, 2)}, {u"C", biff::number(0, 0, 15, 3)}});
}

TEST(ReaderStorage, WorkbookStreamWinsOverBookInEitherOrder)
{
    const Bytes good = biff::workbook(biff::defaultXFs(), {{u"W", {}}});
    const Bytes other = biff::workbook(biff::defaultXFs(), {{u"B", {}}});
    for (bool bookFirst : {true, false}) {
        CfbStreams streams = {{u"Workbook", good}, {u"Book", other}};
        if (bookFirst)
            std::swap(streams[0], streams[1]);
        auto reader = readBytes(buildCompoundFile(streams));
        ASSERT_EQ(reader->sheets.count(), 1);
        EXPECT_EQ(reader->sheets.getSheet(0).caption, u"W");
        EXPECT_EQ(reader->version, ExcelVersion::Excel8);
    }
}

TEST(ReaderStorage, BookStreamIsReadAsBiff5)
{
    const Bytes stream = biff::workbook(biff::codePage(1251) + biff::defaultXFs(),
                                        {{u"S", biff::label5(0, 0, {0xCF, 0xF0, 0xE8})}}, true);
    auto reader = readBytes(biff::compound(stream, u"Book"));
    EXPECT_EQ(reader->version, ExcelVersion::Excel7);
    EXPECT_EQ(reader->sheets.getSheet(0).cells.getCell(0, 0), CellValue::fromWide(u"При"));
}

TEST(ReaderStorage, NoWorkbookStreamIsNotAWorkbook)
{
    EXPECT_EQ(readError(buildCompoundFile({{u"Other", Bytes(100, 0)}})), "File is not valid Excel Workbook");
}

TEST(ReaderStorage, SheetsInStreamOrderChartsWithoutCells)
{
    const Bytes stream = biff::workbook(biff::defaultXFs(), {{u"One", biff::number(0, 0, 15, 1)},
                                                             {u"Chart", {}, biff::Chart},
                                                             {u"Two", biff::number(1, 1, 15, 2)},
                                                             {u"Three", biff::number(2, 2, 15, 3)}});
    auto reader = readBytes(biff::compound(stream));
    EXPECT_EQ(dump(*reader), "sheet\t0\tOne\t1\t1\ncell\t0\t0\tictDecimal\t1\n"
                             "sheet\t1\tChart\t0\t0\n"
                             "sheet\t2\tTwo\t2\t2\ncell\t1\t1\tictDecimal\t2\n"
                             "sheet\t3\tThree\t3\t3\ncell\t2\t2\tictDecimal\t3\n");
}

TEST(ReaderStorage, EmbeddedChartInsideAWorksheetIsNoSheet)
{
    const Bytes chart = biff::bof8(biff::Chart) + biff::number(9, 9, 15, 99) + biff::eof();
    const Bytes stream =
        biff::workbook(biff::defaultXFs(), {{u"One", biff::number(0, 0, 15, 1) + chart + biff::number(1, 0, 15, 2)},
                                            {u"Two", biff::number(0, 0, 15, 3)}});
    auto reader = readBytes(biff::compound(stream));
    EXPECT_EQ(dump(*reader), "sheet\t0\tOne\t2\t1\ncell\t0\t0\tictDecimal\t1\ncell\t1\t0\tictDecimal\t2\n"
                             "sheet\t1\tTwo\t1\t1\ncell\t0\t0\tictDecimal\t3\n");
}

TEST(ReaderStorage, SheetLeftWithoutEofEndsAtTheNextListedBof)
{
    // Gnumeric writes a chart sheet as a BOF followed by the chart's own BOF ... EOF.
    Sheet chart{u"Chart", biff::bof8(biff::Chart) + biff::eof(), biff::Chart, false};
    const Bytes stream = biff::workbook(
        biff::defaultXFs(), {{u"Data", biff::number(0, 0, 15, 1)}, chart, {u"Last", biff::number(0, 0, 15, 2)}});
    auto reader = readBytes(biff::compound(stream));
    ASSERT_EQ(reader->sheets.count(), 3);
    EXPECT_EQ(reader->sheets.getSheet(2).caption, u"Last");
    EXPECT_EQ(reader->sheets.getSheet(2).cells.getCell(0, 0), CellValue::fromNumber(2));
}

TEST(ReaderStorage, StreamEndingWithoutEofKeepsWhatWasRead)
{
    Bytes stream = threeSheets();
    stream.resize(stream.size() - 4); // the last EOF
    auto reader = readBytes(biff::compound(stream));
    EXPECT_EQ(reader->sheets.count(), 3);
    EXPECT_EQ(reader->sheets.getSheet(2).cells.getCell(0, 0), CellValue::fromNumber(3));
}

TEST(ReaderStorage, OverlongRecordIsPassedOver)
{
    const Bytes big = record(0x0203, Bytes(9000, 0x41));
    auto reader = readBytes(oneSheet8(big + biff::number(4, 0, 15, 5)));
    EXPECT_EQ(dump(*reader), "sheet\t0\tS\t5\t1\ncell\t4\t0\tictDecimal\t5\n");
}

TEST(ReaderStorage, SkippedSheetResumesAtTheNextBof)
{
    ExcelReader reader;
    std::vector<std::uint16_t> seen;
    reader.onRecord = [&](AbstractSheetReader &, const BiffRecordHeader &h, std::span<const std::uint8_t>) {
        seen.push_back(h.recordNumber);
    };
    reader.onSheet = [&](AbstractSheetReader &, const std::u16string &caption, std::int32_t index, bool &skip) {
        skip = index == 0;
        reader.sheets.getSheet(reader.sheets.addSheet()).caption = caption;
    };
    reader.loadFromMemory(biff::compound(threeSheets()));
    EXPECT_EQ(dump(reader), "sheet\t0\tA\t0\t0\nsheet\t1\tB\t1\t1\ncell\t0\t0\tictDecimal\t2\n"
                            "sheet\t2\tC\t1\t1\ncell\t0\t0\tictDecimal\t3\n");
    // Sheet A's NUMBER was never even shown: the stream moved straight to B's BOF.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0x0203), 2);
}

TEST(ReaderStorage, SkippingTheLastSheetEndsTheRead)
{
    ExcelReader reader;
    int records = 0;
    reader.sheetFilter = 0;
    reader.loadFromMemory(biff::compound(
        biff::workbook(biff::defaultXFs(), {{u"A", biff::number(0, 0, 15, 1)}, {u"B", biff::number(0, 0, 15, 2)}})));
    EXPECT_EQ(dump(reader), "sheet\t0\tA\t1\t1\ncell\t0\t0\tictDecimal\t1\nsheet\t1\tB\t0\t0\n");
    reader.onRecord = [&](AbstractSheetReader &, const BiffRecordHeader &, std::span<const std::uint8_t>) {
        ++records;
    };
    reader.sheetFilter = 5;
    reader.loadFromMemory(biff::compound(threeSheets()));
    EXPECT_EQ(reader.sheets.count(), 3);
    EXPECT_EQ(records, (1 + 16 + 3 + 1) + 3); // the globals, then the three BOFs and nothing more
}

TEST(ReaderStorage, SkipOffsetPointingBackIsRefused)
{
    Bytes stream = threeSheets();
    // B's BOUNDSHEET offset pointed at the globals' BOF.
    std::size_t pos = 0;
    int bound = 0;
    while (pos + 4 <= stream.size()) {
        const std::uint16_t number = std::uint16_t(stream[pos] | stream[pos + 1] << 8);
        const std::uint16_t length = std::uint16_t(stream[pos + 2] | stream[pos + 3] << 8);
        if (number == 0x0085 && bound++ == 1)
            std::fill_n(stream.begin() + std::ptrdiff_t(pos + 4), 4, 0);
        pos += 4 + length;
    }
    ExcelReader reader;
    reader.sheetFilter = 2;
    EXPECT_EQ(readError(reader, biff::compound(stream)), "File is not valid Excel Workbook");
}

TEST(ReaderStorage, EncryptedWorkbookIsRefusedAfterAskingForAPassword)
{
    const Bytes filePass = record(0x002F, BiffData().u16(0).u16(0x1234).u16(0x5678).b);
    const Bytes file =
        biff::compound(biff::workbook(filePass + biff::defaultXFs(), {{u"S", biff::number(0, 0, 15, 7)}}));
    ExcelReader reader;
    int asked = 0;
    reader.password = "secret";
    reader.onPassword = [&](AbstractSheetReader &, std::string &password, bool &goOn) {
        EXPECT_EQ(password, "secret");
        ++asked;
        goOn = asked < 2;
    };
    EXPECT_EQ(readError(reader, file), "Could not read the password protected file");
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(reader.isEncrypted());

    // A handler that never says stop is asked a few times, not for ever.
    reader.onPassword = [&](AbstractSheetReader &, std::string &, bool &) { ++asked; };
    EXPECT_EQ(readError(reader, file), "Could not read the password protected file");
    EXPECT_LT(asked, 10);

    // An error handler that clears Abort lets the records after FILEPASS be read as they stand.
    reader.onPassword = nullptr;
    std::string reported;
    reader.onRecordError = [&](AbstractSheetReader &, const std::exception &e, bool &abort) {
        reported = e.what();
        abort = false;
    };
    EXPECT_EQ(readError(reader, file), "");
    EXPECT_EQ(reported, "Could not read the password protected file");
    EXPECT_EQ(reader.sheets.getSheet(0).cells.getCell(0, 0), CellValue::fromNumber(7));
    EXPECT_TRUE(reader.isEncrypted());
}

TEST(ReaderStorage, RecordErrorsEndTheReadUnlessTheHandlerClearsAbort)
{
    const Bytes shortNumber = record(0x0203, Bytes(5, 0));
    const Bytes file = oneSheet8(biff::number(0, 0, 15, 1) + shortNumber + biff::number(1, 0, 15, 2));
    ExcelReader reader;
    EXPECT_EQ(readError(reader, file), "Unexpected end of data");
    EXPECT_EQ(reader.sheets.getSheet(0).cells.rowCount, 1); // what came before stays
    reader.onRecordError = [](AbstractSheetReader &, const std::exception &, bool &abort) { abort = false; };
    EXPECT_EQ(readError(reader, file), "");
    EXPECT_EQ(reader.sheets.getSheet(0).cells.rowCount, 2);
}

TEST(ReaderStorage, AnErrorInARecordSaysWhereItWasMet)
{
    struct Case {
        const char *name;
        Bytes broken;     // put in the second sheet after one good value
        std::int32_t row; // 0-based row the error names, -1 for none
    } cases[] = {
        {"cell record cut short", record(0x0203, BiffData().u16(41).u16(0).u8(0).b), 41},
        {"record with no row", record(0x0042, Bytes(1, 0)), -1},
    };
    for (const Case &c : cases) {
        const Bytes file =
            biff::compound(biff::workbook(biff::defaultXFs(), {{u"Отдел", biff::number(0, 0, 15, 1)},
                                                               {u"Склад", biff::number(3, 0, 15, 1) + c.broken}}));
        ExcelReader reader;
        try {
            reader.loadFromMemory(file);
            ADD_FAILURE() << c.name << ": read without an error";
        } catch (const SheetsError &error) {
            EXPECT_STREQ(error.what(), "Unexpected end of data") << c.name;
            ASSERT_TRUE(error.hasPlace()) << c.name;
            EXPECT_EQ(error.place().sheet, 1) << c.name;
            EXPECT_EQ(error.place().sheetName, u"Склад") << c.name;
            EXPECT_EQ(error.place().row, c.row) << c.name;
            EXPECT_EQ(error.place().record, std::uint16_t(c.broken[0] | c.broken[1] << 8)) << c.name;
            EXPECT_GT(error.place().offset, 0u) << c.name;
        }
    }
}

TEST(ReaderStorage, ObjRecordWithValue21ReadsNormally)
{
    const Bytes obj = record(0x005D, BiffData().u16(0x15).u16(0x12).u16(0x0015).u16(0).b);
    auto reader = readBytes(oneSheet8(obj + biff::number(0, 0, 15, 1)));
    EXPECT_EQ(reader->sheets.getSheet(0).cells.getCell(0, 0), CellValue::fromNumber(1));
}

TEST(ReaderStorage, RecordCutByTheEndOfTheStreamIsAnError)
{
    Bytes stream = biff::workbook(biff::defaultXFs(), {{u"S", biff::number(0, 0, 15, 1)}});
    stream.resize(stream.size() - 4 - 6); // into the NUMBER's data
    EXPECT_EQ(readError(biff::compound(stream)), "The workbook stream ends inside a record");
}

// Bare streams: BIFF2-5 files that are not compound files.
TEST(ReaderRawStream, Biff5StreamFillsTheFirstSheet)
{
    const Bytes stream = biff::bof5(biff::Worksheet) + biff::defaultXFs() + biff::number(0, 0, 15, 1) + biff::eof()
                         + biff::number(1, 1, 15, 2);
    auto reader = readBytes(stream);
    EXPECT_EQ(reader->version, ExcelVersion::Excel5);
    EXPECT_EQ(dump(*reader), "sheet\t0\tSheet1\t2\t2\ncell\t0\t0\tictDecimal\t1\ncell\t1\t1\tictDecimal\t2\n");
    EXPECT_EQ(reader->sheets.getSheet(0).cells.dimRowCount, 2); // the final dimensions
    EXPECT_EQ(reader->sheets.getSheet(0).cells.dimColCount, 2);
}

TEST(ReaderRawStream, VersionComesFromTheBof)
{
    struct Case {
        std::uint16_t bof;
        ExcelVersion version;
    } cases[] = {{0x0009, ExcelVersion::Excel2},
                 {0x0209, ExcelVersion::Excel3},
                 {0x0409, ExcelVersion::Excel4},
                 {0x0809, ExcelVersion::Excel5}};
    for (const Case &c : cases) {
        auto reader = readBytes(record(c.bof, BiffData().u16(0).u16(0x10).b) + biff::eof());
        EXPECT_EQ(reader->version, c.version) << c.bof;
        EXPECT_EQ(reader->sheets.count(), 1);
    }
}

TEST(ReaderRawStream, NotAnExcelFile)
{
    // 0x1109 looks like a BOF (its low byte is 0x09) but is none the reader knows.
    for (const Bytes &bytes : {Bytes{}, Bytes{0x09}, Bytes{'P', 'K', 3, 4, 20, 0, 0, 0}, record(0x0203, Bytes(14, 0)),
                               record(0x1109, BiffData().u16(0x0600).u16(0x10).b) + biff::eof()})
        EXPECT_EQ(readError(bytes), "File is not an Excel file");
}

TEST(ReaderRawStream, LyingDimensionsAreCorrectedAtTheEnd)
{
    const Bytes dims = record(0x0200, BiffData().u16(0).u16(1).u16(0).u16(1).u16(0).b);
    auto reader = readBytes(biff::bof5(biff::Worksheet) + dims + biff::number(7, 3, 15, 1) + biff::eof());
    const auto &cells = reader->sheets.getSheet(0).cells;
    EXPECT_EQ(cells.dimRowCount, 8);
    EXPECT_EQ(cells.dimColCount, 4);
    EXPECT_EQ(cells.rowCount, 8);
}

// Broken containers: every fault of the compound file gives the one message.
TEST(ReaderStorage, BrokenContainersGiveTheWorkbookMessage)
{
    const Bytes good = oneSheet8(biff::number(0, 0, 15, 1));
    struct Case {
        const char *name;
        std::function<void(Bytes &)> harm;
    } cases[] = {
        {"cut after the header", [](Bytes &b) { b.resize(512); }},
        {"cut in half", [](Bytes &b) { b.resize(b.size() / 2); }},
        {"first FAT sector past the end", [](Bytes &b) { std::fill_n(b.begin() + 76, 4, 0x7F); }},
        {"directory start past the end", [](Bytes &b) { std::fill_n(b.begin() + 48, 4, 0x7F); }},
        {"sector shift absurd", [](Bytes &b) { b[30] = 40; }},
    };
    for (const Case &c : cases) {
        Bytes b = good;
        c.harm(b);
        EXPECT_EQ(readError(b), "File is not valid Excel Workbook") << c.name;
    }
}

} // namespace

namespace {

// Every cut-short prefix and every changed byte of a workbook either reads or
// fails with the reader's own exception: no crash, no hang, no other error.
TEST(ReaderRobustness, PrefixesAndByteFlips)
{
    const Bytes sst = biff::sst({u"один", u"two", u"three"});
    const Bytes body = biff::labelSst(0, 0, 15, 0) + biff::number(1, 1, 15, 2.5) + biff::formulaSpecial(2, 0, 0, 0)
                       + biff::string8(u"text") + biff::rk(3, 3, 15, 0x3FF00000);
    const Bytes stream = biff::workbook(biff::defaultXFs() + sst, {{u"S", body}, {u"T", body}});
    const Bytes bare = biff::bof5(biff::Worksheet) + biff::defaultXFs() + biff::label5(0, 0, {0xC0, 0xC1})
                       + biff::number(1, 1, 15, 3) + biff::eof();
    for (const Bytes &file : {biff::compound(stream), bare}) {
        for (std::size_t n = 0; n < file.size(); ++n) {
            const Bytes prefix(file.begin(), file.begin() + std::ptrdiff_t(n));
            ExcelReader reader;
            try {
                reader.loadFromMemory(prefix);
            } catch (const SheetsError &) {
            }
        }
    }
    for (bool compound : {true, false}) {
        const Bytes &file = compound ? stream : bare;
        for (std::size_t i = 0; i < file.size(); ++i) {
            for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
                Bytes bad = file;
                bad[i] ^= flip;
                ExcelReader reader;
                try {
                    reader.loadFromMemory(compound ? biff::compound(bad) : bad);
                } catch (const SheetsError &) {
                }
            }
        }
    }
}

} // namespace
