// Fuzz target of the Office Open XML reader. The first byte chooses what the rest is:
// 0, a whole package (the zip container itself under attack); 1 to 4, the workbook
// part, the shared strings, the styles or the worksheet of an otherwise sound package,
// stored unpacked so that mutations reach the XML instead of breaking the deflate
// stream. A worksheet given (4) is also rewritten as the save does, rows moved and cells
// changed. Refusals are SheetsError; anything else, a crash, a sanitizer report or a hang,
// is a bug.
#include "sheets/sheets_error.h"
#include "sheets/internal/xlsx_package_writer.h"
#include "sheets/xlsx_reader.h"
#include "sheets/xlsx_workbook_writer.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

xlsx::PartContents soundParts()
{
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    return {
        {"[Content_Types].xml", "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"_rels/.rels", "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\""
                            + rel
                            + "officeDocument\" Target=\"xl/workbook.xml\"/>"
                              "</Relationships>"},
        {"xl/workbook.xml", "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                            "xmlns:r=\""
                                + rel.substr(0, rel.size() - 1)
                                + "\"><workbookPr date1904=\"1\"/><sheets>"
                                  "<sheet name=\"A\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/sharedStrings.xml", "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                 "<si><t>a</t></si><si><r><t>b</t></r><r><t>c</t></r></si></sst>"},
        {"xl/styles.xml", "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                          "<numFmts><numFmt numFmtId=\"164\" formatCode=\"dd.mm.yyyy\"/></numFmts><cellXfs>"
                          "<xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"9\"/></cellXfs></styleSheet>"},
        {"xl/worksheets/sheet1.xml", "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                     "<sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c><c s=\"1\"><v>2</v></c>"
                                     "</row></sheetData></worksheet>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\""
             + rel
             + "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
               "<Relationship Id=\"rId2\" Type=\""
             + rel
             + "sharedStrings\" Target=\"sharedStrings.xml\"/>"
               "<Relationship Id=\"rId3\" Type=\""
             + rel
             + "styles\" Target=\"styles.xml\"/>"
               "</Relationships>"},
    };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0] % 5;
    std::vector<std::uint8_t> package;
    if (mode == 0) {
        package.assign(data + 1, data + size);
    } else {
        static const xlsx::PartContents sound = soundParts();
        xlsx::PartContents parts = sound;
        parts[std::size_t(mode) + 1].second.assign(reinterpret_cast<const char *>(data) + 1, size - 1);
        package = xlsx::buildPackage(parts, true);
    }
    if (mode == 4) {
        SheetRows plan;
        plan.rows.push_back({4, 5, {{0, CellChange::Kind::Number, {}, 1}}});
        plan.rows.push_back({5, 4, {{4, CellChange::Kind::Text, u"14 7", 0}}});
        plan.rows.push_back({6, 0, {{2, CellChange::Kind::Blank, {}, 0}}});
        plan.rows.push_back({7, -1, {}});
        try {
            const std::string sheet(reinterpret_cast<const char *>(data) + 1, size - 1);
            volatile std::size_t written = xlsx::rewriteWorksheet(sheet, "sheet1.xml", plan).size();
            (void)written;
        } catch (const SheetsError &) {
        }
    }
    XlsxReader reader;
    try {
        reader.loadFromMemory(std::move(package));
    } catch (const SheetsError &) {
    }
    volatile std::int32_t sink = reader.sheets.count();
    for (std::int32_t s = 0; s < reader.sheets.count(); ++s) {
        const SheetCells &cells = reader.sheets.sheet(s).cells;
        for (std::int32_t r = 0; r < cells.count(); ++r)
            for (const auto &entry : cells.row(r).cells())
                sink = sink + static_cast<std::int32_t>(cells.getCell(entry.column, r).kind());
    }
    return 0;
}
