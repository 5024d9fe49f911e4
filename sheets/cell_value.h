// The value of one spreadsheet cell as the reader delivers it: Null, a wide or
// 8-bit string, a double, a date, a boolean or a 32-bit integer. Texts are held
// as shared immutable texts, so a shared string delivered to many cells is
// stored once and copying a value never copies its text.
#pragma once

#include "sheets/shared_text.h"

#include <cstdint>
#include <string>
#include <cstring>
#include <new>

// A date value: days since 1899-12-30, the fraction being the time of day.
struct DateValue {
    double days = 0;
    friend bool operator==(const DateValue &, const DateValue &) = default;
};

class CellValue {
public:
    enum class Kind : std::uint8_t { Null, WideString, AnsiString, Double, Date, Boolean, Integer };

    CellValue() noexcept {} // Null
    CellValue(const CellValue &other) noexcept { copyFrom(other); }
    CellValue(CellValue &&other) noexcept { moveFrom(other); }
    CellValue &operator=(const CellValue &other) noexcept
    {
        if (this != &other) {
            release();
            copyFrom(other);
        }
        return *this;
    }
    CellValue &operator=(CellValue &&other) noexcept
    {
        if (this != &other) {
            release();
            moveFrom(other);
        }
        return *this;
    }
    ~CellValue() { release(); }

    static CellValue fromWide(std::u16string text);
    static CellValue fromWide(SharedWideText text);
    // 8-bit text; the reader uses it for error texts such as "#DIV/0!" (ASCII).
    static CellValue fromAnsi(std::string text);
    static CellValue fromNumber(double value) { return CellValue(Kind::Double, value); }
    static CellValue fromDate(double days) { return CellValue(Kind::Date, days); }
    static CellValue fromBoolean(bool value)
    {
        CellValue v;
        v.m_kind = Kind::Boolean;
        v.m_boolean = value;
        return v;
    }
    static CellValue fromInteger(std::int32_t value)
    {
        CellValue v;
        v.m_kind = Kind::Integer;
        v.m_integer = value;
        return v;
    }

    Kind kind() const { return m_kind; }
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
    CellValue(Kind kind, double number) noexcept : m_number(number), m_kind(kind) {}
    bool holdsText() const { return m_kind == Kind::WideString || m_kind == Kind::AnsiString; }
    // A number, a boolean or an integer is copied as its bytes; a text counts one more reference.
    void copyFrom(const CellValue &other) noexcept
    {
        m_kind = other.m_kind;
        if (other.m_kind == Kind::WideString)
            ::new (&m_wide) SharedWideText(other.m_wide);
        else if (other.m_kind == Kind::AnsiString)
            ::new (&m_ansi) SharedAnsiText(other.m_ansi);
        else
            std::memcpy(static_cast<void *>(&m_number), &other.m_number, sizeof m_number);
    }
    void moveFrom(CellValue &other) noexcept
    {
        m_kind = other.m_kind;
        if (other.m_kind == Kind::WideString)
            ::new (&m_wide) SharedWideText(std::move(other.m_wide));
        else if (other.m_kind == Kind::AnsiString)
            ::new (&m_ansi) SharedAnsiText(std::move(other.m_ansi));
        else
            std::memcpy(static_cast<void *>(&m_number), &other.m_number, sizeof m_number);
    }
    void release() noexcept
    {
        if (m_kind == Kind::WideString)
            m_wide.~SharedWideText();
        else if (m_kind == Kind::AnsiString)
            m_ansi.~SharedAnsiText();
        m_kind = Kind::Null;
    }

    // Eight bytes of value and the kind, then 7 bytes of padding: a class with constructors of its
    // own lets a stored cell (value, alignment, type, format) reuse them, keeping it at 16 bytes
    // instead of 24 (see SheetCell). Its copies are a branch and eight bytes, not a call through a
    // variant's table, for the millions of number cells of a large workbook.
    union {
        double m_number = 0;
        bool m_boolean;
        std::int32_t m_integer;
        SharedWideText m_wide;
        SharedAnsiText m_ansi;
    };
    Kind m_kind = Kind::Null;
};
