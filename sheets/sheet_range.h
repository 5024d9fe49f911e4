// The import range of a reader: values beyond lastRow or lastCol are not stored.
#pragma once

#include <cstdint>
#include <limits>

struct SheetRange {
    std::int32_t firstRow = 1;
    std::int32_t lastRow = std::numeric_limits<std::int32_t>::max();
    std::int32_t firstCol = 1;
    std::int32_t lastCol = std::numeric_limits<std::int32_t>::max();

    void assign(const SheetRange &other) { *this = other; }
};
