// The cell value's accessors.
#include "sheets/cell_value.h"

#include "sheets/sheets_error.h"

namespace {

[[noreturn]] void wrongKind(const char *wanted)
{
    throw SheetsError(SHEETS_MESSAGE("SheetsError", "Cell value is not %1"), {wanted});
}

} // namespace

CellValue CellValue::fromWide(std::u16string text)
{
    return fromWide(SharedWideText(std::move(text)));
}

CellValue CellValue::fromWide(SharedWideText text)
{
    if (!text)
        text = SharedWideText(std::u16string());
    return CellValue(Storage(std::in_place_index<1>, std::move(text)));
}

CellValue CellValue::fromAnsi(std::string text)
{
    return CellValue(Storage(std::in_place_index<2>, SharedAnsiText(std::move(text))));
}

const std::u16string &CellValue::wideString() const
{
    if (!isWideString())
        wrongKind("a wide string");
    return *std::get<1>(m_value);
}

const std::string &CellValue::ansiString() const
{
    if (!isAnsiString())
        wrongKind("an ANSI string");
    return *std::get<2>(m_value);
}

double CellValue::number() const
{
    if (!isDouble())
        wrongKind("a number");
    return std::get<3>(m_value);
}

double CellValue::dateDays() const
{
    if (!isDate())
        wrongKind("a date");
    return std::get<4>(m_value).days;
}

bool CellValue::boolean() const
{
    if (!isBoolean())
        wrongKind("a boolean");
    return std::get<5>(m_value);
}

std::int32_t CellValue::integer() const
{
    if (!isInteger())
        wrongKind("an integer");
    return std::get<6>(m_value);
}

const SharedWideText &CellValue::sharedWideString() const
{
    static const SharedWideText none;
    return isWideString() ? std::get<1>(m_value) : none;
}

bool operator==(const CellValue &a, const CellValue &b) { return a.m_value == b.m_value; }
