// A bounds-checked little-endian reader over a block of bytes: every binary
// structure of a workbook is decoded through it, so a short block is an
// exception and never a read past its end.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/sheets_error.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

class ByteCursor {
public:
    ByteCursor() = default;
    explicit ByteCursor(std::span<const std::uint8_t> data) : m_data(data) {}

    std::size_t position() const { return m_pos; }
    std::size_t size() const { return m_data.size(); }
    std::size_t remaining() const { return m_data.size() - m_pos; }

    void seek(std::size_t pos)
    {
        if (pos > m_data.size())
            throw SheetsError(SHEETS_MESSAGE("SheetsError", "Unexpected end of data"));
        m_pos = pos;
    }
    void skip(std::size_t n)
    {
        require(n);
        m_pos += n;
    }

    std::uint8_t u8()
    {
        require(1);
        return m_data[m_pos++];
    }
    std::uint16_t u16() { return static_cast<std::uint16_t>(little(2)); }
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(little(4)); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    std::uint64_t u64() { return little(8); }
    double f64() { return std::bit_cast<double>(u64()); }

    std::span<const std::uint8_t> bytes(std::size_t n)
    {
        require(n);
        auto out = m_data.subspan(m_pos, n);
        m_pos += n;
        return out;
    }

private:
    void require(std::size_t n) const
    {
        if (n > m_data.size() - m_pos)
            throw SheetsError(SHEETS_MESSAGE("SheetsError", "Unexpected end of data"));
    }
    std::uint64_t little(std::size_t n)
    {
        require(n);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i)
            v |= std::uint64_t(m_data[m_pos + i]) << (8 * i);
        m_pos += n;
        return v;
    }

    std::span<const std::uint8_t> m_data;
    std::size_t m_pos = 0;
};
