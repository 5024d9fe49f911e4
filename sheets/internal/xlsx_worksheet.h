// One worksheet part of an Office Open XML workbook, streamed cell by cell into the
// reader: cell and row numbers from their references (counted on where a reference is
// missing), every value kind, column widths and the sheet's dimension.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/internal/xlsx_package.h"
#include "sheets/internal/xlsx_workbook.h"

#include <cstdint>
#include <string_view>

class XlsxReader;

namespace xlsx {

// A worksheet's size.
inline constexpr std::int32_t MaxRows = 1048576;
inline constexpr std::int32_t MaxColumns = 16384;
// Column widths are kept for the first columns only, as for an Excel 97-2003 sheet.
inline constexpr std::int32_t WidthColumns = 256;

struct CellReference {
    std::int32_t row = -1;    // from 0
    std::int32_t column = -1; // from 0
};

// "B3" -> row 2, column 1. False when the text is not a reference; a reference beyond a
// worksheet's rows or columns is read (and then refused by the caller).
bool parseCellReference(std::string_view text, CellReference &out);
// The row (from 0) a row element's "r" names: a whole number from 1, blanks around it allowed.
// False when it names none; the reader then counts on from the row before.
bool parseRowNumber(std::string_view text, std::int64_t &row);
// Column number from 0 as letters: 0 -> "A", 26 -> "AA".
std::string columnName(std::int32_t column);

// done counts the bytes of worksheet XML read so far, across the workbook's worksheets, and
// is reported with total through the reader's progress.
void readWorksheet(const Package &package, const SheetEntry &sheet, XlsxReader &reader, std::uint64_t &done,
                   std::uint64_t total);

// Days since 1899-12-30 of an ISO 8601 date and time ("2013-07-01", "2013-07-01T09:30:00");
// false when the text is not one.
bool parseIsoDate(std::string_view text, double &days);

} // namespace xlsx
