// The shared string table of a BIFF8 workbook (SST with its CONTINUE records, and EXTSST) as
// a rewrite keeps it: every string of the source with its formatting runs and phonetic data
// in its place, so the LABELSST cells that point at it stay valid, and new strings after them.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/internal/biff8_writer.h"

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace biff8 {

struct SstString {
    std::u16string_view chars;
    bool compressed = false;            // one byte a character where every character allows it
    std::span<const std::uint8_t> runs; // formatting runs, 4 bytes each
    std::span<const std::uint8_t> phonetic;
};

// The text of a record whose characters may go on in CONTINUE records (STRING): 16-bit length,
// option byte, characters; each further piece starts with its own option byte.
std::u16string continuedText(std::span<const std::span<const std::uint8_t>> pieces);

class SstTable {
public:
    // The strings of the SST record data and the data of its CONTINUE records, as far as they
    // hold whole strings; a string cut short by the end of the data is kept as far as it goes.
    static SstTable parse(std::span<const std::span<const std::uint8_t>> pieces);

    SstTable() = default;
    SstTable(SstTable &&) = default;
    SstTable &operator=(SstTable &&) = default;

    std::size_t size() const { return m_strings.size(); }
    const SstString &at(std::size_t index) const { return m_strings.at(index); }

    // The index of a plain string (no runs, no phonetic data) with these characters, added at
    // the end when there is none.
    std::uint32_t indexOf(std::u16string_view text);

    // SST and CONTINUE records holding every string, then EXTSST. references is the SST's count
    // of the cells pointing at strings.
    void write(RecordStream &out, std::uint32_t references) const;

private:
    // A large table holds hundreds of thousands of strings: their characters and bytes live in
    // a few blocks the strings point into, not in an allocation each. Blocks are never moved:
    // the parse sizes its own, and each added string gets a block of its own in a deque.
    std::vector<SstString> m_strings;
    std::u16string m_chars;
    std::vector<std::uint8_t> m_extras;
    std::deque<std::u16string> m_added;
    // The plain strings by their characters: an open-addressing table of string index + 1 (0 is
    // a free slot), so indexing a large table allocates nothing per string.
    std::vector<std::uint32_t> m_slots;
    std::size_t m_plainCount = 0;

    std::uint32_t *slotOf(std::u16string_view text);
    void addPlain(std::uint32_t index);
};

} // namespace biff8
