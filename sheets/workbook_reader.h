// The reader a workbook needs, chosen by its content: a zip package is an Excel 2007
// or later workbook, anything else goes to the Excel 97-2003 reader (which also says
// when a compound file is a password protected workbook of either kind).
#pragma once

#include "sheets/byte_source.h"
#include "sheets/sheet_reader.h"

#include <memory>
#include <string>

enum class WorkbookFormat { Xls, Xlsx };

WorkbookFormat detectWorkbookFormat(const ByteSource &source);
// The format of the file at utf8Path; Xls when it cannot be read (the reader then says why).
WorkbookFormat detectWorkbookFormat(const std::string &utf8Path);

std::unique_ptr<SheetReader> makeWorkbookReader(WorkbookFormat format);
