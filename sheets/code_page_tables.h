// The byte-to-character tables behind code_pages.h.
#pragma once

#include <cstddef>
#include <cstdint>

namespace CodePageTables {

struct Table {
    std::uint16_t CodePage;
    const char16_t *Upper;  // characters of bytes 0x80..0xFF
};

extern const Table kTables[];
extern const std::size_t kTableCount;

} // namespace CodePageTables
