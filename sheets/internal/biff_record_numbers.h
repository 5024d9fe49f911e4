// The BIFF record numbers ([MS-XLS] 2.3, and the BIFF2-4 layouts): the reader's and the writer's.
#pragma once

#include "sheets/internal/private.h"

#include <cstdint>

namespace BiffRecord {

// BIFF2 cells and their older forms.
inline constexpr std::uint16_t Blank2 = 0x0001, Integer2 = 0x0002, Number2 = 0x0003, Label2 = 0x0004, BoolErr2 = 0x0005,
                               Formula2 = 0x0006, String2 = 0x0007, Bof2 = 0x0009, Format2 = 0x001E, ColWidth2 = 0x0024,
                               Xf2 = 0x0043, RkOld = 0x007E, ShrFmlaOld = 0x04BC;

inline constexpr std::uint16_t Eof = 0x000A, DateMode = 0x0022, FilePass = 0x002F, Font = 0x0031, Window1 = 0x003D,
                               Continue = 0x003C, CodePage = 0x0042, Obj = 0x005D, ColInfo = 0x007D,
                               BoundSheet = 0x0085, ShrFmla = 0x00BC, MulRk = 0x00BD, MulBlank = 0x00BE,
                               RString = 0x00D6, Xf = 0x00E0, Sst = 0x00FC, LabelSst = 0x00FD, ExtSst = 0x00FF,
                               Excel9File = 0x01C0, Dimensions = 0x0200, Number = 0x0203, Label = 0x0204,
                               BoolErr = 0x0205, Formula = 0x0206, String = 0x0207, Row = 0x0208, Bof3 = 0x0209,
                               Array = 0x0221, Table = 0x0236, Window2 = 0x023E, Xf3 = 0x0243, Rk = 0x027E,
                               Style = 0x0293, Formula4 = 0x0406, Bof4 = 0x0409, Format = 0x041E, Xf4 = 0x0443,
                               Bof = 0x0809;

// What the rewrite of a saved workbook handles beyond what the reader reads: blank cells, the
// cell table's index, and the records that name a row.
inline constexpr std::uint16_t Note = 0x001C, DefColWidth = 0x0055, DbCell = 0x00D7, MergeCells = 0x00E5,
                               HLink = 0x01B8, Blank = 0x0201, Index = 0x020B;
// BIFF8 keeps FORMULA and SHRFMLA under the numbers listed above as Formula2 and ShrFmlaOld.
inline constexpr std::uint16_t Formula8 = Formula2, ShrFmla8 = ShrFmlaOld;

inline constexpr bool isBof(std::uint16_t number)
{
    return number == Bof2 || number == Bof3 || number == Bof4 || number == Bof;
}

} // namespace BiffRecord
