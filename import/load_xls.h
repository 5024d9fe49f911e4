// loadXls: a read workbook's worksheets turned into the schedule and the worksheet selector's
// entries: per worksheet its header, then one row per worksheet row from the fifth to the table's
// last, each field the text the record line of that row has always held.
#pragma once

#include "import/workbook_loader.h"

class CellStore;
class Sheet;

// The worksheet the schedule keeps for itself; it is not listed but keeps its number.
inline const QString SkippedSheetName = QStringLiteral("Тальвиса");

// The columns of a service worksheet a load reads (records/service_worksheets.h); the register has
// eleven.
inline constexpr int MaxServiceColumns = 16;

// The most employee rows a load makes. Every worksheet row from the fifth to the last one of the
// table is a line, so stray values down many sheets could otherwise ask for tens of millions of
// lines; a workbook beyond this is refused before any line is made.
inline constexpr qint64 MaxEmployeeLines = 2'000'000;

// The longest run of blank rows a table may have inside it. A row is blank when no column the
// schedule reads (1 to 6 and 10) holds anything but blanks; blank rows after a table's last row
// that holds something are not lines at all, and a value below more blank rows than this (a cell
// typed at row 1,048,576 by mistake) ends the table above it: its rows are not loaded, the load
// says so, and the save leaves them as they are.
inline constexpr int MaxBlankRowsInTable = 1000;

// Where a worksheet's lines end: its last row (from 1) that is part of its table, 4 or less when
// it has none, and the first row below it that holds something but is cut off by blank rows (0
// when none is).
struct SheetExtent {
    int lastRow = 0;
    int cutOffRow = 0;
};
SheetExtent sheetExtent(const Sheet &sheet);

// Throws CoreError naming the count and the limit when the sheets would give more than
// MaxEmployeeLines employee lines.
void checkEmployeeLineCount(const CellStore &sheets);

// Reads workPath with a reader owned for the duration of the call. Reader failures surface as
// SheetsError with the reader's message. sourcePath, workPath and source of the result are left empty.
LoadResult loadXls(const QString &workPath, const LoadProgress &progress = {});
// The same with each worksheet and row handed to `sink` as it is made instead of kept.
LoadNotes loadXls(const QString &workPath, LoadSink &sink, const LoadProgress &progress = {});

// The schedule and selector entries of the sheets a reader delivered.
LoadResult loadSheets(const CellStore &sheets);
LoadNotes loadSheets(const CellStore &sheets, LoadSink &sink);
