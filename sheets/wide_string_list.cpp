// WideStringList: index checks with the list's own message.
#include "sheets/wide_string_list.h"

#include "sheets/sheets_error.h"

namespace {
[[noreturn]] void indexError()
{
    throw SheetsError(WideStringListIndexError);
}
} // namespace

std::int32_t WideStringList::getObject(std::int32_t index) const
{
    return inside(index) && std::size_t(index) < m_objects.size() ? m_objects[std::size_t(index)] : 0;
}

void WideStringList::putObject(std::int32_t index, std::int32_t n)
{
    if (!inside(index))
        indexError();
    if (m_objects.size() <= std::size_t(index)) {
        if (n == 0 && m_objects.empty())
            return;
        m_objects.resize(m_texts.size());
    }
    m_objects[std::size_t(index)] = n;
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
    m_texts.erase(m_texts.begin() + index);
    if (std::size_t(index) < m_objects.size())
        m_objects.erase(m_objects.begin() + index);
}

std::int32_t WideStringList::addObject(const std::u16string &s, std::int32_t n)
{
    m_texts.push_back(SharedWideText(s));
    if (n != 0 || !m_objects.empty())
        putObject(count() - 1, n);
    return count() - 1;
}

std::int32_t WideStringList::add(SharedWideText s)
{
    if (!s)
        s = SharedWideText(std::u16string());
    m_texts.push_back(std::move(s));
    if (!m_objects.empty())
        m_objects.push_back(0);
    return count() - 1;
}

std::u16string WideStringList::get(std::int32_t index) const
{
    return inside(index) ? *m_texts[std::size_t(index)] : std::u16string();
}

SharedWideText WideStringList::getShared(std::int32_t index) const
{
    return inside(index) ? m_texts[std::size_t(index)] : SharedWideText();
}

void WideStringList::put(std::int32_t index, const std::u16string &s)
{
    if (index == count()) {
        addObject(s, 0);
        return;
    }
    if (!inside(index))
        indexError();
    m_texts[std::size_t(index)] = SharedWideText(s);
}

void WideStringList::clear()
{
    while (!m_texts.empty())
        m_texts.pop_back();
    m_objects.clear();
}
