// The Office Open XML reader: what it stores from packages written by real programs and by
// hand, and how it refuses hostile ones.
#include "sheets/cell_dump.h"
#include "cfb_builder.h"
#include "sheets/sheets_error.h"
#include "sheets/workbook_reader.h"
#include "sheets/xlsx_reader.h"
#include "sheets/internal/xlsx_package_writer.h"
#include "sheets/internal/xlsx_worksheet.h"
#include "sheets/internal/xlsx_xml.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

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
    EXPECT_EQ(reader.sheets.sheet(1).caption, u"Скрытый"); // very hidden, still listed
    const SheetCells &cells = reader.sheets.sheet(0).cells;

    EXPECT_EQ(text(cells, 1, 0), u"жирный и нет"); // runs joined, phonetic guide left out
    EXPECT_EQ(text(cells, 2, 0), u"a\rb tail");    // _x000D_
    EXPECT_EQ(text(cells, 0, 1), u"встроенная");
    EXPECT_EQ(text(cells, 1, 1), u"из частей");
    // Cells and rows without references are counted on from the one before.
    EXPECT_EQ(cells.getCell(2, 1), CellValue::fromNumber(2.5));
    EXPECT_EQ(cells.getCell(2, 2), CellValue::fromNumber(3));
    EXPECT_EQ(cells.getCell(3, 2), CellValue::fromNumber(4));

    const SheetCell *custom = cells.findCell(0, 4);
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->type, CellType::DateTime); // "DD.MM.YYYY"
    EXPECT_EQ(custom->value, CellValue::fromDate(41456));
    EXPECT_EQ(cells.getCell(1, 4), CellValue::fromNumber(25));   // a percentage as shown...
    EXPECT_EQ(cells.getCell(2, 4), CellValue::fromNumber(0.25)); // ...but not a formula's result
    EXPECT_EQ(cells.findCell(1, 4)->alignment, CellAlignment::Right);
    EXPECT_EQ(cells.findCell(3, 4)->alignment, CellAlignment::Center);
    EXPECT_EQ(cells.getCell(3, 4), CellValue::fromDate(41456.75)); // built-in format 14
    EXPECT_EQ(cells.getCell(4, 4), CellValue::fromDate(41456.5));  // an ISO date cell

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

// A workbook of one worksheet and its shared strings, made here: the cases below need parts of
// several MiB, too large to be committed.
std::vector<std::uint8_t> workbookOf(const std::string &sheetRows, const std::string &sharedStrings)
{
    const std::string ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    const auto rels = [](const std::string &entries) {
        return "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
               "relationships\">"
               + entries + "</Relationships>";
    };
    return xlsx::buildPackage({
        {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/"
                                "2006/content-types\"><Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                                "</Types>"},
        {"_rels/.rels",
         rels("<Relationship Id=\"rId1\" Type=\"" + rel + "officeDocument\" Target=\"xl/workbook.xml\"/>")},
        {"xl/workbook.xml", "<?xml version=\"1.0\"?><workbook " + ns + " xmlns:r=\"" + rel.substr(0, rel.size() - 1)
                                + "\"><sheets><sheet name=\"Лист\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels", rels("<Relationship Id=\"rId1\" Type=\"" + rel
                                            + "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                                              "<Relationship Id=\"rId2\" Type=\""
                                            + rel + "sharedStrings\" Target=\"sharedStrings.xml\"/>")},
        {"xl/worksheets/sheet1.xml",
         "<?xml version=\"1.0\"?><worksheet " + ns + "><sheetData>" + sheetRows + "</sheetData></worksheet>"},
        {"xl/sharedStrings.xml", "<?xml version=\"1.0\"?>\r\n<sst " + ns + ">" + sharedStrings},
    });
}

// Says size for the entry's inflated length in its local header and in the central directory,
// whatever it really inflates to.
void declareSize(std::vector<std::uint8_t> &zip, const std::string &entry, std::uint32_t size)
{
    const struct {
        std::uint32_t signature;
        std::size_t sizeAt, nameLengthAt, nameAt;
    } headers[] = {{0x04034b50, 22, 26, 30}, {0x02014b50, 24, 28, 46}};
    const auto u16 = [&](std::size_t at) { return std::size_t(zip[at] | (zip[at + 1] << 8)); };
    for (const auto &h : headers)
        for (std::size_t at = 0; at + h.nameAt <= zip.size(); ++at) {
            if ((zip[at] | (zip[at + 1] << 8) | (zip[at + 2] << 16) | (std::uint32_t(zip[at + 3]) << 24))
                != h.signature)
                continue;
            const std::size_t length = u16(at + h.nameLengthAt);
            if (at + h.nameAt + length <= zip.size()
                && std::string(zip.begin() + std::ptrdiff_t(at + h.nameAt),
                               zip.begin() + std::ptrdiff_t(at + h.nameAt + length))
                       == entry)
                for (int i = 0; i < 4; ++i)
                    zip[at + h.sizeAt + std::size_t(i)] = std::uint8_t(size >> (8 * i));
        }
}

std::string failureOf(std::vector<std::uint8_t> bytes)
{
    XlsxReader reader;
    try {
        reader.loadFromMemory(std::move(bytes));
    } catch (const SheetsError &error) {
        return error.what();
    }
    return {};
}

// The shared strings are read alongside the worksheets: a cell waits for the strings up to its
// own, and a fault of the strings is still the one reported, as when they were read first.
TEST(XlsxReader, SharedStringsReadAlongsideTheWorksheets)
{
    std::string strings;
    for (int i = 0; i < 60000; ++i)
        strings += "<si><t>строка " + std::to_string(i) + "</t></si>";
    const std::string broken = strings + "<si><t>x</si>";
    std::string rows;
    for (int r = 1; r <= 3000; ++r)
        rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\" t=\"s\"><v>"
                + std::to_string((r * 19) % 60000) + "</v></c></row>";
    const std::string sstFault = "\"xl/sharedStrings.xml\" is not well-formed XML (line 2: mismatched tag)";

    XlsxReader reader;
    reader.loadFromMemory(
        workbookOf(rows + "<row r=\"3001\"><c r=\"A3001\" t=\"s\"><v>60000</v></c></row>", strings + "</sst>"));
    const SheetCells &cells = reader.sheets.sheet(0).cells;
    EXPECT_EQ(text(cells, 0, 0), u"строка 19");
    EXPECT_EQ(text(cells, 0, 2999), u"строка " + std::u16string(u"57000"));
    EXPECT_EQ(text(cells, 0, 3000), u""); // past the table's end
    EXPECT_EQ(reader.sharedStrings.count(), 60000);
    EXPECT_EQ(reader.sharedStrings.get(59999), u"строка 59999");

    const struct {
        const char *name;
        std::string rows;
    } faults[] = {
        {"a cell waiting for a string the table never gives",
         rows + "<row r=\"3001\"><c r=\"A3001\" t=\"s\"><v>60000</v></c></row>"},
        {"no cell waiting", "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"},
        {"a worksheet with a fault of its own", rows + "<row r=\"3001\"><c r=\"A1048577\"><v>1</v></c></row>"},
    };
    for (const auto &f : faults)
        EXPECT_NE(failureOf(workbookOf(f.rows, broken)).find(sstFault), std::string::npos) << f.name;
    // Without a fault in the table, the worksheet's own is told.
    EXPECT_NE(failureOf(workbookOf(faults[2].rows, strings + "</sst>")).find("a cell at A1048577, beyond"),
              std::string::npos);
}

// Parts large enough to be inflated by a second thread ahead of their reading, whose entries lie
// about their size: the lie is met where the bytes stop agreeing with it.
TEST(XlsxReader, LargePartsWhoseEntriesLie)
{
    std::string rows;
    for (int r = 1; r <= 60000; ++r)
        rows += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\"><v>" + std::to_string(r)
                + "</v></c></row>";
    std::string strings;
    for (int i = 0; i < 80000; ++i)
        strings += "<si><t>строка " + std::to_string(i) + "</t></si>";
    strings += "</sst>";
    const std::uint32_t sheetSize = std::uint32_t(rows.size() + 128), stringsSize = std::uint32_t(strings.size() + 64);
    ASSERT_GT(sheetSize, 2u << 20);
    ASSERT_GT(stringsSize, 2u << 20);
    const struct {
        const char *entry;
        std::uint32_t size;
        const char *message;
    } cases[] = {
        {"xl/worksheets/sheet1.xml", sheetSize * 2,
         "the part \"xl/worksheets/sheet1.xml\" is shorter than its entry says"},
        {"xl/worksheets/sheet1.xml", sheetSize / 2,
         "the part \"xl/worksheets/sheet1.xml\" is longer than its entry says"},
        {"xl/sharedStrings.xml", stringsSize * 2, "the part \"xl/sharedStrings.xml\" is shorter than its entry says"},
        {"xl/sharedStrings.xml", stringsSize / 2, "the part \"xl/sharedStrings.xml\" is longer than its entry says"},
    };
    for (const auto &c : cases) {
        std::vector<std::uint8_t> zip = workbookOf(rows, strings);
        declareSize(zip, c.entry, c.size);
        EXPECT_NE(failureOf(std::move(zip)).find(c.message), std::string::npos) << c.entry << " " << c.size;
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
        {"A1", true, 0, 0},
        {"b3", true, 2, 1},
        {"Z9", true, 8, 25},
        {"AA10", true, 9, 26},
        {"XFD1048576", true, 1048575, 16383},
        {"XFE1", true, 0, 16384},
        {"A1048577", true, 1048576, 0},
        {"", false, 0, 0},
        {"A", false, 0, 0},
        {"1", false, 0, 0},
        {"A0", false, 0, 0},
        {"A01", false, 0, 0},
        {"AAAA1", false, 0, 0},
        {"A1B", false, 0, 0},
        {"A123456789", false, 0, 0},
        {"$A$1", false, 0, 0},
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
    EXPECT_EQ(xlsx::decodeText("_x005F_x0041_"), u"_x0041_"); // an escaped underscore
    EXPECT_EQ(xlsx::decodeText("_x00zz_ _x41_"), u"_x00zz_ _x41_");
    EXPECT_EQ(xlsx::decodeText("Ёж"), u"Ёж");
}

} // namespace
