// A bounds-checked little-endian reader over a block of bytes: every binary
// structure of a workbook is decoded through it, so a short block is an
// exception and never a read past its end.
#pragma once

#include "sheets_error.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

class ByteCursor {
public:
    ByteCursor() = default;
    explicit ByteCursor(std::span<const std::uint8_t> data) : data_(data) {}

    std::size_t position() const { return pos_; }
    std::size_t size() const { return data_.size(); }
    std::size_t remaining() const { return data_.size() - pos_; }

    void seek(std::size_t pos)
    {
        if (pos > data_.size())
            throw SheetsError("Unexpected end of data");
        pos_ = pos;
    }
    void skip(std::size_t n) { require(n); pos_ += n; }

    std::uint8_t u8() { require(1); return data_[pos_++]; }
    std::uint16_t u16() { return static_cast<std::uint16_t>(little(2)); }
    std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
    std::uint32_t u32() { return static_cast<std::uint32_t>(little(4)); }
    std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
    std::uint64_t u64() { return little(8); }
    double f64() { return std::bit_cast<double>(u64()); }

    std::span<const std::uint8_t> bytes(std::size_t n)
    {
        require(n);
        auto out = data_.subspan(pos_, n);
        pos_ += n;
        return out;
    }

private:
    void require(std::size_t n) const
    {
        if (n > data_.size() - pos_)
            throw SheetsError("Unexpected end of data");
    }
    std::uint64_t little(std::size_t n)
    {
        require(n);
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < n; ++i)
            v |= std::uint64_t(data_[pos_ + i]) << (8 * i);
        pos_ += n;
        return v;
    }

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
};
