#include "sheets/internal/biff_source_records.h"

#include <algorithm>

namespace biff8 {

SourceRecords::SourceRecords(std::span<const std::uint8_t> stream) : m_stream(stream)
{
    std::size_t pos = 0;
    while (stream.size() - pos >= 4) {
        const std::uint16_t length = rd16(stream.data() + pos + 2);
        if (stream.size() - pos - 4 < length)
            break;
        m_records.push_back({rd16(stream.data() + pos), length, pos});
        pos += 4 + std::size_t(length);
    }
}

std::optional<std::size_t> SourceRecords::at(std::size_t offset) const
{
    const auto it = std::lower_bound(m_records.begin(), m_records.end(), offset,
                                     [](const Record &r, std::size_t o) { return r.offset < o; });
    if (it == m_records.end() || it->offset != offset)
        return std::nullopt;
    return std::size_t(it - m_records.begin());
}

} // namespace biff8
