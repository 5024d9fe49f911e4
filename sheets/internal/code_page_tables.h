// The byte-to-character tables behind code_pages.h.
#pragma once

#include "sheets/internal/private.h"

#include <cstddef>
#include <cstdint>

namespace CodePageTables {

struct Table {
    std::uint16_t codePage;
    const char16_t *upper; // characters of bytes 0x80..0xFF
};

extern const Table Tables[];
extern const std::size_t TableCount;

} // namespace CodePageTables
