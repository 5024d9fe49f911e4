// loadXls: a read workbook's worksheets turned into the record list and the worksheet selector's
// entries: per worksheet a header line, then one employee line per row from the fifth on.
#pragma once

#include "import/workbook_loader.h"

class CellStore;

// The worksheet the schedule keeps for itself; it is not listed but keeps its number.
inline const QString SkippedSheetName = QStringLiteral("Тальвиса");

// The most employee lines a load makes. Every worksheet row from the fifth to the last used one
// is an employee, so a few stray values far down many sheets could otherwise ask for tens of
// millions of lines; a workbook beyond this is refused before any line is made.
inline constexpr qint64 MaxEmployeeLines = 2'000'000;

// Throws CoreError naming the count and the limit when the sheets would give more than
// MaxEmployeeLines employee lines.
void checkEmployeeLineCount(const CellStore &sheets);

// Reads workPath with a reader owned for the duration of the call. Reader failures surface as
// SheetsError with the reader's message. sourcePath and workPath of the result are left empty.
LoadResult loadXls(const QString &workPath, const LoadProgress &progress = {});

// The record lines and selector entries of the sheets a reader delivered.
LoadResult loadSheets(const CellStore &sheets);
