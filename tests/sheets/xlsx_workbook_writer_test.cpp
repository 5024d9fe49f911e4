// Saving into an Office Open XML workbook: rows placed with their cells and styles, the
// changed cells written, everything else of the package as it was.
#include "sheets/sheets_error.h"
#include "sheets/internal/xlsx_package.h"
#include "sheets/internal/xlsx_package_writer.h"
#include "sheets/xlsx_reader.h"
#include "sheets/xlsx_workbook_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

namespace {

using Kind = CellChange::Kind;

std::vector<std::uint8_t> fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

CellChange text(std::uint16_t column, std::u16string value)
{
    return {column, Kind::Text, std::move(value), 0};
}

CellChange number(std::uint16_t column, double value)
{
    return {column, Kind::Number, {}, value};
}

std::unique_ptr<XlsxReader> readBack(std::vector<std::uint8_t> bytes)
{
    auto reader = std::make_unique<XlsxReader>();
    reader->loadFromMemory(std::move(bytes));
    return reader;
}

const std::string Sheet =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<dimension ref=\"A1:C6\"/><sheetData>"
    "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>head</t></is></c></row>"
    "<row r=\"5\" ht=\"20\" customHeight=\"1\"><c r=\"A5\" s=\"1\"><v>1</v></c><c r=\"B5\" t=\"inlineStr\"><is><t>first</t></is></c>"
    "<c r=\"C5\" s=\"2\"><f>A5*2</f><v>2</v></c></row>"
    "<row r=\"6\"><c r=\"A6\" s=\"1\"><v>2</v></c><c r=\"B6\" t=\"inlineStr\"><is><t>second</t></is></c><c r=\"C6\" s=\"2\"/></row>"
    "</sheetData><mergeCells count=\"1\"><mergeCell ref=\"A1:C1\"/></mergeCells></worksheet>";

TEST(XlsxWorksheetRewrite, RowsMoveWithTheirCellsAndChangedCellsAreWritten)
{
    SheetRows plan;
    plan.rows.push_back({4, 5, {number(0, 1), text(2, u"a < b & \"c\"\r\n_x0041_")}});
    plan.rows.push_back({5, 4, {number(0, 2)}});
    plan.rows.push_back({6, -1, {text(1, u"new")}});
    const std::string out = xlsx::rewriteWorksheet(Sheet, "sheet.xml", plan);

    // The heading row and everything outside sheetData stay byte for byte.
    EXPECT_NE(out.find("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>head</t></is></c></row>"), std::string::npos);
    EXPECT_NE(out.find("<mergeCells count=\"1\"><mergeCell ref=\"A1:C1\"/></mergeCells></worksheet>"),
              std::string::npos);
    EXPECT_NE(out.find("<dimension ref=\"A1:C7\"/>"), std::string::npos) << out;
    // Row 6 came to row 5 with its style and text; its styled blank C6 took the new text.
    EXPECT_NE(
        out.find("<row r=\"5\"><c r=\"A5\" s=\"1\"><v>1</v></c><c r=\"B5\" t=\"inlineStr\"><is><t>second</t></is></c>"
                 "<c r=\"C5\" s=\"2\" t=\"inlineStr\"><is><t xml:space=\"preserve\">a &lt; b &amp; \"c\"&#13;\n"
                 "_x005F_x0041_</t></is></c></row>"),
        std::string::npos)
        << out;
    // Row 5 went to row 6 keeping its height; its formula still reads its own row.
    EXPECT_NE(out.find("<row r=\"6\" ht=\"20\" customHeight=\"1\"><c r=\"A6\" s=\"1\"><v>2</v></c><c r=\"B6\" "
                       "t=\"inlineStr\"><is><t>first</t></is></c><c r=\"C6\" s=\"2\"><f>A6*2</f><v>2</v></c></row>"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("<row r=\"7\"><c r=\"B7\" t=\"inlineStr\"><is><t xml:space=\"preserve\">new</t></is></c></row>"),
              std::string::npos)
        << out;
}

// A formula reads the same employees' cells after the move: references to single cells of moved
// rows follow them; ranges, other sheets' cells and texts stay as written.
TEST(XlsxWorksheetRewrite, FormulaReferencesFollowTheMovedRows)
{
    const std::string sheet =
        "<worksheet><sheetData>"
        "<row r=\"5\"><c r=\"A5\"><v>1</v></c></row>"
        "<row r=\"6\"><c r=\"A6\"><f>B7+SUM(A5:A7)+Sheet2!A5+\"A5\"&amp;$A$5+LOG10(A7)+'My ''x'' sheet'!A7+XFD5+A05</f>"
        "<v>0</v></c></row>"
        "<row r=\"7\"><c r=\"A7\"><v>3</v></c></row>"
        "</sheetData></worksheet>";
    SheetRows plan;
    plan.rows.push_back({4, 6, {}});
    plan.rows.push_back({5, 5, {}});
    plan.rows.push_back({6, 4, {}});
    const std::string out = xlsx::rewriteWorksheet(sheet, "sheet.xml", plan);
    EXPECT_NE(out.find("<f>B5+SUM(A5:A7)+Sheet2!A5+\"A5\"&amp;$A$7+LOG10(A5)+'My ''x'' sheet'!A7+XFD7+A05</f>"),
              std::string::npos)
        << out;
}

TEST(XlsxWorksheetRewrite, MergedRangesAndHyperlinksOfAMovedRowGoWithIt)
{
    const std::string sheet =
        "<worksheet><sheetData><row r=\"5\"><c r=\"A5\"><v>1</v></c></row><row r=\"6\"><c r=\"A6\"><v>2</v></c></row>"
        "</sheetData><mergeCells count=\"3\"><mergeCell ref=\"A1:D1\"/><mergeCell ref=\"B5:C5\"/><mergeCell ref=\"D5:D6\"/>"
        "</mergeCells><hyperlinks><hyperlink ref=\"B6\" display=\"x\"/></hyperlinks></worksheet>";
    SheetRows plan;
    plan.rows.push_back({4, 5, {}});
    plan.rows.push_back({5, 4, {}});
    const std::string out = xlsx::rewriteWorksheet(sheet, "sheet.xml", plan);
    EXPECT_NE(out.find("<mergeCell ref=\"A1:D1\"/><mergeCell ref=\"B6:C6\"/><mergeCell ref=\"D5:D6\"/>"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("<hyperlink ref=\"B5\" display=\"x\"/>"), std::string::npos) << out;
}

TEST(XlsxWorksheetRewrite, ASharedFormulaLosingItsMovedMasterBecomesValues)
{
    const std::string sheet =
        "<worksheet><sheetData>"
        "<row r=\"5\"><c r=\"A5\"><f t=\"shared\" ref=\"A5:A7\" si=\"0\">B5*2</f><v>2</v></c></row>"
        "<row r=\"6\"><c r=\"A6\"><f t=\"shared\" si=\"0\"/><v>4</v></c></row>"
        "<row r=\"7\"><c r=\"A7\"><f t=\"shared\" si=\"1\"/><v>6</v></c></row>"
        "</sheetData></worksheet>";
    SheetRows plan;
    plan.rows.push_back({4, 6, {}});
    plan.rows.push_back({5, 5, {}});
    plan.rows.push_back({6, 4, {}});
    bool dropped = false;
    const std::string out = xlsx::rewriteWorksheet(sheet, "sheet.xml", plan, &dropped);
    EXPECT_TRUE(dropped);
    // Row 6 stays, but its formula's master went to row 7 as a value: it is a value too.
    EXPECT_NE(out.find("<row r=\"6\"><c r=\"A6\"><v>4</v></c></row>"), std::string::npos) << out;
    EXPECT_NE(out.find("<row r=\"7\"><c r=\"A7\"><v>2</v></c></row>"), std::string::npos) << out;
    EXPECT_EQ(out.find("<f"), std::string::npos) << out;
}

TEST(XlsxWorksheetRewrite, EmptyElementsAndPrefixes)
{
    const std::string prefixed =
        "<x:worksheet xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:sheetData>"
        "<x:row r=\"5\"/><x:row r=\"6\"><x:c r=\"A6\" s=\"3\"/></x:row></x:sheetData></x:worksheet>";
    SheetRows plan;
    plan.rows.push_back({4, 5, {{0, Kind::Blank, {}, 0}}});
    plan.rows.push_back({5, 4, {}});
    const std::string out = xlsx::rewriteWorksheet(prefixed, "sheet.xml", plan);
    // The empty row 5 went down and, being the last employee, keeps its row with an empty text.
    EXPECT_NE(out.find("<x:sheetData><x:row r=\"5\"><x:c r=\"A5\" s=\"3\"/></x:row><x:row r=\"6\"><x:c r=\"A6\" "
                       "t=\"inlineStr\"><x:is><x:t></x:t></x:is></x:c></x:row></x:sheetData>"),
              std::string::npos)
        << out;

    const std::string empty = "<worksheet><dimension ref=\"A1\"/><sheetData/></worksheet>";
    SheetRows one;
    one.rows.push_back({4, -1, {number(0, 7)}});
    EXPECT_EQ(
        xlsx::rewriteWorksheet(empty, "sheet.xml", one),
        "<worksheet><dimension ref=\"A5\"/><sheetData><row r=\"5\"><c r=\"A5\"><v>7</v></c></row></sheetData></worksheet>");
}

// The whole package: the rewritten sheet reads back as planned, every other part is the same
// bytes, and the zip's checksums hold (the reader checks them).
TEST(XlsxWorkbookRewrite, OnlyTheChangedWorksheetIsWritten)
{
    const auto source = fileBytes(std::string(OTPUSK_TEST_DATA) + "/import/lo_schedule_cases.xlsx");
    const auto before = readBack(source);
    SheetRows plan;
    plan.sheet = 0;
    plan.rows.push_back({4, 5, {text(4, u"28")}});
    plan.rows.push_back({5, 4, {}});
    const std::vector<std::uint8_t> saved = xlsx::rewriteWorkbook(source, std::span(&plan, 1));
    const auto after = readBack(saved);

    ASSERT_EQ(after->sheets.count(), before->sheets.count());
    const SheetCells &was = before->sheets.sheet(0).cells, &now = after->sheets.sheet(0).cells;
    EXPECT_EQ(now.getCell(2, 4), was.getCell(2, 5));
    EXPECT_EQ(now.getCell(2, 5), was.getCell(2, 4));
    EXPECT_EQ(now.getCell(4, 4), CellValue::fromWide(u"28"));
    EXPECT_EQ(now.findCell(4, 4)->formatIndex, was.findCell(4, 5)->formatIndex);
    EXPECT_EQ(now.rowCount, was.rowCount);

    const xlsx::Package original(makeMemorySource(source)), rewritten(makeMemorySource(saved));
    ASSERT_EQ(original.names(), rewritten.names());
    const std::string sheetPart = "xl/worksheets/sheet1.xml";
    for (const std::string &name : original.names()) {
        if (name != sheetPart) {
            EXPECT_EQ(original.readAll(name), rewritten.readAll(name)) << name;
        }
    }
    EXPECT_NE(original.readAll(sheetPart), rewritten.readAll(sheetPart));
}

// Excel lists formula cells in a calculation chain and repairs a workbook whose chain names a
// cell without a formula: when a moved formula becomes its result, the chain goes.
TEST(XlsxWorkbookRewrite, AMovedFormulaTakesTheCalculationChainAlong)
{
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const std::string sheet =
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
        "<row r=\"5\"><c r=\"A5\"><f>1+1</f><v>2</v></c></row><row r=\"6\"><c r=\"A6\"><v>3</v></c></row>"
        "</sheetData></worksheet>";
    const xlsx::PartContents parts{
        {"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                "<Override PartName=\"/xl/workbook.xml\" ContentType=\"a\"/>"
                                "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"b\"/></Types>"},
        {"_rels/.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel
                            + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", "<workbook xmlns:r=\"" + rel
                                + "\"><sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/>"
                                  "</sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel
                                           + "/worksheet\" Target=\"sheet1.xml\"/><Relationship Id=\"rId2\" Type=\""
                                           + rel + "/calcChain\" Target=\"calcChain.xml\"/></Relationships>"},
        {"xl/sheet1.xml", sheet},
        {"xl/calcChain.xml", "<calcChain><c r=\"A5\" i=\"1\"/></calcChain>"},
    };
    const auto source = xlsx::buildPackage(parts);
    SheetRows plan;
    plan.rows.push_back({4, 5, {}});
    plan.rows.push_back({5, 4, {}});
    const auto saved = xlsx::rewriteWorkbook(source, std::span(&plan, 1));
    const xlsx::Package package(makeMemorySource(saved));
    EXPECT_FALSE(package.has("xl/calcChain.xml"));
    EXPECT_EQ(package.readAll("xl/_rels/workbook.xml.rels").find("calcChain"), std::string::npos);
    EXPECT_EQ(package.readAll("[Content_Types].xml").find("calcChain"), std::string::npos);
    const auto after = readBack(saved);
    EXPECT_EQ(after->sheets.sheet(0).cells.getCell(0, 4), CellValue::fromNumber(3));
    EXPECT_EQ(after->sheets.sheet(0).cells.getCell(0, 5), CellValue::fromNumber(2));

    // Rows that stay keep their formulas and the chain.
    SheetRows still;
    still.rows.push_back({4, 4, {}});
    still.rows.push_back({5, 5, {number(1, 9)}});
    EXPECT_TRUE(
        xlsx::Package(makeMemorySource(xlsx::rewriteWorkbook(source, std::span(&still, 1)))).has("xl/calcChain.xml"));
}

TEST(XlsxWorkbookRewrite, ASheetThatIsNoWorksheetIsRefused)
{
    const auto source = fileBytes(std::string(OTPUSK_TEST_DATA) + "/import/lo_schedule_cases.xlsx");
    SheetRows plan;
    plan.sheet = 40;
    EXPECT_THROW(xlsx::rewriteWorkbook(source, std::span(&plan, 1)), SheetsError);
}

// A worksheet the workbook lacks comes as a part of its own, listed in the workbook, its
// relationships and the content types; the parts it does not list in stay the same bytes.
TEST(XlsxWorkbookRewrite, AnAddedWorksheetIsAPartOfItsOwn)
{
    const auto source = fileBytes(std::string(OTPUSK_TEST_DATA) + "/import/lo_schedule_cases.xlsx");
    const auto before = readBack(source);
    const std::u16string name = u"Журнал \"A&B\" <x>";
    const std::vector<xlsx::AddedWorksheet> added{
        {name, {{0, -1, {text(0, u"№"), text(1, u"a & <b> \"q\" 'z'")}}, {1, -1, {number(0, 1), text(1, u"Лист")}}}},
        {u"Второй", {}}};
    const std::vector<std::uint8_t> saved = xlsx::rewriteWorkbook(source, {}, added);
    const auto after = readBack(saved);
    ASSERT_EQ(after->sheets.count(), before->sheets.count() + 2);
    const auto &sheet = after->sheets.sheet(after->sheets.count() - 2);
    EXPECT_EQ(sheet.caption, name);
    EXPECT_EQ(sheet.cells.getCell(0, 0), CellValue::fromWide(u"№"));
    EXPECT_EQ(sheet.cells.getCell(1, 0), CellValue::fromWide(u"a & <b> \"q\" 'z'"));
    EXPECT_EQ(sheet.cells.getCell(0, 1), CellValue::fromNumber(1));
    EXPECT_EQ(sheet.cells.getCell(1, 1), CellValue::fromWide(u"Лист"));
    EXPECT_EQ(after->sheets.sheet(after->sheets.count() - 1).caption, u"Второй");

    const xlsx::Package original(makeMemorySource(source)), rewritten(makeMemorySource(saved));
    const std::set<std::string> listing{"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "[Content_Types].xml"};
    for (const std::string &part : original.names())
        if (!listing.count(part)) {
            EXPECT_EQ(original.readAll(part), rewritten.readAll(part)) << part;
        }
    ASSERT_EQ(rewritten.names().size(), original.names().size() + 2);
    for (std::size_t i = original.names().size(); i < rewritten.names().size(); ++i) {
        const std::string &part = rewritten.names()[i];
        EXPECT_FALSE(original.has(part)) << part;
        EXPECT_NE(rewritten.readAll("[Content_Types].xml").find("\"/" + part + "\""), std::string::npos) << part;
    }
    // Without sheets to add or rows to change the package comes back as it was.
    EXPECT_EQ(xlsx::rewriteWorkbook(source, {}, {}), source);
}

// The names Excel would refuse to open a workbook with are refused before anything is written.
TEST(XlsxWorkbookRewrite, AnAddedWorksheetNeedsANameExcelTakes)
{
    const auto source = fileBytes(std::string(OTPUSK_TEST_DATA) + "/import/lo_schedule_cases.xlsx");
    const auto before = readBack(source);
    std::u16string upper = before->sheets.sheet(0).caption;
    for (char16_t &c : upper)
        if (c >= u'\u0430' && c <= u'\u044F')
            c = char16_t(c - 0x20);
    for (const std::u16string &name : {std::u16string(), std::u16string(32, u'x'), std::u16string(u"a/b"),
                                       std::u16string(u"[x]"), std::u16string(u"'x"), upper}) {
        const std::vector<xlsx::AddedWorksheet> added{{name, {}}};
        EXPECT_THROW(xlsx::rewriteWorkbook(source, {}, added), SheetsError);
    }
    const std::vector<xlsx::AddedWorksheet> twice{{u"Same", {}}, {u"Same", {}}};
    EXPECT_THROW(xlsx::rewriteWorkbook(source, {}, twice), SheetsError);
}

// A moved formula's chain cut out of the relationships and the content types, and a worksheet
// added to the same parts: both edits hold, and the new part's name skips one the content types
// still list.
TEST(XlsxWorkbookRewrite, AnAddedWorksheetBesideADroppedCalculationChain)
{
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const xlsx::PartContents parts{
        {"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                                "<Override PartName=\"/xl/workbook.xml\" ContentType=\"a\"/>"
                                "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"s\"/>"
                                "<Override PartName=\"/xl/calcChain.xml\" ContentType=\"b\"/></Types>"},
        {"_rels/.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel
                            + "/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml", "<x:workbook xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                            "xmlns:rel=\""
                                + rel
                                + "\"><x:sheets><x:sheet name=\"S\" sheetId=\"7\" rel:id=\"rId1\"/>"
                                  "</x:sheets></x:workbook>"},
        {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"" + rel
                                           + "/worksheet\" Target=\"sheet1.xml\"/><Relationship Id=\"rId2\" Type=\""
                                           + rel + "/calcChain\" Target=\"calcChain.xml\"/></Relationships>"},
        {"xl/sheet1.xml",
         "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
         "<row r=\"5\"><c r=\"A5\"><f>1+1</f><v>2</v></c></row><row r=\"6\"><c r=\"A6\"><v>3</v></c></row>"
         "</sheetData></worksheet>"},
        {"xl/calcChain.xml", "<calcChain><c r=\"A5\" i=\"1\"/></calcChain>"},
    };
    const auto source = xlsx::buildPackage(parts);
    SheetRows plan;
    plan.rows.push_back({4, 5, {}});
    plan.rows.push_back({5, 4, {}});
    const std::vector<xlsx::AddedWorksheet> added{{u"New", {{0, -1, {text(0, u"t")}}}}};
    const auto saved = xlsx::rewriteWorkbook(source, std::span(&plan, 1), added);
    const xlsx::Package package(makeMemorySource(saved));
    EXPECT_FALSE(package.has("xl/calcChain.xml"));
    EXPECT_TRUE(package.has("xl/worksheets/sheet2.xml"));
    EXPECT_EQ(package.readAll("xl/_rels/workbook.xml.rels").find("calcChain"), std::string::npos);
    EXPECT_NE(
        package.readAll("xl/workbook.xml").find("<x:sheet name=\"New\" sheetId=\"8\" rel:id=\"rId3\"/></x:sheets>"),
        std::string::npos)
        << package.readAll("xl/workbook.xml");
    const auto after = readBack(saved);
    ASSERT_EQ(after->sheets.count(), 2u);
    EXPECT_EQ(after->sheets.sheet(0).cells.getCell(0, 4), CellValue::fromNumber(3));
    EXPECT_EQ(after->sheets.sheet(1).cells.getCell(0, 0), CellValue::fromWide(u"t"));
}

} // namespace
