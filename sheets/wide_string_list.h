// A list of wide strings, each with a 32-bit integer beside it: sheet names with
// their stream offsets, and the shared string table. Items are held as shared
// immutable texts so a cell can refer to a shared string without copying it.
#pragma once

#include "sheets/shared_text.h"
#include "sheets/sheets_error.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char *WideStringListIndexError =
    SHEETS_MESSAGE("SheetsError", "WideStrings index out of bounds");

class WideStringList {
public:
    virtual ~WideStringList() = default;

    virtual std::int32_t getObject(std::int32_t index) const;
    virtual void putObject(std::int32_t index, std::int32_t n);
    virtual void putStringObject(std::int32_t index, const std::u16string &s, std::int32_t n);
    virtual void remove(std::int32_t index);
    virtual std::int32_t addObject(const std::u16string &s, std::int32_t n);

    std::int32_t add(const std::u16string &s) { return addObject(s, 0); }
    std::int32_t add(SharedWideText s);
    // Empty when index is outside the list.
    std::u16string get(std::int32_t index) const;
    // The shared text; one that refers to no text when index is outside the list.
    SharedWideText getShared(std::int32_t index) const;
    // The shared text at an index inside the list, without a copy.
    const SharedWideText &sharedAt(std::int32_t index) const { return m_texts[std::size_t(index)]; }
    // index == count appends; any other index outside the list fails.
    void put(std::int32_t index, const std::u16string &s);
    std::int32_t count() const { return static_cast<std::int32_t>(m_texts.size()); }
    void clear();

private:
    bool inside(std::int32_t index) const { return index >= 0 && index < count(); }
    // The integers apart from the texts, and only once one is not 0: the shared string table,
    // hundreds of thousands of items long, has none, and its items then cost one pointer each.
    std::vector<SharedWideText> m_texts;
    std::vector<std::int32_t> m_objects;
};
