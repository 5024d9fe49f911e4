// The cell value's accessors.
#include "cell_value.h"

#include "sheets_error.h"

namespace {

[[noreturn]] void wrongKind(const char *wanted)
{
    throw SheetsError(std::string("Cell value is not ") + wanted);
}

} // namespace

TCellValue TCellValue::Wide(std::u16string text)
{
    return Wide(TSharedWideText(std::move(text)));
}

TCellValue TCellValue::Wide(TSharedWideText text)
{
    if (!text)
        text = TSharedWideText(std::u16string());
    return TCellValue(Storage(std::in_place_index<1>, std::move(text)));
}

TCellValue TCellValue::Ansi(std::string text)
{
    return TCellValue(Storage(std::in_place_index<2>, TSharedAnsiText(std::move(text))));
}

const std::u16string &TCellValue::wideString() const
{
    if (!isWideString())
        wrongKind("a wide string");
    return *std::get<1>(value_);
}

const std::string &TCellValue::ansiString() const
{
    if (!isAnsiString())
        wrongKind("an ANSI string");
    return *std::get<2>(value_);
}

double TCellValue::number() const
{
    if (!isDouble())
        wrongKind("a number");
    return std::get<3>(value_);
}

double TCellValue::dateDays() const
{
    if (!isDate())
        wrongKind("a date");
    return std::get<4>(value_).Days;
}

bool TCellValue::boolean() const
{
    if (!isBoolean())
        wrongKind("a boolean");
    return std::get<5>(value_);
}

std::int32_t TCellValue::integer() const
{
    if (!isInteger())
        wrongKind("an integer");
    return std::get<6>(value_);
}

const TSharedWideText &TCellValue::sharedWideString() const
{
    static const TSharedWideText none;
    return isWideString() ? std::get<1>(value_) : none;
}

bool operator==(const TCellValue &a, const TCellValue &b) { return a.value_ == b.value_; }
