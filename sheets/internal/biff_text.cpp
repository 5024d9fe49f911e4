// Texts, numbers and codes as BIFF records store them.
#include "sheets/internal/biff_text.h"

#include "sheets/code_pages.h"

#include <algorithm>
#include <bit>

std::u16string readChars(ByteCursor &cursor, std::size_t count, std::uint8_t flags)
{
    std::u16string text;
    if (flags & 1) {
        count = std::min(count, cursor.remaining() / 2);
        auto bytes = cursor.bytes(count * 2);
        text.resize(count);
        for (std::size_t i = 0; i < count; ++i)
            text[i] = char16_t(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    } else {
        count = std::min(count, cursor.remaining());
        auto bytes = cursor.bytes(count);
        text.assign(bytes.begin(), bytes.end());
    }
    return text;
}

std::u16string readCodePageChars(ByteCursor &cursor, std::size_t count, std::uint16_t codePage)
{
    return decodeCodePage(cursor.bytes(std::min(count, cursor.remaining())), codePage);
}

double decodeRk(std::uint32_t rk)
{
    double value;
    if (rk & 2)
        value = static_cast<double>(static_cast<std::int32_t>(rk & ~3u) / 4);
    else
        value = std::bit_cast<double>(std::uint64_t(rk & ~3u) << 32);
    if (rk & 1)
        value /= 100;
    return value;
}

std::string biffErrorText(std::uint8_t code)
{
    switch (code) {
    case 0x00:
        return "#NULL!";
    case 0x07:
        return "#DIV/0!";
    case 0x0F:
        return "#VALUE!";
    case 0x17:
        return "#REF!";
    case 0x1D:
        return "#NAME?";
    case 0x24:
        return "#NUM!";
    case 0x2A:
        return "#N/A";
    default:
        return "Unknown error code " + std::to_string(code);
    }
}

CellAlignment alignmentFromAttribute(std::uint8_t value)
{
    if ((value & 3) == 3)
        return CellAlignment::Right;
    if (value & 2)
        return CellAlignment::Center;
    return CellAlignment::Left;
}

bool needsLineBreakFix(const std::u16string &text)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            return true;
    return false;
}

std::u16string fixLineBreaks(const std::u16string &text)
{
    std::u16string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r'))
            out += u'\r';
        out += text[i];
    }
    return out;
}
