// The workbook stream a rewrite starts from, as a list of its records, and the few things every
// step of the rewrite asks of a record: its number, its data, whether it is a cell.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/internal/biff_record_numbers.h"

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace biff8 {

inline std::uint16_t rd16(const std::uint8_t *p)
{
    return std::uint16_t(p[0] | (p[1] << 8));
}
inline std::uint32_t rd32(const std::uint8_t *p)
{
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

// The records that hold one cell, or a run of them (MULRK, MULBLANK).
inline bool isCellRecord(std::uint16_t number)
{
    using namespace BiffRecord;
    switch (number) {
    case Blank:
    case Number:
    case Label:
    case BoolErr:
    case Formula8:
    case Rk:
    case MulRk:
    case MulBlank:
    case LabelSst:
    case RString:
        return true;
    default:
        return false;
    }
}

// Records that belong to the cell before them: a formula's string result and the shared
// formula, array or table whose first cell it is, and what continues any of them.
inline bool isCellAttachment(std::uint16_t number)
{
    using namespace BiffRecord;
    return number == String || number == ShrFmla8 || number == Array || number == Table || number == Continue;
}

struct Record {
    std::uint16_t id = 0;
    std::uint16_t length = 0;
    std::size_t offset = 0; // of the header
};

// The stream's records in order. The stream stays the caller's: the records point into it.
class SourceRecords {
public:
    // A record cut short ends what can be read.
    explicit SourceRecords(std::span<const std::uint8_t> stream);

    std::size_t size() const { return m_records.size(); }
    const Record &operator[](std::size_t i) const { return m_records[i]; }
    const std::uint8_t *data(std::size_t i) const { return m_stream.data() + m_records[i].offset + 4; }
    // The record with its header, as it is copied into the new stream.
    std::span<const std::uint8_t> whole(std::size_t i) const
    {
        return m_stream.subspan(m_records[i].offset, 4 + std::size_t(m_records[i].length));
    }
    // The record whose header stands at offset, for the offsets BOUNDSHEET records hold.
    std::optional<std::size_t> at(std::size_t offset) const;

private:
    std::span<const std::uint8_t> m_stream;
    std::vector<Record> m_records;
};

// One record's bytes, header included, for a cell written anew.
class RecordBytes {
public:
    explicit RecordBytes(std::uint16_t recordId)
    {
        u16(recordId);
        u16(0);
    }
    RecordBytes &u8(std::uint8_t v)
    {
        m_bytes.push_back(v);
        return *this;
    }
    RecordBytes &u16(std::uint16_t v)
    {
        u8(std::uint8_t(v));
        return u8(std::uint8_t(v >> 8));
    }
    RecordBytes &u32(std::uint32_t v)
    {
        u16(std::uint16_t(v));
        return u16(std::uint16_t(v >> 16));
    }
    RecordBytes &f64(double v)
    {
        const auto bits = std::bit_cast<std::uint64_t>(v);
        u32(std::uint32_t(bits));
        return u32(std::uint32_t(bits >> 32));
    }
    RecordBytes &raw(const std::uint8_t *p, std::size_t n)
    {
        m_bytes.insert(m_bytes.end(), p, p + n);
        return *this;
    }
    std::vector<std::uint8_t> take()
    {
        const std::size_t length = m_bytes.size() - 4;
        m_bytes[2] = std::uint8_t(length);
        m_bytes[3] = std::uint8_t(length >> 8);
        return std::move(m_bytes);
    }

private:
    std::vector<std::uint8_t> m_bytes;
};

} // namespace biff8
