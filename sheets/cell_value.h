// The value of one spreadsheet cell as the reader delivers it: Null, a wide or
// 8-bit string, a double, a date, a boolean or a 32-bit integer. Texts are held
// as shared immutable texts, so a shared string delivered to many cells is
// stored once and copying a value never copies its text.
#pragma once

#include "shared_text.h"

#include <cstdint>
#include <string>
#include <variant>

// A date value: days since 1899-12-30, the fraction being the time of day.
struct TDateValue {
    double Days = 0;
    friend bool operator==(const TDateValue &, const TDateValue &) = default;
};

class TCellValue {
public:
    enum class Kind : std::uint8_t { Null, WideString, AnsiString, Double, Date, Boolean, Integer };

    TCellValue() = default;  // Null

    static TCellValue Wide(std::u16string text);
    static TCellValue Wide(TSharedWideText text);
    // 8-bit text; the reader uses it for error texts such as "#DIV/0!" (ASCII).
    static TCellValue Ansi(std::string text);
    static TCellValue Number(double value) { return TCellValue(Storage(std::in_place_index<3>, value)); }
    static TCellValue Date(double days) { return TCellValue(Storage(std::in_place_index<4>, TDateValue{days})); }
    static TCellValue Boolean(bool value) { return TCellValue(Storage(std::in_place_index<5>, value)); }
    static TCellValue Integer(std::int32_t value) { return TCellValue(Storage(std::in_place_index<6>, value)); }

    Kind kind() const { return static_cast<Kind>(value_.index()); }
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
    const TSharedWideText &sharedWideString() const;

    friend bool operator==(const TCellValue &a, const TCellValue &b);

private:
    using Storage = std::variant<std::monostate, TSharedWideText, TSharedAnsiText, double,
                                 TDateValue, bool, std::int32_t>;
    explicit TCellValue(Storage value) : value_(std::move(value)) {}

    // The variant's index byte is followed by 7 bytes of padding; letting them
    // be reused is what keeps a stored cell (value, alignment, type, format) at 16
    // bytes instead of 24 (see TSheetCell).
    [[no_unique_address]] Storage value_;
};
