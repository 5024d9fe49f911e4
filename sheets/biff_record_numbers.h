// The BIFF record numbers the reader knows ([MS-XLS] 2.3, and the BIFF2-4 layouts).
#pragma once

#include <cstdint>

namespace Rec {

inline constexpr std::uint16_t BLANK2 = 0x0001, INTEGER2 = 0x0002, NUMBER2 = 0x0003,
                               LABEL2 = 0x0004, BOOLERR2 = 0x0005, FORMULA2 = 0x0006,
                               STRING2 = 0x0007, BOF2 = 0x0009, EOF_ = 0x000A,
                               FORMAT2 = 0x001E, DATEMODE = 0x0022, COLWIDTH2 = 0x0024,
                               FILEPASS = 0x002F, CONTINUE = 0x003C, CODEPAGE = 0x0042,
                               XF2 = 0x0043, OBJ = 0x005D, COLINFO = 0x007D, RK_OLD = 0x007E,
                               BOUNDSHEET = 0x0085, SHRFMLA = 0x00BC, MULRK = 0x00BD,
                               MULBLANK = 0x00BE, RSTRING = 0x00D6, XF = 0x00E0, SST = 0x00FC, LABELSST = 0x00FD,
                               EXCEL9FILE = 0x01C0, DIMENSIONS = 0x0200, NUMBER = 0x0203,
                               LABEL = 0x0204, BOOLERR = 0x0205, FORMULA = 0x0206,
                               STRING = 0x0207, ROW = 0x0208, BOF3 = 0x0209, ARRAY = 0x0221,
                               TABLE = 0x0236, XF3 = 0x0243, RK = 0x027E, FORMULA4 = 0x0406,
                               BOF4 = 0x0409, XF4 = 0x0443, SHRFMLA_OLD = 0x04BC,
                               FORMAT = 0x041E, BOF = 0x0809;

inline constexpr bool IsBOF(std::uint16_t number)
{
    return number == BOF2 || number == BOF3 || number == BOF4 || number == BOF;
}

} // namespace Rec
