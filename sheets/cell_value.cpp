// The cell value's accessors and comparison.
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
    return Wide(std::make_shared<const std::u16string>(std::move(text)));
}

TCellValue TCellValue::Wide(std::shared_ptr<const std::u16string> text)
{
    if (!text)
        text = std::make_shared<const std::u16string>();
    return TCellValue(Storage(std::in_place_index<1>, std::move(text)));
}

TCellValue TCellValue::Ansi(std::string text)
{
    return TCellValue(Storage(std::in_place_index<2>, std::make_shared<const std::string>(std::move(text))));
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

const std::shared_ptr<const std::u16string> &TCellValue::sharedWideString() const
{
    static const std::shared_ptr<const std::u16string> none;
    return isWideString() ? std::get<1>(value_) : none;
}

bool operator==(const TCellValue &a, const TCellValue &b)
{
    if (a.kind() != b.kind())
        return false;
    switch (a.kind()) {
    case TCellValue::Kind::Null: return true;
    case TCellValue::Kind::WideString: return a.wideString() == b.wideString();
    case TCellValue::Kind::AnsiString: return a.ansiString() == b.ansiString();
    default: return a.value_ == b.value_;
    }
}
