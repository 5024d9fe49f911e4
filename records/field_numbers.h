// Field numbers of the record lines: one header line per worksheet, one employee line per employee,
// fields separated by "~" and numbered from 1 as splitRecord leaves them in RecordFields::Items.
#pragma once

namespace Field {

// Header line (exactly four fields).
constexpr int SheetIndex = 1;
constexpr int HeaderMarker = 2;   // "0" marks a header line
constexpr int SheetName = 3;
constexpr int SheetRowCount = 4;

// Employee line (fields 1 to 24).
constexpr int RowNumber = 2;      // worksheet row, from 5
constexpr int Mark = 3;           // "x" as loaded, "W" after recalculate-all met a period before the year
constexpr int OrderNumber = 4;
constexpr int Position = 5;
constexpr int FullName = 6;
constexpr int PersonnelNumber = 7;
constexpr int LineCount = 8;
constexpr int Spare = 24;

constexpr int MaxPeriods = 5;
constexpr int LastField = 24;

// Period k (1 to 5) is the triple days k, period k, kind k.
constexpr int days(int k) { return 8 + k; }
constexpr int period(int k) { return 13 + k; }
constexpr int kind(int k) { return 18 + k; }

} // namespace Field

inline constexpr char16_t RecordSeparator = u'~';
