// LoadXLS: a read workbook's worksheets turned into the record list and the worksheet selector's
// entries: per worksheet a header line, then one employee line per row from the fifth on.
#pragma once

#include "workbook_loader.h"

class TSpreadSheets;

// The worksheet the schedule keeps for itself; it is not listed but keeps its number.
inline const QString SkippedSheetName = QStringLiteral("Тальвиса");

// Reads workPath with a reader owned for the duration of the call. Reader failures surface as
// SheetsError with the reader's message. SrcPath and WorkPath of the result are left empty.
LoadResult LoadXLS(const QString &workPath, const LoadProgress &progress = {});

// The record lines and selector entries of the sheets a reader delivered.
LoadResult LoadSheets(const TSpreadSheets &sheets);
