// The text form of a cell store that `otpusk cells` prints: one line per sheet
// and one per stored cell, in row then column order.
#pragma once

#include "sheets/cell_store.h"

#include <ostream>
#include <string>

// `\`, TAB, LF and CR escaped as `\\`, `\t`, `\n`, `\r`; UTF-8.
std::string escapeCellText(const std::u16string &text);
// The shortest decimal that reads back to the same double, `.` as separator.
std::string formatDouble(double value);
// The VALUE column of a cell line.
std::string formatCellValue(const CellValue &value);
// Writes every sheet and cell of sheets to out.
void dumpCells(const CellStore &sheets, std::ostream &out);
