// The shared string table of an Office Open XML workbook: one text per item, a rich
// text's runs joined, its phonetic guides left out.
#pragma once

#include "wide_strings.h"
#include "xlsx_package.h"

namespace xlsx {

// Appends the table's texts to strings, in order.
void readSharedStrings(const Package &package, const std::string &part, TWideStrings &strings);

} // namespace xlsx
