#include "sheets/internal/xlsx_markup.h"

#include "sheets/code_pages.h"
#include "sheets/internal/xlsx_worksheet.h"

#include <charconv>

namespace xlsx {

std::string escapeXml(std::string_view text, bool attribute)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += attribute ? "&quot;" : "\"";
            break;
        case '\r':
            out += "&#13;";
            break;
        case '\t':
            out += attribute ? "&#9;" : "\t";
            break;
        case '\n':
            out += attribute ? "&#10;" : "\n";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string cellText(const std::u16string &text)
{
    std::u16string escaped;
    const auto hex = [](char16_t c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        const bool looksEscaped = c == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && hex(text[i + 2])
                                  && hex(text[i + 3]) && hex(text[i + 4]) && hex(text[i + 5]) && text[i + 6] == u'_';
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF || looksEscaped) {
            static const char digits[] = "0123456789ABCDEF";
            escaped += u"_x";
            for (int shift = 12; shift >= 0; shift -= 4)
                escaped += char16_t(digits[(c >> shift) & 0xF]);
            escaped += u'_';
        } else {
            escaped += c;
        }
    }
    return escapeXml(utf16ToUtf8(escaped), false);
}

std::string numberText(double value)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string cellReference(std::int32_t column, std::int64_t row)
{
    return columnName(column) + std::to_string(row + 1);
}

std::string withAttribute(std::string_view tag, std::string_view name, const std::string &value)
{
    std::size_t i = 1;
    while (i < tag.size() && tag[i] != ' ' && tag[i] != '\t' && tag[i] != '\r' && tag[i] != '\n' && tag[i] != '/'
           && tag[i] != '>')
        ++i;
    const std::size_t afterName = i;
    while (i < tag.size()) {
        while (i < tag.size() && (tag[i] == ' ' || tag[i] == '\t' || tag[i] == '\r' || tag[i] == '\n'))
            ++i;
        const std::size_t nameStart = i;
        while (i < tag.size() && tag[i] != '=' && tag[i] != ' ' && tag[i] != '/' && tag[i] != '>')
            ++i;
        const std::string_view attribute = tag.substr(nameStart, i - nameStart);
        if (attribute.empty())
            break;
        while (i < tag.size() && tag[i] != '"' && tag[i] != '\'')
            ++i;
        if (i >= tag.size())
            break;
        const char quote = tag[i];
        const std::size_t valueStart = ++i;
        while (i < tag.size() && tag[i] != quote)
            ++i;
        if (attribute == name)
            return std::string(tag.substr(0, valueStart)) + escapeXml(value, true) + std::string(tag.substr(i));
        ++i;
    }
    return std::string(tag.substr(0, afterName)) + " " + std::string(name) + "=\"" + escapeXml(value, true) + "\""
           + std::string(tag.substr(afterName));
}

std::string elementName(std::string_view tag)
{
    std::size_t end = 1;
    while (end < tag.size() && tag[end] != ' ' && tag[end] != '\t' && tag[end] != '\r' && tag[end] != '\n'
           && tag[end] != '/' && tag[end] != '>')
        ++end;
    return std::string(tag.substr(1, end - 1));
}

std::string prefixOf(const std::string &qualified)
{
    const std::size_t colon = qualified.find(':');
    return colon == std::string::npos ? std::string() : qualified.substr(0, colon + 1);
}

std::string withoutElementHolding(std::string xml, const std::string &element, const std::string &needle)
{
    for (std::size_t at = xml.find(needle); at != std::string::npos; at = xml.find(needle)) {
        const std::size_t begin = xml.rfind("<", at);
        if (begin == std::string::npos || xml.compare(begin + 1, element.size(), element) != 0)
            return xml;
        const std::size_t close = xml.find('>', at);
        if (close == std::string::npos)
            return xml;
        std::size_t end = close + 1;
        if (xml[close - 1] != '/') {
            const std::size_t endTag = xml.find("</" + element + ">", close);
            if (endTag == std::string::npos)
                return xml;
            end = endTag + element.size() + 3;
        }
        xml.erase(begin, end - begin);
    }
    return xml;
}

} // namespace xlsx
