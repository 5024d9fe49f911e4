// A worksheet formula's text with its references following the rows that moved in a rewrite,
// so that a formula beside an employee still reads that employee's cells.
#pragma once

#include "sheets/internal/private.h"

#include <cstdint>
#include <map>
#include <string>

namespace xlsx {

// The formula with each reference to a single cell of a moved row pointing at the row it went
// to (moved: source row to target row, both from 0). Relative and absolute references alike
// follow (the row itself moved); ranges do not (a range over the employees still covers them),
// nor references into other sheets or workbooks, nor anything inside a text literal.
std::string followingRows(const std::string &formula, const std::map<std::int64_t, std::int64_t> &moved);

} // namespace xlsx
