// The text form of a cell store that `otpusk cells` prints: one line per sheet
// and one per stored cell, in row then column order.
#pragma once

#include "cell_store.h"

#include <ostream>
#include <string>

// `\`, TAB, LF and CR escaped as `\\`, `\t`, `\n`, `\r`; UTF-8.
std::string EscapeCellText(const std::u16string &text);
// The shortest decimal that reads back to the same double, `.` as separator.
std::string FormatDouble(double value);
// The VALUE column of a cell line.
std::string FormatCellValue(const TCellValue &value);
// Writes every sheet and cell of sheets to out.
void DumpCells(const TSpreadSheets &sheets, std::ostream &out);
