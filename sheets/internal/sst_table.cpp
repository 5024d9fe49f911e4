#include "sheets/internal/sst_table.h"

#include <algorithm>

namespace biff8 {

namespace {

constexpr std::uint8_t HighBytes = 0x01;
constexpr std::uint8_t HasPhonetic = 0x04;
constexpr std::uint8_t HasRuns = 0x08;

// Reads across the SST's records as one sequence; only the characters of a string care where
// a record starts, because each record they continue in begins with a fresh option byte.
class PieceReader {
public:
    explicit PieceReader(std::span<const std::span<const std::uint8_t>> pieces) : m_pieces(pieces) {}

    bool atEnd()
    {
        skipEmpty();
        return m_piece >= m_pieces.size();
    }
    bool u8(std::uint8_t &v)
    {
        if (atEnd())
            return false;
        v = m_pieces[m_piece][m_pos++];
        return true;
    }
    bool u16(std::uint16_t &v)
    {
        std::uint8_t a = 0, b = 0;
        if (!u8(a) || !u8(b))
            return false;
        v = std::uint16_t(a | (b << 8));
        return true;
    }
    bool u32(std::uint32_t &v)
    {
        std::uint16_t a = 0, b = 0;
        if (!u16(a) || !u16(b))
            return false;
        v = a | (std::uint32_t(b) << 16);
        return true;
    }
    bool bytes(std::size_t n, std::vector<std::uint8_t> &out)
    {
        while (n > 0) {
            if (atEnd())
                return false;
            const auto piece = m_pieces[m_piece];
            const std::size_t take = std::min(n, piece.size() - m_pos);
            out.insert(out.end(), piece.begin() + std::ptrdiff_t(m_pos), piece.begin() + std::ptrdiff_t(m_pos + take));
            m_pos += take;
            n -= take;
        }
        return true;
    }
    // count characters appended to out, switching to the option byte that starts each further
    // record.
    bool chars(std::size_t count, bool &compressed, std::u16string &out)
    {
        const std::size_t end = out.size() + count;
        bool allCompressed = compressed;
        while (out.size() < end) {
            if (m_piece >= m_pieces.size())
                return false;
            if (m_pos >= m_pieces[m_piece].size()) {
                ++m_piece;
                m_pos = 0;
                std::uint8_t flags = 0;
                if (!u8(flags))
                    return false;
                compressed = (flags & HighBytes) == 0;
                allCompressed = allCompressed && compressed;
                continue;
            }
            const auto piece = m_pieces[m_piece];
            const std::size_t width = compressed ? 1 : 2;
            const std::size_t n = std::min(end - out.size(), (piece.size() - m_pos) / width);
            if (n == 0)
                return false; // half a character before the record ends
            const std::uint8_t *p = piece.data() + m_pos;
            if (compressed)
                out.append(p, p + n);
            else
                for (std::size_t k = 0; k < n; ++k)
                    out.push_back(char16_t(p[2 * k] | (p[2 * k + 1] << 8)));
            m_pos += n * width;
        }
        compressed = allCompressed;
        return true;
    }

private:
    void skipEmpty()
    {
        while (m_piece < m_pieces.size() && m_pos >= m_pieces[m_piece].size()) {
            ++m_piece;
            m_pos = 0;
        }
    }

    std::span<const std::span<const std::uint8_t>> m_pieces;
    std::size_t m_piece = 0;
    std::size_t m_pos = 0;
};

bool fitsOneByte(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c <= 0xFF; });
}

} // namespace

std::u16string continuedText(std::span<const std::span<const std::uint8_t>> pieces)
{
    PieceReader in(pieces);
    std::uint16_t length = 0;
    std::uint8_t flags = 0;
    std::u16string text;
    if (in.u16(length) && in.u8(flags)) {
        bool compressed = (flags & HighBytes) == 0;
        in.chars(length, compressed, text);
    }
    return text;
}

SstTable SstTable::parse(std::span<const std::span<const std::uint8_t>> pieces)
{
    SstTable table;
    if (pieces.empty() || pieces.front().size() < 8)
        return table;
    const std::span<const std::uint8_t> first = pieces.front();
    const std::uint32_t unique = first[4] | (first[5] << 8) | (first[6] << 16) | (std::uint32_t(first[7]) << 24);
    std::vector<std::span<const std::uint8_t>> rest(pieces.begin(), pieces.end());
    rest.front() = first.subspan(8);
    std::size_t total = 0;
    for (const auto &piece : rest)
        total += piece.size();
    // No string has fewer bytes than characters, so the pool never outgrows the data and the
    // views into it stay put; it is made large enough to live on the heap, where moving the
    // table leaves it in place.
    table.m_chars.reserve(std::max<std::size_t>(total, 64));
    table.m_strings.reserve(std::min<std::size_t>(unique, total / 3 + 1));

    struct Extra {
        std::size_t runs = 0, runsSize = 0, phonetic = 0, phoneticSize = 0;
    };
    std::vector<std::pair<std::size_t, Extra>> extras; // strings with runs or phonetic data
    std::vector<std::uint8_t> bytes;
    PieceReader in(rest);
    // The count is the file's word; the data decides how many strings there really are.
    while (table.m_strings.size() < unique && !in.atEnd()) {
        std::uint16_t length = 0;
        std::uint8_t flags = 0;
        std::uint16_t runCount = 0;
        std::uint32_t phoneticSize = 0;
        if (!in.u16(length) || !in.u8(flags))
            break;
        if ((flags & HasRuns) && !in.u16(runCount))
            break;
        if ((flags & HasPhonetic) && !in.u32(phoneticSize))
            break;
        bool compressed = (flags & HighBytes) == 0;
        const std::size_t at = table.m_chars.size();
        const std::size_t room = table.m_chars.capacity() - at;
        bool whole = length <= room && in.chars(length, compressed, table.m_chars);
        SstString s;
        s.chars = std::u16string_view(table.m_chars.data() + at, table.m_chars.size() - at);
        s.compressed = compressed && fitsOneByte(s.chars);
        if (runCount || phoneticSize) {
            Extra extra;
            extra.runs = table.m_extras.size();
            bytes.clear();
            whole = whole && in.bytes(std::size_t(runCount) * 4, bytes);
            extra.runsSize = bytes.size() / 4 * 4;
            table.m_extras.insert(table.m_extras.end(), bytes.begin(), bytes.begin() + std::ptrdiff_t(extra.runsSize));
            extra.phonetic = table.m_extras.size();
            bytes.clear();
            whole = whole && in.bytes(phoneticSize, bytes);
            extra.phoneticSize = bytes.size();
            table.m_extras.insert(table.m_extras.end(), bytes.begin(), bytes.end());
            extras.emplace_back(table.m_strings.size(), extra);
        }
        table.m_strings.push_back(s);
        if (s.runs.empty() && s.phonetic.empty() && !(runCount || phoneticSize))
            table.addPlain(std::uint32_t(table.m_strings.size() - 1));
        if (!whole)
            break;
    }
    // The extra bytes are in place now that their block no longer grows.
    const std::span<const std::uint8_t> block(table.m_extras);
    for (const auto &[index, extra] : extras) {
        table.m_strings[index].runs = block.subspan(extra.runs, extra.runsSize);
        table.m_strings[index].phonetic = block.subspan(extra.phonetic, extra.phoneticSize);
    }
    return table;
}

std::uint32_t *SstTable::slotOf(std::u16string_view text)
{
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t i = std::hash<std::u16string_view>()(text) & mask;; i = (i + 1) & mask) {
        std::uint32_t &slot = m_slots[i];
        if (slot == 0 || m_strings[slot - 1].chars == text)
            return &slot;
    }
}

void SstTable::addPlain(std::uint32_t index)
{
    if (2 * (m_plainCount + 1) > m_slots.size()) {
        std::vector<std::uint32_t> old(std::max<std::size_t>(64, 4 * m_slots.size()), 0);
        old.swap(m_slots);
        for (const std::uint32_t slot : old)
            if (slot != 0)
                *slotOf(m_strings[slot - 1].chars) = slot;
    }
    std::uint32_t *slot = slotOf(m_strings[index].chars);
    if (*slot == 0) { // of two equal strings the first is found
        *slot = index + 1;
        ++m_plainCount;
    }
}

std::uint32_t SstTable::indexOf(std::u16string_view text)
{
    text = text.substr(0, MaxCellTextLength);
    if (!m_slots.empty())
        if (const std::uint32_t slot = *slotOf(text))
            return slot - 1;
    const std::u16string_view kept = m_added.emplace_back(text);
    const auto index = std::uint32_t(m_strings.size());
    m_strings.push_back(SstString{kept, fitsCompressed(kept), {}, {}});
    addPlain(index);
    return index;
}

void SstTable::write(RecordStream &out, std::uint32_t references) const
{
    const std::size_t bucketSize = extSstBucketSize(m_strings.size());
    std::vector<SstBucket> buckets;
    auto room = [&] { return MaxRecordData - out.dataSize(); };
    auto nextRecord = [&] {
        out.end();
        out.begin(BiffRecord::Continue);
    };

    out.begin(BiffRecord::Sst);
    out.u32(references);
    out.u32(std::uint32_t(m_strings.size()));
    for (std::size_t i = 0; i < m_strings.size(); ++i) {
        const SstString &s = m_strings[i];
        const std::size_t charSize = s.compressed ? 1 : 2;
        const std::size_t header = 3 + (s.runs.empty() ? 0 : 2) + (s.phonetic.empty() ? 0 : 4);
        // The header and the first character stay together in one record.
        if (room() < header + charSize)
            nextRecord();
        if (i % bucketSize == 0)
            buckets.push_back({std::uint32_t(out.position()), std::uint16_t(out.position() - out.recordStart())});
        out.u16(std::uint16_t(s.chars.size()));
        out.u8(std::uint8_t((s.compressed ? 0 : HighBytes) | (s.runs.empty() ? 0 : HasRuns)
                            | (s.phonetic.empty() ? 0 : HasPhonetic)));
        if (!s.runs.empty())
            out.u16(std::uint16_t(s.runs.size() / 4));
        if (!s.phonetic.empty())
            out.u32(std::uint32_t(s.phonetic.size()));
        std::size_t done = 0;
        while (done < s.chars.size()) {
            if (room() < charSize) {
                nextRecord();
                out.u8(s.compressed ? 0 : HighBytes);
            }
            const std::size_t n = std::min(room() / charSize, s.chars.size() - done);
            out.chars(std::u16string_view(s.chars).substr(done, n), s.compressed);
            done += n;
        }
        // Runs go whole into a record; phonetic data is opaque bytes and may split anywhere.
        for (std::size_t r = 0; r < s.runs.size(); r += 4) {
            if (room() < 4)
                nextRecord();
            for (std::size_t b = 0; b < 4; ++b)
                out.u8(s.runs[r + b]);
        }
        for (std::size_t b = 0; b < s.phonetic.size(); ++b) {
            if (room() == 0)
                nextRecord();
            out.u8(s.phonetic[b]);
        }
    }
    out.end();
    writeExtSst(out, bucketSize, buckets);
}

} // namespace biff8
