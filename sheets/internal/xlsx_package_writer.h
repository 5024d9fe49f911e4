// Writing zip packages of Office Open XML workbooks through libzip, in memory: a package
// with some parts replaced (the rest copied as they were, their packed bytes untouched,
// the checksums of the new ones computed), or a new package from parts.
#pragma once

#include "sheets/internal/private.h"

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace xlsx {

using PartContents = std::vector<std::pair<std::string, std::string>>; // name, content

// Throws SheetsError when the package cannot be opened or a replaced part is not in it. The
// parts named in removals are left out (a removal that is not there is no error); the additions
// come after the parts the package has, and may not be among them.
std::vector<std::uint8_t> replaceParts(std::span<const std::uint8_t> package, const PartContents &replacements,
                                       const std::vector<std::string> &removals = {},
                                       const PartContents &additions = {});

// A package of the parts in order; stored without compression when store is set.
std::vector<std::uint8_t> buildPackage(const PartContents &parts, bool store = false);

} // namespace xlsx
