// The value of one spreadsheet cell as the reader delivers it: Null, a wide or
// 8-bit string, a double, a date, a boolean or a 32-bit integer. Texts are held
// as shared immutable texts, so a shared string delivered to many cells is
// stored once and copying a value never copies its text.
#pragma once

#include "sheets/shared_text.h"

#include <cstdint>
#include <string>
#include <variant>

// A date value: days since 1899-12-30, the fraction being the time of day.
struct DateValue {
    double days = 0;
    friend bool operator==(const DateValue &, const DateValue &) = default;
};

class CellValue {
public:
    enum class Kind : std::uint8_t { Null, WideString, AnsiString, Double, Date, Boolean, Integer };

    CellValue() = default;  // Null

    static CellValue fromWide(std::u16string text);
    static CellValue fromWide(SharedWideText text);
    // 8-bit text; the reader uses it for error texts such as "#DIV/0!" (ASCII).
    static CellValue fromAnsi(std::string text);
    static CellValue fromNumber(double value) { return CellValue(Storage(std::in_place_index<3>, value)); }
    static CellValue fromDate(double days) { return CellValue(Storage(std::in_place_index<4>, DateValue{days})); }
    static CellValue fromBoolean(bool value) { return CellValue(Storage(std::in_place_index<5>, value)); }
    static CellValue fromInteger(std::int32_t value) { return CellValue(Storage(std::in_place_index<6>, value)); }

    Kind kind() const { return static_cast<Kind>(m_value.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isWideString() const { return kind() == Kind::WideString; }
    bool isAnsiString() const { return kind() == Kind::AnsiString; }
    bool isString() const { return isWideString() || isAnsiString(); }
    bool isDouble() const { return kind() == Kind::Double; }
    bool isDate() const { return kind() == Kind::Date; }
    bool isBoolean() const { return kind() == Kind::Boolean; }
    bool isInteger() const { return kind() == Kind::Integer; }

    // Each accessor throws SheetsError when the value is of another kind.
    const std::u16string &wideString() const;
    const std::string &ansiString() const;
    double number() const;
    double dateDays() const;
    bool boolean() const;
    std::int32_t integer() const;

    // The shared text of a wide string (refers to no text for other kinds).
    const SharedWideText &sharedWideString() const;

    friend bool operator==(const CellValue &a, const CellValue &b);

private:
    using Storage = std::variant<std::monostate, SharedWideText, SharedAnsiText, double,
                                 DateValue, bool, std::int32_t>;
    explicit CellValue(Storage value) : m_value(std::move(value)) {}

    // The variant's index byte is followed by 7 bytes of padding; letting them
    // be reused is what keeps a stored cell (value, alignment, type, format) at 16
    // bytes instead of 24 (see SheetCell).
    [[no_unique_address]] Storage m_value;
};
