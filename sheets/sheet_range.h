// The import range of a reader: values beyond LastRow or LastCol are not stored.
#pragma once

#include <cstdint>
#include <limits>

struct TSheetRange {
    std::int32_t FirstRow = 1;
    std::int32_t LastRow = std::numeric_limits<std::int32_t>::max();
    std::int32_t FirstCol = 1;
    std::int32_t LastCol = std::numeric_limits<std::int32_t>::max();

    void Assign(const TSheetRange &other) { *this = other; }
};
