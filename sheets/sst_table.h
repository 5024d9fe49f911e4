// The shared string table of a BIFF8 workbook (SST with its CONTINUE records, and EXTSST) as
// a rewrite keeps it: every string of the source with its formatting runs and phonetic data
// in its place, so the LABELSST cells that point at it stay valid, and new strings after them.
#pragma once

#include "biff8_writer.h"

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace biff8 {

struct SstString {
    std::u16string chars;
    bool compressed = false;          // one byte a character where every character allows it
    std::vector<std::uint8_t> runs;   // formatting runs, 4 bytes each
    std::vector<std::uint8_t> phonetic;
};

// The text of a record whose characters may go on in CONTINUE records (STRING): 16-bit length,
// option byte, characters; each further piece starts with its own option byte.
std::u16string continuedText(std::span<const std::span<const std::uint8_t>> pieces);

class SstTable {
public:
    // The strings of the SST record data and the data of its CONTINUE records, as far as they
    // hold whole strings; a string cut short by the end of the data is kept as far as it goes.
    static SstTable parse(std::span<const std::span<const std::uint8_t>> pieces);

    std::size_t size() const { return m_strings.size(); }
    const SstString &at(std::size_t index) const { return m_strings.at(index); }

    // The index of a plain string (no runs, no phonetic data) with these characters, added at
    // the end when there is none.
    std::uint32_t indexOf(std::u16string_view text);

    // SST and CONTINUE records holding every string, then EXTSST. references is the SST's count
    // of the cells pointing at strings.
    void write(RecordStream &out, std::uint32_t references) const;

private:
    std::vector<SstString> m_strings;
    std::unordered_map<std::u16string, std::uint32_t> m_plain;
};

}
