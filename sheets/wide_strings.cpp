// TWideStrings: index checks with the list's own message.
#include "wide_strings.h"

#include "sheets_error.h"

namespace {
[[noreturn]] void indexError() { throw SheetsError(kWideStringsIndexError); }
} // namespace

std::int32_t TWideStrings::GetObject(std::int32_t index) const
{
    return inside(index) ? items_[std::size_t(index)].Object : 0;
}

void TWideStrings::PutObject(std::int32_t index, std::int32_t n)
{
    if (!inside(index))
        indexError();
    items_[std::size_t(index)].Object = n;
}

void TWideStrings::PutStringObject(std::int32_t index, const std::u16string &s, std::int32_t n)
{
    Put(index, s);
    PutObject(index, n);
}

void TWideStrings::Delete(std::int32_t index)
{
    if (!inside(index))
        indexError();
    items_.erase(items_.begin() + index);
}

std::int32_t TWideStrings::AddObject(const std::u16string &s, std::int32_t n)
{
    items_.push_back(Item{TSharedWideText(s), n});
    return Count() - 1;
}

std::int32_t TWideStrings::Add(TSharedWideText s)
{
    if (!s)
        s = TSharedWideText(std::u16string());
    items_.push_back(Item{std::move(s), 0});
    return Count() - 1;
}

std::u16string TWideStrings::Get(std::int32_t index) const
{
    return inside(index) ? *items_[std::size_t(index)].Text : std::u16string();
}

TSharedWideText TWideStrings::GetShared(std::int32_t index) const
{
    return inside(index) ? items_[std::size_t(index)].Text : TSharedWideText();
}

void TWideStrings::Put(std::int32_t index, const std::u16string &s)
{
    if (index == Count()) {
        AddObject(s, 0);
        return;
    }
    if (!inside(index))
        indexError();
    items_[std::size_t(index)].Text = TSharedWideText(s);
}

void TWideStrings::Clear()
{
    while (!items_.empty())
        items_.pop_back();
}
