#include "sheets/internal/biff8_writer.h"

#include "sheets/sheets_error.h"

#include <algorithm>
#include <bit>

namespace biff8 {

void RecordStream::begin(std::uint16_t id)
{
    if (m_open)
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "A BIFF record was begun inside another"));
    m_open = true;
    m_recordStart = m_bytes.size();
    u16(id);
    u16(0); // the length, known at end()
}

void RecordStream::end()
{
    const std::size_t size = dataSize();
    if (size > MaxRecordData)
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "A BIFF record of more than 8224 bytes cannot be written"));
    m_bytes[m_recordStart + 2] = std::uint8_t(size);
    m_bytes[m_recordStart + 3] = std::uint8_t(size >> 8);
    m_open = false;
}

void RecordStream::u16(std::uint16_t v)
{
    m_bytes.push_back(std::uint8_t(v));
    m_bytes.push_back(std::uint8_t(v >> 8));
}

void RecordStream::u32(std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        m_bytes.push_back(std::uint8_t(v >> (8 * i)));
}

void RecordStream::f64(double v)
{
    const auto bits = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i)
        m_bytes.push_back(std::uint8_t(bits >> (8 * i)));
}

void RecordStream::chars(std::u16string_view text, bool compressed)
{
    if (compressed) {
        for (char16_t c : text)
            m_bytes.push_back(std::uint8_t(c));
    } else {
        for (char16_t c : text)
            u16(c);
    }
}

void RecordStream::patchU16(std::size_t offset, std::uint16_t v)
{
    m_bytes.at(offset) = std::uint8_t(v);
    m_bytes.at(offset + 1) = std::uint8_t(v >> 8);
}

void RecordStream::patchU32(std::size_t offset, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        m_bytes.at(offset + i) = std::uint8_t(v >> (8 * i));
}

bool fitsCompressed(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c < 0x80; });
}

namespace {

// ShortXLUnicodeString: 8-bit length, option byte, characters (names of sheets and fonts).
void shortString(RecordStream &out, std::u16string_view text)
{
    if (text.size() > 255)
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "A name of more than 255 characters cannot be written"));
    const bool compressed = fitsCompressed(text);
    out.u8(std::uint8_t(text.size()));
    out.u8(compressed ? 0 : 1);
    out.chars(text, compressed);
}

} // namespace

void writeBof(RecordStream &out, SubstreamKind kind)
{
    out.begin(BiffRecord::Bof);
    out.u16(0x0600); // BIFF8
    out.u16(std::uint16_t(kind));
    out.u16(0x0DBB); // build
    out.u16(0x07CC); // build year
    out.u32(0);      // file history flags
    out.u32(0x0006); // lowest BIFF version that can read the file
    out.end();
}

void writeEof(RecordStream &out)
{
    out.begin(BiffRecord::Eof);
    out.end();
}

void writeCodepage(RecordStream &out)
{
    out.begin(BiffRecord::CodePage);
    out.u16(1200);
    out.end();
}

void writeWindow1(RecordStream &out)
{
    out.begin(BiffRecord::Window1);
    out.u16(0);      // left
    out.u16(0);      // top
    out.u16(0x4000); // width, in twips
    out.u16(0x2000); // height
    out.u16(0x0038); // horizontal and vertical scroll bars, sheet tabs
    out.u16(0);      // active sheet
    out.u16(0);      // first visible tab
    out.u16(1);      // selected sheets
    out.u16(600);    // tab bar width, in thousandths
    out.end();
}

void writeDateMode(RecordStream &out)
{
    out.begin(BiffRecord::DateMode);
    out.u16(0);
    out.end();
}

void writeFont(RecordStream &out, const FontSpec &font)
{
    out.begin(BiffRecord::Font);
    out.u16(font.heightTwips);
    out.u16(0);      // not italic, struck out, outlined or shadowed
    out.u16(0x7FFF); // the window text colour
    out.u16(font.bold ? 700 : 400);
    out.u16(0); // neither super- nor subscript
    out.u8(0);  // not underlined
    out.u8(0);  // font family not named
    out.u8(font.charset);
    out.u8(0);
    shortString(out, font.name);
    out.end();
}

void writeFormat(RecordStream &out, std::uint16_t index, std::u16string_view text)
{
    const bool compressed = fitsCompressed(text);
    out.begin(BiffRecord::Format);
    out.u16(index);
    out.u16(std::uint16_t(text.size()));
    out.u8(compressed ? 0 : 1);
    out.chars(text, compressed);
    out.end();
}

void writeXf(RecordStream &out, const XfSpec &xf)
{
    out.begin(BiffRecord::Xf);
    out.u16(xf.font);
    out.u16(xf.format);
    // Locked; a style has no parent (0xFFF), a cell XF inherits from the Normal style XF 0.
    out.u16(xf.style ? 0xFFF5 : 0x0001);
    out.u8(std::uint8_t(0x20 | (xf.wrap ? 0x08 : 0))); // general horizontally, bottom vertically
    out.u8(0);                                         // no rotation
    out.u8(0);                                         // no indent
    out.u8(std::uint8_t((xf.usedAttributes & 0x3F) << 2));
    out.u32(0);      // no borders
    out.u32(0);      // no border colours, no fill pattern
    out.u16(0x20C0); // pattern colours: system foreground and background
    out.end();
}

void writeNormalStyle(RecordStream &out)
{
    out.begin(BiffRecord::Style);
    out.u16(0x8000); // built-in style on XF 0
    out.u8(0);       // "Normal"
    out.u8(0xFF);
    out.end();
}

std::size_t writeBoundSheet(RecordStream &out, std::u16string_view name)
{
    out.begin(BiffRecord::BoundSheet);
    const std::size_t offsetField = out.position();
    out.u32(0);
    out.u8(0); // visible
    out.u8(0); // worksheet
    shortString(out, name);
    out.end();
    return offsetField;
}

std::vector<SstBucket> writeSst(RecordStream &out, std::span<const std::u16string_view> strings,
                                std::uint32_t references, std::size_t bucketSize)
{
    std::vector<SstBucket> buckets;
    out.begin(BiffRecord::Sst);
    out.u32(references);
    out.u32(std::uint32_t(strings.size()));
    for (std::size_t i = 0; i < strings.size(); ++i) {
        const std::u16string_view text = strings[i];
        if (text.size() > MaxCellTextLength)
            throw SheetsError(
                SHEETS_MESSAGE("SheetsError", "A text of more than 32767 characters cannot be written to a cell"));
        const bool compressed = fitsCompressed(text);
        const std::size_t charSize = compressed ? 1 : 2;
        if (out.dataSize() + 3 + charSize > MaxRecordData) {
            out.end();
            out.begin(BiffRecord::Continue);
        }
        if (bucketSize && i % bucketSize == 0)
            buckets.push_back({std::uint32_t(out.position()), std::uint16_t(out.position() - out.recordStart())});
        out.u16(std::uint16_t(text.size()));
        out.u8(compressed ? 0 : 1);
        std::size_t done = 0;
        while (done < text.size()) {
            std::size_t room = (MaxRecordData - out.dataSize()) / charSize;
            if (room == 0) {
                out.end();
                out.begin(BiffRecord::Continue);
                out.u8(compressed ? 0 : 1);
                room = (MaxRecordData - 1) / charSize;
            }
            const std::size_t n = std::min(room, text.size() - done);
            out.chars(text.substr(done, n), compressed);
            done += n;
        }
    }
    out.end();
    return buckets;
}

std::size_t extSstBucketSize(std::size_t stringCount)
{
    return std::max<std::size_t>(8, (stringCount + 127) / 128);
}

void writeExtSst(RecordStream &out, std::size_t bucketSize, std::span<const SstBucket> buckets)
{
    out.begin(BiffRecord::ExtSst);
    out.u16(std::uint16_t(bucketSize));
    for (const SstBucket &bucket : buckets) {
        out.u32(bucket.streamOffset);
        out.u16(bucket.recordOffset);
        out.u16(0);
    }
    out.end();
}

void writeColInfo(RecordStream &out, std::uint16_t first, std::uint16_t last, std::uint16_t width, std::uint16_t xf)
{
    out.begin(BiffRecord::ColInfo);
    out.u16(first);
    out.u16(last);
    out.u16(width);
    out.u16(xf);
    out.u16(0); // shown, not collapsed
    out.u16(0);
    out.end();
}

void writeDimensions(RecordStream &out, std::uint32_t firstRow, std::uint32_t rowEnd, std::uint16_t firstCol,
                     std::uint16_t colEnd)
{
    out.begin(BiffRecord::Dimensions);
    out.u32(firstRow);
    out.u32(rowEnd);
    out.u16(firstCol);
    out.u16(colEnd);
    out.u16(0);
    out.end();
}

void writeLabelSst(RecordStream &out, std::uint16_t row, std::uint16_t col, std::uint16_t xf, std::uint32_t stringIndex)
{
    out.begin(BiffRecord::LabelSst);
    out.u16(row);
    out.u16(col);
    out.u16(xf);
    out.u32(stringIndex);
    out.end();
}

void writeNumber(RecordStream &out, std::uint16_t row, std::uint16_t col, std::uint16_t xf, double value)
{
    out.begin(BiffRecord::Number);
    out.u16(row);
    out.u16(col);
    out.u16(xf);
    out.f64(value);
    out.end();
}

void writeBoolean(RecordStream &out, std::uint16_t row, std::uint16_t col, std::uint16_t xf, bool value)
{
    out.begin(BiffRecord::BoolErr);
    out.u16(row);
    out.u16(col);
    out.u16(xf);
    out.u8(value ? 1 : 0);
    out.u8(0); // a boolean, not an error
    out.end();
}

void writeError(RecordStream &out, std::uint16_t row, std::uint16_t col, std::uint16_t xf, std::uint8_t code)
{
    out.begin(BiffRecord::BoolErr);
    out.u16(row);
    out.u16(col);
    out.u16(xf);
    out.u8(code);
    out.u8(1); // an error
    out.end();
}

void writeWindow2(RecordStream &out, bool selected)
{
    out.begin(BiffRecord::Window2);
    // Grid lines, headers, zeros, outline symbols, automatic grid colour; the selected sheet
    // is also the one shown.
    out.u16(selected ? 0x06B6 : 0x00B6);
    out.u16(0);  // top row shown
    out.u16(0);  // left column shown
    out.u16(64); // grid line colour: automatic
    out.u16(0);
    out.u16(0); // page break preview zoom: default
    out.u16(0); // normal zoom: default
    out.u32(0);
    out.end();
}

} // namespace biff8
