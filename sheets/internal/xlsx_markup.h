// Small edits of SpreadsheetML text as the rewrite of a worksheet makes them: texts and numbers
// written into it, and start tags changed in one attribute with the rest kept as written.
#pragma once

#include "sheets/internal/private.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace xlsx {

// The XML escapes of text; in an attribute, quotes and the white space a parser would
// normalise away too.
std::string escapeXml(std::string_view text, bool attribute);

// A text as SpreadsheetML writes it: control characters XML cannot hold as "_xHHHH_", and an
// underscore that would otherwise start such an escape as "_x005F_".
std::string cellText(const std::u16string &text);

// The shortest text that reads back as the same number.
std::string numberText(double value);

// "B7" for column 1 and row 6 (both from 0).
std::string cellReference(std::int32_t column, std::int64_t row);

// The start tag with one attribute's value replaced, or the attribute added after the
// element's name; everything else in the tag stays as written.
std::string withAttribute(std::string_view tag, std::string_view name, const std::string &value);

// The element's name in its start tag, prefix and all.
std::string elementName(std::string_view tag);

// A prefix in front of a row's element name ("x:row") is the sheet's, and its cells use it too.
std::string prefixOf(const std::string &qualified);

// The element of a small machine-written part (relationships, content types) that holds
// needle in one of its attributes, cut out; the text unchanged when there is none.
std::string withoutElementHolding(std::string xml, const std::string &element, const std::string &needle);

} // namespace xlsx
