// The zip container of an Office Open XML workbook, read through libzip from a byte
// source: its parts are looked up by name (case-insensitively, as the packaging
// conventions ask) and inflated into memory in chunks, under limits that keep a
// hostile archive from costing more than a real workbook could.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/byte_source.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct zip;

namespace xlsx {

// The limits, stated once: the refusal messages quote them.
inline constexpr std::uint64_t MaxPartSize = 512ull << 20;     // bytes of one inflated part
inline constexpr std::uint64_t MaxExpansion = 200;             // inflated bytes per packed byte...
inline constexpr std::uint64_t ExpansionFreeSize = 1ull << 20; // ...counted once a part passes 1 MiB
inline constexpr std::uint64_t MaxPackageParts = 100000;

// Whether the bytes start with a zip's local file header signature.
bool hasZipSignature(const ByteSource &source);

class Package {
public:
    explicit Package(std::shared_ptr<const ByteSource> source);
    ~Package();
    Package(const Package &) = delete;
    Package &operator=(const Package &) = delete;

    // Part names are given without the leading "/".
    bool has(std::string_view partName) const;
    // The part's bytes, in order, as they inflate; throws SheetsError when the part is
    // missing, damaged or over a limit. A limit is checked against what was really
    // inflated so far, never only against what the archive says of itself.
    void read(std::string_view partName, const std::function<void(std::span<const char>)> &sink) const;
    std::string readAll(std::string_view partName) const;
    // What the archive says the part inflates to (0 when it does not say or there is no such
    // part): for progress only, never for a limit.
    std::uint64_t declaredSize(std::string_view partName) const;

    // Every part's name as stored, in archive order.
    const std::vector<std::string> &names() const { return m_names; }

private:
    std::int64_t indexOf(std::string_view partName) const;

    std::shared_ptr<const ByteSource> m_source;
    zip *m_archive = nullptr;
    std::vector<std::string> m_names;
    std::unordered_map<std::string, std::int64_t> m_byFoldedName;
};

// ASCII lower case: part names compare without regard to case.
std::string foldPartName(std::string_view name);

} // namespace xlsx
