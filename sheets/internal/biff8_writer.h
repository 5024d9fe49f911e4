// The records of an Excel 97-2003 workbook stream (BIFF8, [MS-XLS]) as the writer puts them
// down: a growing stream of records, and one function per record kind that the saved
// workbooks need. Texts are written as one byte a character when every character is ASCII,
// otherwise as 16-bit characters.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/internal/biff_record_numbers.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace biff8 {

// The most data a BIFF8 record may carry; longer contents go on in CONTINUE records.
inline constexpr std::size_t MaxRecordData = 8224;
// The most characters Excel keeps in one cell.
inline constexpr std::size_t MaxCellTextLength = 32767;

// Records appended one after another. A record is opened, filled and closed; closing writes
// its length and refuses data beyond MaxRecordData.
class RecordStream {
public:
    void begin(std::uint16_t id);
    void end();
    // Data bytes of the open record so far.
    std::size_t dataSize() const { return m_bytes.size() - m_recordStart - 4; }
    // Offset in the stream of the next byte written.
    std::size_t position() const { return m_bytes.size(); }
    // Offset in the stream of the open record's header.
    std::size_t recordStart() const { return m_recordStart; }

    void u8(std::uint8_t v) { m_bytes.push_back(v); }
    void u16(std::uint16_t v);
    void u32(std::uint32_t v);
    void f64(double v);
    void zeros(std::size_t n) { m_bytes.insert(m_bytes.end(), n, 0); }
    // n characters of text, one byte each when compressed, else two.
    void chars(std::u16string_view text, bool compressed);

    // Bytes as they stand, e.g. whole records copied from another stream.
    void raw(std::span<const std::uint8_t> bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }

    void patchU16(std::size_t offset, std::uint16_t v);
    void patchU32(std::size_t offset, std::uint32_t v);
    const std::uint8_t *data() const { return m_bytes.data(); }
    void reserve(std::size_t n) { m_bytes.reserve(n); }
    std::vector<std::uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
    std::size_t m_recordStart = 0;
    bool m_open = false;
};

// True when every character fits one byte in the way every reader agrees on (ASCII).
bool fitsCompressed(std::u16string_view text);

enum class SubstreamKind : std::uint16_t { Globals = 0x0005, Worksheet = 0x0010 };

void writeBof(RecordStream &out, SubstreamKind kind);
void writeEof(RecordStream &out);
// CODEPAGE 1200: every text of the file is Unicode.
void writeCodepage(RecordStream &out);
void writeWindow1(RecordStream &out);
// DATEMODE 0: dates count from 1900.
void writeDateMode(RecordStream &out);

struct FontSpec {
    std::u16string_view name = u"Arial";
    std::uint16_t heightTwips = 200;
    bool bold = false;
    std::uint8_t charset = 204; // Cyrillic
};
void writeFont(RecordStream &out, const FontSpec &font);

// FORMAT: a number format's text under its index.
void writeFormat(RecordStream &out, std::uint16_t index, std::u16string_view text);

struct XfSpec {
    bool style = false;       // a cell style XF (the parent of cell XFs) or a cell XF
    std::uint16_t font = 0;   // font index; 4 does not exist, the fifth FONT record is 5
    std::uint16_t format = 0; // number format; 0 is General
    bool wrap = false;
    std::uint8_t usedAttributes = 0; // the six "attributes used" flags, bit 0 = number format
};
void writeXf(RecordStream &out, const XfSpec &xf);
// STYLE of the built-in "Normal" style on XF 0.
void writeNormalStyle(RecordStream &out);

// BOUNDSHEET of a visible worksheet; returns the stream offset of its BOF position field,
// which the caller patches once the sheet's BOF is written.
std::size_t writeBoundSheet(RecordStream &out, std::u16string_view name);

// Where EXTSST finds one bucket of strings: the stream offset of its first string and that
// string's offset from the header of the SST or CONTINUE record holding it.
struct SstBucket {
    std::uint32_t streamOffset = 0;
    std::uint16_t recordOffset = 0;
};
// SST with as many CONTINUE records as its strings need. A string's header (length and option
// byte) and its first character stay in one record; its further characters may continue in
// the next record, which then starts with a fresh option byte. 16-bit characters never split.
// Returns the first string of every bucketSize strings.
std::vector<SstBucket> writeSst(RecordStream &out, std::span<const std::u16string_view> strings,
                                std::uint32_t references, std::size_t bucketSize);
// The bucket size Excel uses: at least 8 strings, at most 128 buckets.
std::size_t extSstBucketSize(std::size_t stringCount);
void writeExtSst(RecordStream &out, std::size_t bucketSize, std::span<const SstBucket> buckets);

// COLINFO: width in 1/256 of the width of a character, for columns first to last.
void writeColInfo(RecordStream &out, std::uint16_t first, std::uint16_t last, std::uint16_t width, std::uint16_t xf);
// DIMENSIONS: first used row and one past the last, first used column and one past the last.
void writeDimensions(RecordStream &out, std::uint32_t firstRow, std::uint32_t rowEnd, std::uint16_t firstCol,
                     std::uint16_t colEnd);
void writeLabelSst(RecordStream &out, std::uint16_t row, std::uint16_t col, std::uint16_t xf,
                   std::uint32_t stringIndex);
void writeNumber(RecordStream &out, std::uint16_t row, std::uint16_t col, std::uint16_t xf, double value);
void writeBoolean(RecordStream &out, std::uint16_t row, std::uint16_t col, std::uint16_t xf, bool value);
void writeError(RecordStream &out, std::uint16_t row, std::uint16_t col, std::uint16_t xf, std::uint8_t code);
// WINDOW2 of a worksheet; the selected one is the sheet shown when the workbook opens.
void writeWindow2(RecordStream &out, bool selected);

} // namespace biff8
