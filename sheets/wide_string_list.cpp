// WideStringList: index checks with the list's own message.
#include "sheets/wide_string_list.h"

#include "sheets/sheets_error.h"

namespace {
[[noreturn]] void indexError() { throw SheetsError(WideStringListIndexError); }
} // namespace

std::int32_t WideStringList::getObject(std::int32_t index) const
{
    return inside(index) ? m_items[std::size_t(index)].object : 0;
}

void WideStringList::putObject(std::int32_t index, std::int32_t n)
{
    if (!inside(index))
        indexError();
    m_items[std::size_t(index)].object = n;
}

void WideStringList::putStringObject(std::int32_t index, const std::u16string &s, std::int32_t n)
{
    put(index, s);
    putObject(index, n);
}

void WideStringList::remove(std::int32_t index)
{
    if (!inside(index))
        indexError();
    m_items.erase(m_items.begin() + index);
}

std::int32_t WideStringList::addObject(const std::u16string &s, std::int32_t n)
{
    m_items.push_back(Item{SharedWideText(s), n});
    return count() - 1;
}

std::int32_t WideStringList::add(SharedWideText s)
{
    if (!s)
        s = SharedWideText(std::u16string());
    m_items.push_back(Item{std::move(s), 0});
    return count() - 1;
}

std::u16string WideStringList::get(std::int32_t index) const
{
    return inside(index) ? *m_items[std::size_t(index)].text : std::u16string();
}

SharedWideText WideStringList::getShared(std::int32_t index) const
{
    return inside(index) ? m_items[std::size_t(index)].text : SharedWideText();
}

void WideStringList::put(std::int32_t index, const std::u16string &s)
{
    if (index == count()) {
        addObject(s, 0);
        return;
    }
    if (!inside(index))
        indexError();
    m_items[std::size_t(index)].text = SharedWideText(s);
}

void WideStringList::clear()
{
    while (!m_items.empty())
        m_items.pop_back();
}
