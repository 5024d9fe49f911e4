// Small decoders shared by the BIFF record handlers: cell addresses, texts, RK
// numbers, error codes and horizontal alignments.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/internal/byte_cursor.h"
#include "sheets/cell_store.h"

#include <cstdint>
#include <string>

// The row, column and 16-bit XF index at the start of a cell record.
struct CellAddress {
    std::int32_t row, column, xf;
};
inline CellAddress readCellAddress(ByteCursor &cursor)
{
    const std::int32_t row = cursor.u16();
    const std::int32_t column = cursor.u16();
    const std::int32_t xf = cursor.u16();
    return {row, column, xf};
}

// count characters from the cursor: 16-bit ones kept exactly when bit 0 of flags
// is set, else bytes that are their own code points (BIFF8 "compressed" text).
// A count reaching past the record is cut at its end.
std::u16string readChars(ByteCursor &cursor, std::size_t count, std::uint8_t flags);
// count bytes of 8-bit text in codePage, cut at the end of the record.
std::u16string readCodePageChars(ByteCursor &cursor, std::size_t count, std::uint16_t codePage);

// [MS-XLS] RkNumber.
double decodeRk(std::uint32_t rk);
// The text of a BIFF error code, e.g. "#DIV/0!".
std::string biffErrorText(std::uint8_t code);
// A 3-bit BIFF horizontal alignment as the store's alignment.
CellAlignment alignmentFromAttribute(std::uint8_t value);
// Each line feed not already preceded by a carriage return becomes CR LF.
bool needsLineBreakFix(const std::u16string &text);
std::u16string fixLineBreaks(const std::u16string &text);
