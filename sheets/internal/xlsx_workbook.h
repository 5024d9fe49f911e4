// The workbook part of an Office Open XML package and the relationships that lead to
// it and from it: the sheets in workbook order with their names and parts, the date
// system, and the shared strings and styles parts.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/internal/xlsx_package.h"

#include <string>
#include <vector>

namespace xlsx {

enum class SheetKind { Worksheet, Chartsheet, Dialogsheet, Macrosheet };

struct SheetEntry {
    std::u16string name;
    SheetKind kind = SheetKind::Worksheet;
    bool hidden = false;
    std::string part; // the sheet's part name, without the leading "/"
};

struct Workbook {
    std::string part;               // e.g. "xl/workbook.xml"
    std::vector<SheetEntry> sheets; // in workbook order
    bool date1904 = false;
    std::string sharedStringsPart; // empty when the workbook has none
    std::string stylesPart;        // empty when the workbook has none
};

struct Relationship {
    std::string id;
    std::string type;   // the last segment of the type URI, e.g. "worksheet"
    std::string target; // a part name without the leading "/" (empty for an external one)
    bool external = false;
};

// The relationships part of a part: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels";
// "" (the package itself) -> "_rels/.rels".
std::string relationshipsPartOf(const std::string &part);
// A relationship's target resolved against the part it starts from, as a part name.
// Throws SheetsError when the target climbs out of the package.
std::string resolveTarget(const std::string &sourcePart, std::string_view target);
// The relationships of a part; none when it has no relationships part.
std::vector<Relationship> readRelationships(const Package &package, const std::string &sourcePart);

// Follows the package's relationships to the workbook and reads it. Throws SheetsError
// ("File is not an Excel file" when the package holds no spreadsheet at all).
Workbook readWorkbook(const Package &package);

} // namespace xlsx
