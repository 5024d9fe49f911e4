// The Office Open XML reader: what it stores from packages written by real programs and by
// hand, and how it refuses hostile ones.
#include "sheets/cell_dump.h"
#include "cfb_builder.h"
#include "sheets/sheets_error.h"
#include "sheets/workbook_reader.h"
#include "sheets/xlsx_reader.h"
#include "sheets/internal/xlsx_worksheet.h"
#include "sheets/internal/xlsx_xml.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>


namespace {

const std::string ReaderData = std::string(OTPUSK_TEST_DATA) + "/reader/";

std::string failureOf(SheetReader &reader, const std::string &path)
{
    try {
        reader.loadFromFile(path);
    } catch (const SheetsError &error) {
        return error.what();
    }
    return {};
}

std::u16string text(const SheetCells &cells, int column, int row)
{
    const CellValue value = cells.getCell(column, row);
    return value.isWideString() ? value.wideString() : u"<not a text>";
}

TEST(XlsxReader, HandmadePackage)
{
    XlsxReader reader;
    reader.loadFromFile(ReaderData + "xlsx/handmade_features.xlsx");
    ASSERT_EQ(reader.sheets.count(), 2);
    EXPECT_EQ(reader.sheets.sheet(0).caption, u"Ручной & лист");
    EXPECT_EQ(reader.sheets.sheet(1).caption, u"Скрытый");  // very hidden, still listed
    const SheetCells &cells = reader.sheets.sheet(0).cells;

    EXPECT_EQ(text(cells, 1, 0), u"жирный и нет");  // runs joined, phonetic guide left out
    EXPECT_EQ(text(cells, 2, 0), u"a\rb tail");     // _x000D_
    EXPECT_EQ(text(cells, 0, 1), u"встроенная");
    EXPECT_EQ(text(cells, 1, 1), u"из частей");
    // Cells and rows without references are counted on from the one before.
    EXPECT_EQ(cells.getCell(2, 1), CellValue::fromNumber(2.5));
    EXPECT_EQ(cells.getCell(2, 2), CellValue::fromNumber(3));
    EXPECT_EQ(cells.getCell(3, 2), CellValue::fromNumber(4));

    const SheetCell *custom = cells.findCell(0, 4);
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->type, CellType::DateTime);  // "DD.MM.YYYY"
    EXPECT_EQ(custom->value, CellValue::fromDate(41456));
    EXPECT_EQ(cells.getCell(1, 4), CellValue::fromNumber(25));    // a percentage as shown...
    EXPECT_EQ(cells.getCell(2, 4), CellValue::fromNumber(0.25));  // ...but not a formula's result
    EXPECT_EQ(cells.findCell(1, 4)->alignment, CellAlignment::Right);
    EXPECT_EQ(cells.findCell(3, 4)->alignment, CellAlignment::Center);
    EXPECT_EQ(cells.getCell(3, 4), CellValue::fromDate(41456.75));  // built-in format 14
    EXPECT_EQ(cells.getCell(4, 4), CellValue::fromDate(41456.5));   // an ISO date cell

    EXPECT_EQ(text(cells, 0, 5), u"ab");
    EXPECT_EQ(cells.getCell(1, 5), CellValue::fromBoolean(true));
    EXPECT_EQ(cells.getCell(2, 5), CellValue::fromAnsi("#DIV/0!"));
    EXPECT_EQ(cells.findCell(2, 5)->type, CellType::Unknown);
    EXPECT_EQ(cells.getCell(4, 5), CellValue::fromDate(41457));
    // Cells with only a style hold nothing.
    EXPECT_TRUE(cells.getCell(0, 6).isNull());
    EXPECT_EQ(cells.getCell(4, 6), CellValue::fromBoolean(false));
    EXPECT_EQ(cells.rowCount, 7);
    EXPECT_EQ(cells.colCount, 5);
    EXPECT_EQ(cells.dimRowCount, 7);
    ASSERT_GE(reader.sheets.sheet(0).columnWidths.size(), 2u);
    EXPECT_EQ(reader.sheets.sheet(0).columnWidths[1], 3200);
}

TEST(XlsxReader, ProgressRunsOverTheWorksheetsToTheirEnd)
{
    XlsxReader reader;
    std::vector<std::pair<std::int64_t, std::int64_t>> reports;
    reader.onLoadProgress = [&](AbstractSheetReader &, std::int64_t position, std::int64_t total) {
        reports.emplace_back(position, total);
    };
    reader.loadFromFile(ReaderData + "xlsx/lo_schedule.xlsx");
    ASSERT_FALSE(reports.empty());
    for (std::size_t i = 1; i < reports.size(); ++i)
        EXPECT_LE(reports[i - 1].first, reports[i].first);
    EXPECT_GT(reports.back().second, 0);
    EXPECT_EQ(reports.back().first, reports.back().second);
}

TEST(XlsxReader, DateSystem1904)
{
    XlsxReader reader;
    reader.loadFromFile(ReaderData + "xlsx/openpyxl_1904.xlsx");
    // 2 January 1904 is day 1 of the 1904 system and day 1463 of the 1900 one.
    EXPECT_EQ(reader.sheets.sheet(0).cells.getCell(0, 0), CellValue::fromDate(1463));
}

TEST(XlsxReader, ReadingAgainHoldsOnlyTheSecondWorkbook)
{
    XlsxReader reader;
    reader.loadFromFile(ReaderData + "xlsx/handmade_features.xlsx");
    reader.loadFromFile(ReaderData + "xlsx/openpyxl_1904.xlsx");
    ASSERT_EQ(reader.sheets.count(), 1);
    EXPECT_EQ(reader.sheets.sheet(0).caption, u"1904");
}

// Each hostile package is refused with a message that says what is wrong.
TEST(XlsxReader, HostilePackagesAreRefused)
{
    const struct {
        const char *file;
        const char *message;
    } cases[] = {
        {"bomb_ratio.xlsx", "expands more than 200-fold; a file packed this tightly is refused as a zip bomb"},
        {"bomb_lying_size.xlsx", "is longer than its entry says"},
        {"part_declared_too_large.xlsx", "unpacks to more than 512 MiB"},
        {"entry_name_dotdot.xlsx", "an entry with an unsafe name (\"../../outside.txt\")"},
        {"entry_name_absolute.xlsx", "an entry with an unsafe name (\"/etc/otpusk-absolute.txt\")"},
        {"xml_entity_expansion.xlsx", "\"xl/workbook.xml\" declares a document type or entities"},
        {"xml_external_entity.xlsx", "\"xl/worksheets/sheet1.xml\" declares a document type or entities"},
        {"reference_beyond_columns.xlsx", "a cell at XFE1, beyond the 1,048,576 rows and 16,384 columns"},
        {"reference_beyond_rows.xlsx", "a cell at A1048577, beyond"},
        {"row_beyond_rows.xlsx", "a cell at row 1048577, beyond"},
        {"counted_on_beyond_columns.xlsx", "a cell at XFE1, beyond"},
        {"relationship_missing.xlsx", "names the relationship \"rId7\", which is missing"},
        {"relationship_target_missing.xlsx", "leads to the part \"xl/worksheets/nowhere.xml\", which is missing"},
        {"relationship_cycle_sheet_is_workbook.xlsx", "leads back to \"xl/workbook.xml\""},
        {"relationship_cycle_office_document.xlsx", "leads back to \"_rels/.rels\""},
        {"relationship_target_outside.xlsx", "leads out of the package"},
        {"not_a_workbook.xlsx", "File is not an Excel file"},
        {"truncated.xlsx", "The workbook's zip package is damaged"},
    };
    for (const auto &c : cases) {
        XlsxReader reader;
        const std::string message = failureOf(reader, ReaderData + "xlsx_hostile/" + c.file);
        EXPECT_NE(message.find(c.message), std::string::npos) << c.file << ": " << message;
    }
}

TEST(XlsxReader, EncryptedPackageIsPasswordProtected)
{
    // Excel keeps a workbook saved with a password as its encrypted package inside a
    // compound file.
    const CfbStreams streams{{u"EncryptionInfo", cfbPattern(200)}, {u"EncryptedPackage", cfbPattern(5000)}};
    const auto bytes = buildCompoundFile(streams);
    const auto source = makeMemorySource(bytes);
    ASSERT_EQ(detectWorkbookFormat(*source), WorkbookFormat::Xls);
    const auto reader = makeWorkbookReader(detectWorkbookFormat(*source));
    try {
        reader->loadFromSource(source);
        FAIL() << "read";
    } catch (const SheetsError &error) {
        EXPECT_STREQ(error.what(), "Could not read the password protected file");
    }
}

TEST(XlsxReader, FormatIsTakenFromTheContent)
{
    EXPECT_EQ(detectWorkbookFormat(ReaderData + "xlsx/lo_types.xlsx"), WorkbookFormat::Xlsx);
    EXPECT_EQ(detectWorkbookFormat(ReaderData + "lo_types.xls"), WorkbookFormat::Xls);
    EXPECT_EQ(detectWorkbookFormat(*makeMemorySource({'P', 'K', 3, 4, 0})), WorkbookFormat::Xlsx);
    EXPECT_EQ(detectWorkbookFormat(*makeMemorySource({'P', 'K'})), WorkbookFormat::Xls);
    // A FIFO is not opened to be looked into (that would wait for a writer); the reader refuses it.
    const std::string fifo = ::testing::TempDir() + "otpusk_xlsx_fifo";
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(detectWorkbookFormat(fifo), WorkbookFormat::Xls);
    ::unlink(fifo.c_str());
    // An .xls fed to the .xlsx reader says it is no workbook of its kind.
    XlsxReader reader;
    EXPECT_NE(failureOf(reader, ReaderData + "lo_types.xls").find("zip package is damaged"), std::string::npos);
}

TEST(XlsxReader, CellReferences)
{
    const struct {
        const char *text;
        bool ok;
        int row, column;
    } cases[] = {
        {"A1", true, 0, 0},           {"b3", true, 2, 1},       {"Z9", true, 8, 25},
        {"AA10", true, 9, 26},        {"XFD1048576", true, 1048575, 16383},
        {"XFE1", true, 0, 16384},     {"A1048577", true, 1048576, 0},
        {"", false, 0, 0},            {"A", false, 0, 0},       {"1", false, 0, 0},
        {"A0", false, 0, 0},          {"A01", false, 0, 0},     {"AAAA1", false, 0, 0},
        {"A1B", false, 0, 0},         {"A123456789", false, 0, 0}, {"$A$1", false, 0, 0},
    };
    for (const auto &c : cases) {
        xlsx::CellReference at;
        ASSERT_EQ(xlsx::parseCellReference(c.text, at), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(at.row, c.row) << c.text;
            EXPECT_EQ(at.column, c.column) << c.text;
        }
    }
    EXPECT_EQ(xlsx::columnName(0), "A");
    EXPECT_EQ(xlsx::columnName(26), "AA");
    EXPECT_EQ(xlsx::columnName(16383), "XFD");
}

TEST(XlsxReader, TextEscapes)
{
    EXPECT_EQ(xlsx::decodeText("a_x000D__x000A_b"), u"a\r\nb");
    EXPECT_EQ(xlsx::decodeText("_x005F_x0041_"), u"_x0041_");  // an escaped underscore
    EXPECT_EQ(xlsx::decodeText("_x00zz_ _x41_"), u"_x00zz_ _x41_");
    EXPECT_EQ(xlsx::decodeText("Ёж"), u"Ёж");
}

} // namespace
