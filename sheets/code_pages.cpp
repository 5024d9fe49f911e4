// Code-page decoding and the UTF-8 / UTF-16 conversions of the reader.
#include "sheets/code_pages.h"

#include <vector>

#include "sheets/internal/code_page_tables.h"

namespace {

const char16_t *upperHalf(std::uint16_t codePage)
{
    for (std::size_t i = 0; i < CodePageTables::TableCount; ++i)
        if (CodePageTables::Tables[i].codePage == codePage)
            return CodePageTables::Tables[i].upper;
    return nullptr;
}

bool isAsciiPage(std::uint16_t codePage)
{
    return codePage == 367 || codePage == 20127;
}

} // namespace

std::uint16_t resolveCodePage(std::uint16_t codePage)
{
    if (codePage == 32768)
        codePage = 10000;
    else if (codePage == 32769)
        codePage = 1252;
    if (isAsciiPage(codePage) || upperHalf(codePage))
        return codePage;
    return DefaultCodePage;
}

std::u16string decodeCodePage(std::span<const std::uint8_t> bytes, std::uint16_t codePage)
{
    const char16_t *upper = upperHalf(resolveCodePage(codePage));
    std::u16string text;
    text.resize(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::uint8_t b = bytes[i];
        text[i] = b < 0x80 || !upper ? char16_t(b) : upper[b - 0x80];
    }
    return text;
}

void appendUtf8(char32_t c, std::string &out)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

std::string utf16ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        appendUtf8(c, out);
    }
    return out;
}

std::u16string utf8ToUtf16(std::string_view text)
{
    // Into a buffer as long as the text could need, then copied once into a string of its exact
    // size: a shared string table holds hundreds of thousands of these, and a Cyrillic text
    // needs half the units its UTF-8 has bytes.
    thread_local std::vector<char16_t> units;
    if (units.size() < text.size())
        units.resize(text.size());
    char16_t *out = units.data();
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *const end = p + text.size();
    while (p < end) {
        const unsigned char b = *p;
        if (b < 0x80) {
            *out++ = b;
            ++p;
            continue;
        }
        char32_t c = 0xFFFD;
        std::size_t len = 1;
        if ((b & 0xE0) == 0xC0)
            len = 2;
        else if ((b & 0xF0) == 0xE0)
            len = 3;
        else if ((b & 0xF8) == 0xF0)
            len = 4;
        if (len > 1) {
            if (std::size_t(end - p) < len) {
                len = 1;
            } else {
                c = b & (0x3F >> (len - 1));
                for (std::size_t k = 1; k < len; ++k) {
                    const unsigned char cont = p[k];
                    if ((cont & 0xC0) != 0x80) {
                        c = 0xFFFD;
                        len = 1;
                        break;
                    }
                    c = (c << 6) | (cont & 0x3F);
                }
            }
        }
        if (c >= 0x10000 && c <= 0x10FFFF) {
            c -= 0x10000;
            *out++ = char16_t(0xD800 + (c >> 10));
            *out++ = char16_t(0xDC00 + (c & 0x3FF));
        } else {
            *out++ = char16_t(c > 0x10FFFF ? 0xFFFD : c);
        }
        p += len;
    }
    return std::u16string(units.data(), std::size_t(out - units.data()));
}
