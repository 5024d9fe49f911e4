// The styles part of an Office Open XML workbook as the reader's format tables: the
// custom number formats by their ids, and one cell-format entry per cell style record
// (number format, font, horizontal alignment), which is what a cell's "s" indexes.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/excel_reader_base.h"
#include "sheets/internal/xlsx_package.h"

namespace xlsx {

// Number format ids beyond this are not kept (Excel's own stay far below).
inline constexpr std::int32_t MaxNumberFormatId = 0xFFFF;

void readStyles(const Package &package, const std::string &part, ExcelReaderBase &reader);

// A horizontal alignment name as its 3-bit BIFF code (general 0 ... distributed 7).
std::int32_t horizontalAlignmentCode(std::string_view name);

} // namespace xlsx
