// Test-only maker of BIFF record streams: single records with their header, the
// cell records the reader interprets, and whole BIFF5/BIFF8 workbooks whose
// BOUNDSHEET offsets point at the sheets' BOF records. For the cases no writer
// here produces: CONTINUE splits, FILEPASS, BIFF5 code pages, broken streams.
#pragma once

#include "sheets/byte_source.h"
#include "cfb_builder.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

struct BiffData {
    Bytes b;
    BiffData &u8(std::uint8_t v)
    {
        b.push_back(v);
        return *this;
    }
    BiffData &u16(std::uint16_t v)
    {
        u8(std::uint8_t(v));
        return u8(std::uint8_t(v >> 8));
    }
    BiffData &u32(std::uint32_t v)
    {
        u16(std::uint16_t(v));
        return u16(std::uint16_t(v >> 16));
    }
    BiffData &f64(double v)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &v, 8);
        u32(std::uint32_t(bits));
        return u32(std::uint32_t(bits >> 32));
    }
    BiffData &raw(const Bytes &bytes)
    {
        b.insert(b.end(), bytes.begin(), bytes.end());
        return *this;
    }
    BiffData &latin(const std::string &s)
    {
        for (char c : s)
            u8(std::uint8_t(c));
        return *this;
    }
    BiffData &utf16(const std::u16string &s)
    {
        for (char16_t c : s)
            u16(c);
        return *this;
    }
};

inline Bytes record(std::uint16_t number, const Bytes &data)
{
    BiffData r;
    r.u16(number).u16(std::uint16_t(data.size())).raw(data);
    return r.b;
}

inline Bytes operator+(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

namespace biff {

constexpr std::uint16_t Globals = 0x0005, Worksheet = 0x0010, Chart = 0x0020, Macro = 0x0040;

inline Bytes bof8(std::uint16_t type)
{
    return record(0x0809, BiffData().u16(0x0600).u16(type).u32(0).u32(0).u32(0).b);
}
inline Bytes bof5(std::uint16_t type)
{
    return record(0x0809, BiffData().u16(0x0500).u16(type).u32(0).b);
}
inline Bytes eof()
{
    return record(0x000A, {});
}

// BIFF8 texts: an option byte, then 8-bit ("compressed") or 16-bit characters.
inline BiffData &wide8(BiffData &d, const std::u16string &s)
{
    bool compressible = true;
    for (char16_t c : s)
        compressible = compressible && c < 0x100;
    d.u8(compressible ? 0 : 1);
    for (char16_t c : s)
        compressible ? d.u8(std::uint8_t(c)) : d.u16(c);
    return d;
}

inline Bytes number(std::uint16_t row, std::uint16_t col, std::uint16_t xf, double v)
{
    return record(0x0203, BiffData().u16(row).u16(col).u16(xf).f64(v).b);
}
inline Bytes rk(std::uint16_t row, std::uint16_t col, std::uint16_t xf, std::uint32_t v)
{
    return record(0x027E, BiffData().u16(row).u16(col).u16(xf).u32(v).b);
}
inline Bytes labelSst(std::uint16_t row, std::uint16_t col, std::uint16_t xf, std::uint32_t index)
{
    return record(0x00FD, BiffData().u16(row).u16(col).u16(xf).u32(index).b);
}
inline Bytes label8(std::uint16_t row, std::uint16_t col, const std::u16string &s)
{
    BiffData d;
    d.u16(row).u16(col).u16(15).u16(std::uint16_t(s.size()));
    return record(0x0204, wide8(d, s).b);
}
// A BIFF5 LABEL: 8-bit text in the workbook's code page.
inline Bytes label5(std::uint16_t row, std::uint16_t col, const Bytes &text)
{
    return record(0x0204, BiffData().u16(row).u16(col).u16(15).u16(std::uint16_t(text.size())).raw(text).b);
}
inline Bytes boolErr(std::uint16_t row, std::uint16_t col, std::uint8_t value, std::uint8_t isError)
{
    return record(0x0205, BiffData().u16(row).u16(col).u16(15).u8(value).u8(isError).b);
}
// A FORMULA with the 8 result bytes given and no parsed expression worth reading.
inline Bytes formula(std::uint16_t row, std::uint16_t col, std::uint16_t xf, const Bytes &result)
{
    return record(0x0006, BiffData().u16(row).u16(col).u16(xf).raw(result).u16(0).u32(0).u16(0).b);
}
inline Bytes formulaNumber(std::uint16_t row, std::uint16_t col, std::uint16_t xf, double v)
{
    return formula(row, col, xf, BiffData().f64(v).b);
}
// Special results: kind 0 text, 1 boolean, 2 error; value is result byte 2.
inline Bytes formulaSpecial(std::uint16_t row, std::uint16_t col, std::uint8_t kind, std::uint8_t value)
{
    return formula(row, col, 15, {kind, 0, value, 0, 0, 0, 0xFF, 0xFF});
}
inline Bytes string8(const std::u16string &s)
{
    BiffData d;
    d.u16(std::uint16_t(s.size()));
    return record(0x0207, wide8(d, s).b);
}
inline Bytes xf(std::uint16_t font, std::uint16_t format, std::uint16_t align = 0)
{
    return record(0x00E0, BiffData().u16(font).u16(format).u16(0).u16(align).u32(0).u32(0).u32(0).u16(0).b);
}
inline Bytes format8(std::uint16_t index, const std::u16string &text)
{
    BiffData d;
    d.u16(index).u16(std::uint16_t(text.size()));
    return record(0x041E, wide8(d, text).b);
}
inline Bytes dateMode(std::uint16_t v)
{
    return record(0x0022, BiffData().u16(v).b);
}
inline Bytes codePage(std::uint16_t v)
{
    return record(0x0042, BiffData().u16(v).b);
}
// An SST of the given strings in one record, each 8-bit when it can be.
inline Bytes sst(const std::vector<std::u16string> &strings)
{
    BiffData d;
    d.u32(std::uint32_t(strings.size())).u32(std::uint32_t(strings.size()));
    for (const auto &s : strings) {
        d.u16(std::uint16_t(s.size()));
        wide8(d, s);
    }
    return record(0x00FC, d.b);
}

// Twelve 8-bit XF records (0-11) and one for cells (15 in Excel's files is the
// first cell XF; tests say which index they use).
inline Bytes defaultXFs(int count = 16)
{
    Bytes out;
    for (int i = 0; i < count; ++i)
        out = out + xf(0, 0);
    return out;
}

struct Sheet {
    std::u16string name;
    Bytes body; // records between the sheet's BOF and EOF
    std::uint16_t type = Worksheet;
    bool withEof = true;
};

// A BIFF8 (or BIFF5) workbook stream: globals (the given records, then one
// BOUNDSHEET per sheet, then EOF), then each sheet's substream.
inline Bytes workbook(const Bytes &globals, const std::vector<Sheet> &sheets, bool biff5 = false)
{
    auto boundSheet = [&](std::uint32_t offset, const Sheet &s) {
        BiffData d;
        d.u32(offset).u8(0).u8(s.type == Chart ? 2 : s.type == Macro ? 1 : 0).u8(std::uint8_t(s.name.size()));
        if (biff5)
            for (char16_t c : s.name)
                d.u8(std::uint8_t(c));
        else
            wide8(d, s.name);
        return record(0x0085, d.b);
    };
    Bytes head = (biff5 ? bof5(Globals) : bof8(Globals)) + globals;
    std::size_t boundSize = 0;
    for (const auto &s : sheets)
        boundSize += boundSheet(0, s).size();
    std::uint32_t offset = std::uint32_t(head.size() + boundSize + eof().size());
    std::vector<Bytes> bodies;
    for (const auto &s : sheets) {
        head = head + boundSheet(offset, s);
        Bytes sub = (biff5 ? bof5(s.type) : bof8(s.type)) + s.body + (s.withEof ? eof() : Bytes{});
        offset += std::uint32_t(sub.size());
        bodies.push_back(sub);
    }
    head = head + eof();
    for (const auto &b : bodies)
        head = head + b;
    return head;
}

inline Bytes compound(const Bytes &stream, const std::u16string &name = u"Workbook")
{
    return buildCompoundFile({{name, stream}});
}

} // namespace biff
