// Printing a cell store line by line.
#include "sheets/cell_dump.h"

#include "sheets/code_pages.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

namespace {

// A large workbook prints tens of millions of bytes: the lines are built in one buffer by
// hand and handed to the stream in large blocks, never a character or a small string at a time.
// Writers into a buffer that has room: each returns where its text ends.
char *writeLiteral(char *out, std::string_view text)
{
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char *writeInteger(char *out, std::int64_t value)
{
    if (value >= 0 && value < 10) {
        *out = char('0' + value);
        return out + 1;
    }
    return std::to_chars(out, out + 24, value).ptr;
}

char *writeNumber(char *out, double value)
{
    // The shortest form that reads back to the same double, as std::to_chars gives it, found
    // without its search for the numbers a schedule is made of. A whole number of fewer than
    // six digits prints as the integer it is (the shortest form of 100000 is 1e+05); the sign of
    // -0 stays.
    if (value > -100000 && value < 100000 && value != 0) {
        if (value == double(std::int32_t(value)))
            return writeInteger(out, std::int32_t(value));
        // A number of one to three decimals (a date at noon, an amount in kopecks): its digits
        // with the point set in, when they read back to it. Below 100000 a double's neighbours
        // lie far closer than a thousandth, so no other digits of that length read back to it,
        // and the plain form is never longer than the one with an exponent down to 0.001.
        const double magnitude = value < 0 ? -value : value;
        // A number with more decimals than three is told at once by its thousandths, which are
        // then far from whole; most measured values are such.
        const double thousandths = magnitude * 1000;
        const double off = thousandths - double(std::int64_t(thousandths + 0.5));
        if (magnitude >= 0.001 && off < 1e-6 && off > -1e-6) {
            double scale = 1;
            for (int decimals = 1; decimals <= 3; ++decimals) {
                scale *= 10;
                const double scaled = magnitude * scale;
                const auto digits = std::int64_t(scaled + 0.5);
                if (double(digits) / scale != magnitude)
                    continue;
                if (value < 0)
                    *out++ = '-';
                char text[24];
                char *end = std::to_chars(text, text + sizeof text, digits).ptr;
                const std::ptrdiff_t length = end - text;
                if (length <= decimals) {
                    *out++ = '0';
                    *out++ = '.';
                    for (std::ptrdiff_t zero = length; zero < decimals; ++zero)
                        *out++ = '0';
                    return writeLiteral(out, std::string_view(text, std::size_t(length)));
                }
                out = writeLiteral(out, std::string_view(text, std::size_t(length - decimals)));
                *out++ = '.';
                return writeLiteral(out, std::string_view(end - decimals, std::size_t(decimals)));
            }
        }
    }
    return std::to_chars(out, out + 64, value).ptr;
}

// UTF-8 of text with `\`, TAB, LF and CR escaped; a lone surrogate becomes U+FFFD. Needs room
// for three bytes a unit (a pair gives four for two units).
char *writeEscaped(char *out, std::u16string_view text)
{
    const char16_t *p = text.data();
    const char16_t *const end = p + text.size();
    while (p < end) {
        char32_t c = *p++;
        if (c < 0x80) {
            switch (c) {
            case '\\':
                *out++ = '\\';
                *out++ = '\\';
                break;
            case '\t':
                *out++ = '\\';
                *out++ = 't';
                break;
            case '\n':
                *out++ = '\\';
                *out++ = 'n';
                break;
            case '\r':
                *out++ = '\\';
                *out++ = 'r';
                break;
            default:
                *out++ = char(c);
            }
            continue;
        }
        if (c >= 0xD800 && c <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        } else {
            *out++ = char(0xF0 | (c >> 18));
            *out++ = char(0x80 | ((c >> 12) & 0x3F));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// The longest a value's text can be, for the room to ask for.
std::size_t valueRoom(const CellValue &value)
{
    if (value.isWideString())
        return value.wideString().size() * 3;
    if (value.isAnsiString())
        return value.ansiString().size() * 3;
    return 64;
}

char *writeValue(char *out, const CellValue &value)
{
    switch (value.kind()) {
    case CellValue::Kind::Null:
        return out;
    case CellValue::Kind::WideString:
        return writeEscaped(out, value.wideString());
    case CellValue::Kind::AnsiString: {
        const std::string &bytes = value.ansiString();
        return writeEscaped(
            out, decodeCodePage(std::span(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size()),
                                DefaultCodePage));
    }
    case CellValue::Kind::Double:
        return writeNumber(out, value.number());
    case CellValue::Kind::Date:
        return writeNumber(out, value.dateDays());
    case CellValue::Kind::Boolean:
        return writeLiteral(out, value.boolean() ? "true" : "false");
    case CellValue::Kind::Integer:
        return writeInteger(out, value.integer());
    }
    return out;
}

// A large workbook prints tens of millions of bytes: the lines are built in one buffer by
// hand and handed to the stream in large blocks, never a character or a small string at a time.
class LineBuffer {
public:
    static constexpr std::size_t FlushSize = std::size_t(1) << 20;

    explicit LineBuffer(std::ostream &out) : m_out(out) {}

    // Where count more bytes go; the buffer grows for a line longer than a block.
    char *room(std::size_t count)
    {
        if (m_text.size() - m_used < count)
            m_text.resize(std::max(m_text.size() * 2, m_used + count + FlushSize / 4));
        return m_text.data() + m_used;
    }
    void commit(char *end) { m_used = std::size_t(end - m_text.data()); }
    // Hands the text so far to the stream once it is large enough.
    void flushIfFull()
    {
        if (m_used >= FlushSize)
            flush();
    }
    void flush()
    {
        if (m_used != 0)
            m_out.write(m_text.data(), std::streamsize(m_used));
        m_used = 0;
    }

private:
    std::ostream &m_out;
    std::vector<char> m_text;
    std::size_t m_used = 0;
};

} // namespace

std::string escapeCellText(const std::u16string &text)
{
    std::string out(text.size() * 3, '\0');
    out.resize(std::size_t(writeEscaped(out.data(), text) - out.data()));
    return out;
}

std::string formatDouble(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string formatCellValue(const CellValue &value)
{
    std::string out(valueRoom(value), '\0');
    out.resize(std::size_t(writeValue(out.data(), value) - out.data()));
    return out;
}

void dumpCells(const CellStore &sheets, std::ostream &out)
{
    // Each cell line starts with the row's "cell\tROW\t" and has "\tTYPE\t" after its column:
    // both are copied as 16 bytes whatever their length, which the room asked for allows.
    struct Piece {
        char text[16] = {};
        std::size_t length = 0;
    };
    Piece types[int(CellType::Time) + 1];
    for (int t = 0; t <= int(CellType::Time); ++t) {
        const std::string text = std::string("\t") + cellTypeName(CellType(t)) + '\t';
        std::memcpy(types[t].text, text.data(), text.size());
        types[t].length = text.size();
    }
    LineBuffer line(out);
    Piece rowStart;
    std::memcpy(rowStart.text, "cell\t", 5);
    for (std::int32_t i = 0; i < sheets.count(); ++i) {
        const Sheet &sheet = sheets.sheet(i);
        const SheetCells &cells = sheet.cells;
        char *p = line.room(64 + sheet.caption.size() * 3);
        p = writeLiteral(p, "sheet\t");
        p = writeInteger(p, i);
        *p++ = '\t';
        p = writeEscaped(p, sheet.caption);
        *p++ = '\t';
        p = writeInteger(p, cells.rowCount);
        *p++ = '\t';
        p = writeInteger(p, cells.colCount);
        *p++ = '\n';
        line.commit(p);
        cells.forEachRow([&](std::int32_t r, const SheetRow &row) {
            char *end = writeInteger(rowStart.text + 5, r);
            *end++ = '\t';
            rowStart.length = std::size_t(end - rowStart.text);
            for (const auto &entry : row.cells()) {
                const CellValue &value = entry.cell.value;
                const auto type = entry.cell.type <= CellType::Time ? int(entry.cell.type) : 0;
                // The row's start, the column, the type, the value and the line's end, and the
                // slack of the 16-byte copies.
                char *q = line.room(16 + 24 + 16 + valueRoom(value) + 2);
                std::memcpy(q, rowStart.text, 16);
                q = writeInteger(q + rowStart.length, entry.column);
                std::memcpy(q, types[type].text, 16);
                q = writeValue(q + types[type].length, value);
                *q++ = '\n';
                line.commit(q);
                line.flushIfFull();
            }
        });
    }
    line.flush();
}
