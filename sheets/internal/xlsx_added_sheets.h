// Worksheets added to an Office Open XML workbook on save: each a part of its own, listed in the
// workbook part, its relationships and the content types, with the rest of those parts as written.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/internal/xlsx_package.h"
#include "sheets/internal/xlsx_package_writer.h"
#include "sheets/internal/xlsx_workbook.h"
#include "sheets/xlsx_workbook_writer.h"

#include <span>

namespace xlsx {

// Puts the listing parts, changed, into replacements and the new worksheet parts into additions.
// Throws SheetsError when a name cannot be a worksheet's or is taken, or the listing parts are not
// as a workbook has them.
void addWorksheets(const Package &package, const Workbook &book, std::span<const AddedWorksheet> sheets,
                   PartContents &replacements, PartContents &additions);

} // namespace xlsx
