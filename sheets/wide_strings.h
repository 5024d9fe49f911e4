// A list of wide strings, each with a 32-bit integer beside it: sheet names with
// their stream offsets, and the shared string table. Items are held as shared
// immutable texts so a cell can refer to a shared string without copying it.
#pragma once

#include "shared_text.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr const char *kWideStringsIndexError = "WideStrings index out of bounds";

class TWideStrings {
public:
    virtual ~TWideStrings() = default;

    virtual std::int32_t GetObject(std::int32_t index) const;
    virtual void PutObject(std::int32_t index, std::int32_t n);
    virtual void PutStringObject(std::int32_t index, const std::u16string &s, std::int32_t n);
    virtual void Delete(std::int32_t index);
    virtual std::int32_t AddObject(const std::u16string &s, std::int32_t n);

    std::int32_t Add(const std::u16string &s) { return AddObject(s, 0); }
    std::int32_t Add(TSharedWideText s);
    // Empty when index is outside the list.
    std::u16string Get(std::int32_t index) const;
    // The shared text; one that refers to no text when index is outside the list.
    TSharedWideText GetShared(std::int32_t index) const;
    // index == Count appends; any other index outside the list fails.
    void Put(std::int32_t index, const std::u16string &s);
    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    void Clear();

private:
    struct Item {
        TSharedWideText Text;
        std::int32_t Object = 0;
    };
    bool inside(std::int32_t index) const { return index >= 0 && index < Count(); }
    std::vector<Item> items_;
};
