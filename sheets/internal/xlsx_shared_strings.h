// The shared string table of an Office Open XML workbook: one text per item, a rich
// text's runs joined, its phonetic guides left out.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/shared_text_table.h"
#include "sheets/wide_string_list.h"
#include "sheets/internal/xlsx_package.h"

namespace xlsx {

// Appends the table's texts to strings, in order, each kept in texts.
void readSharedStrings(const Package &package, const std::string &part, WideStringList &strings,
                       SharedTextTable<char16_t> &texts);

} // namespace xlsx
