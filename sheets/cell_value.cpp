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
    CellValue value;
    ::new (&value.m_wide) SharedWideText(std::move(text));
    value.m_kind = Kind::WideString;
    return value;
}

CellValue CellValue::fromAnsi(std::string text)
{
    CellValue value;
    ::new (&value.m_ansi) SharedAnsiText(std::move(text));
    value.m_kind = Kind::AnsiString;
    return value;
}

const std::u16string &CellValue::wideString() const
{
    if (!isWideString())
        wrongKind("a wide string");
    return *m_wide;
}

const std::string &CellValue::ansiString() const
{
    if (!isAnsiString())
        wrongKind("an ANSI string");
    return *m_ansi;
}

double CellValue::number() const
{
    if (!isDouble())
        wrongKind("a number");
    return m_number;
}

double CellValue::dateDays() const
{
    if (!isDate())
        wrongKind("a date");
    return m_number;
}

bool CellValue::boolean() const
{
    if (!isBoolean())
        wrongKind("a boolean");
    return m_boolean;
}

std::int32_t CellValue::integer() const
{
    if (!isInteger())
        wrongKind("an integer");
    return m_integer;
}

const SharedWideText &CellValue::sharedWideString() const
{
    static const SharedWideText none;
    return isWideString() ? m_wide : none;
}

bool operator==(const CellValue &a, const CellValue &b)
{
    if (a.m_kind != b.m_kind)
        return false;
    switch (a.m_kind) {
    case CellValue::Kind::Null:
        return true;
    case CellValue::Kind::WideString:
        return a.m_wide == b.m_wide;
    case CellValue::Kind::AnsiString:
        return a.m_ansi == b.m_ansi;
    case CellValue::Kind::Double:
    case CellValue::Kind::Date:
        return a.m_number == b.m_number;
    case CellValue::Kind::Boolean:
        return a.m_boolean == b.m_boolean;
    case CellValue::Kind::Integer:
        return a.m_integer == b.m_integer;
    }
    return false;
}
