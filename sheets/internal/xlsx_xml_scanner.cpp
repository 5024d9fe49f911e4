// The plain-markup scanner: every byte is looked at once, tokens are handed to the handler as
// they stand in the part's bytes, and whatever is not certainly well-formed goes to expat.
#include "sheets/internal/xlsx_xml_scanner.h"

#include "sheets/code_pages.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace xlsx {

namespace {

// What each byte may be, looked up once per byte.
enum : std::uint8_t { NameStart = 1, NameChar = 2, PlainValue = 4, PlainText = 8 };
constexpr std::array<std::uint8_t, 256> ByteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        const bool start = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
        if (start)
            classes[c] |= NameStart | NameChar;
        if ((c >= '0' && c <= '9') || c == '-' || c == '.')
            classes[c] |= NameChar;
        // Printable ASCII that stands for itself; a quote ends a value only when it is the one
        // that opened it.
        if (c >= 0x20 && c < 0x7F && c != '<' && c != '&')
            classes[c] |= PlainValue;
        if (c >= 0x20 && c < 0x7F && c != '<' && c != '&' && c != ']')
            classes[c] |= PlainText;
    }
    return classes;
}();

bool isNameStart(unsigned char c)
{
    return ByteClasses[c] & NameStart;
}
bool isNameChar(unsigned char c)
{
    return ByteClasses[c] & NameChar;
}
bool isPlainValueChar(unsigned char c)
{
    return ByteClasses[c] & PlainValue;
}
bool isPlainTextChar(unsigned char c)
{
    return ByteClasses[c] & PlainText;
}
bool isSpace(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Passes over white space, counting its line ends as expat does (CR LF one, a lone CR one); a CR
// at the end of the bytes waits for the next byte.
inline bool skipSpace(const char *&p, const char *end, std::int64_t &lines)
{
    if (p < end && !isSpace(static_cast<unsigned char>(*p)))
        return true;
    while (p < end && isSpace(static_cast<unsigned char>(*p))) {
        if (*p == '\r') {
            if (end - p < 2)
                return false;
            lines += p[1] != '\n';
        } else {
            lines += *p == '\n';
        }
        ++p;
    }
    return true;
}

// The local name, as XmlStream hands it on: after the last colon.
std::string_view localName(std::string_view name)
{
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The length of the well-formed UTF-8 sequence at p that XML allows (no surrogates, no U+FFFE or
// U+FFFF), 0 when it is none of those, -1 when the bytes end inside it.
int utf8Length(const unsigned char *p, const unsigned char *end)
{
    const unsigned char c = p[0];
    int length;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0)
            low = 0xA0;
        if (c == 0xED)
            high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0)
            low = 0x90;
        if (c == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (end - p < length)
        return -1;
    if (p[1] < low || p[1] > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    if (c == 0xEF && p[1] == 0xBF && (p[2] == 0xBE || p[2] == 0xBF))
        return 0;
    return length;
}

// The UTF-8 of a character reference's code point, when XML allows that character.
bool appendCodePoint(std::uint32_t c, std::string &out)
{
    const bool allowed = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
                         || (c >= 0x10000 && c <= 0x10FFFF);
    if (!allowed)
        return false;
    appendUtf8(char32_t(c), out);
    return true;
}

// The text a reference between & and ; stands for; false for one this scanner leaves to expat.
bool referenceText(std::string_view name, std::string &out)
{
    if (name == "amp")
        out += '&';
    else if (name == "lt")
        out += '<';
    else if (name == "gt")
        out += '>';
    else if (name == "quot")
        out += '"';
    else if (name == "apos")
        out += '\'';
    else if (name.size() >= 2 && name[0] == '#') {
        const bool hex = name[1] == 'x';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 6)
            return false;
        std::uint32_t value = 0;
        for (const char d : digits) {
            int v;
            if (d >= '0' && d <= '9')
                v = d - '0';
            else if (hex && d >= 'a' && d <= 'f')
                v = d - 'a' + 10;
            else if (hex && d >= 'A' && d <= 'F')
                v = d - 'A' + 10;
            else
                return false;
            value = value * (hex ? 16 : 10) + std::uint32_t(v);
        }
        return appendCodePoint(value, out);
    } else {
        return false;
    }
    return true;
}

} // namespace

std::vector<std::string_view> XmlScanner::openElements() const
{
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < m_nameStarts.size(); ++i) {
        const std::size_t end = i + 1 < m_nameStarts.size() ? m_nameStarts[i + 1] : m_names.size();
        names.push_back(std::string_view(m_names).substr(m_nameStarts[i], end - m_nameStarts[i]));
    }
    return names;
}

XmlScanner::Result XmlScanner::scan(std::string_view data)
{
    const char *p = data.data();
    const char *const end = p + data.size();
    Token token = Token::Done;
    while (p < end) {
        const char *start = p;
        if (!m_prologDone)
            token = prolog(p, end);
        else if (m_rootClosed || (*p != '<' && !m_rootOpen))
            token = misc(p, end);
        else if (*p != '<')
            token = text(p, end);
        else if (end - p < 2)
            token = Token::NeedMore;
        else if (p[1] == '/')
            token = m_rootOpen ? endTag(p, end) : Token::Handover;
        else if (isNameStart(static_cast<unsigned char>(p[1])))
            token = startTag(p, end);
        else
            token = Token::Handover; // a comment, a CDATA section, a declaration, a PI or a fault
        if (token != Token::Done) {
            p = start;
            break;
        }
        m_offset += std::uint64_t(p - start);
    }
    return {std::size_t(p - data.data()), token == Token::Handover ? Stop::Handover : Stop::NeedMore};
}

// White space before and after the root; anything else there (a comment, a PI, a fault) is
// expat's.
XmlScanner::Token XmlScanner::misc(const char *&p, const char *end)
{
    if (!isSpace(static_cast<unsigned char>(*p)))
        return Token::Handover;
    const char *start = p;
    std::int64_t lines = 0;
    skipSpace(p, end, lines); // a CR at the end waits where it stands
    m_lineFeeds += lines;
    return p > start ? Token::Done : Token::NeedMore;
}

// A byte-order mark and the XML declaration in the forms SpreadsheetML writers use; any other
// declaration (another version or encoding) is expat's.
XmlScanner::Token XmlScanner::prolog(const char *&p, const char *end)
{
    if (m_offset == 0 && static_cast<unsigned char>(*p) == 0xEF) {
        if (end - p < 3)
            return Token::NeedMore;
        if (std::memcmp(p, "\xEF\xBB\xBF", 3) != 0)
            return Token::Handover;
        p += 3;
        return Token::Done;
    }
    const std::string_view rest(p, std::size_t(end - p));
    if (rest.size() < 6)
        return rest == std::string_view("<?xml ").substr(0, rest.size()) ? Token::NeedMore
                                                                         : (m_prologDone = true, Token::Done);
    if (rest.substr(0, 5) != "<?xml" || !isSpace(static_cast<unsigned char>(rest[5]))) {
        m_prologDone = true;
        return Token::Done;
    }
    const std::size_t close = rest.find("?>");
    if (close == std::string_view::npos)
        return rest.size() > 512 ? Token::Handover : Token::NeedMore;
    // version, then encoding and standalone, each optional and in this order, blanks between.
    std::string_view inside = rest.substr(5, close - 5);
    const auto blanks = [&] {
        const std::size_t before = inside.size();
        while (!inside.empty() && (inside.front() == ' '))
            inside.remove_prefix(1);
        return inside.size() != before;
    };
    const auto pseudo = [&](std::string_view name, std::initializer_list<std::string_view> values) {
        if (inside.substr(0, name.size()) != name || inside.size() < name.size() + 3 || inside[name.size()] != '=')
            return false;
        const char quote = inside[name.size() + 1];
        if (quote != '"' && quote != '\'')
            return false;
        const std::string_view tail = inside.substr(name.size() + 2);
        const std::size_t stop = tail.find(quote);
        if (stop == std::string_view::npos)
            return false;
        for (const std::string_view value : values)
            if (tail.substr(0, stop) == value) {
                inside = tail.substr(stop + 1);
                return true;
            }
        return false;
    };
    if (!blanks() || !pseudo("version", {"1.0"}))
        return Token::Handover;
    bool spaced = blanks();
    if (spaced && pseudo("encoding", {"UTF-8", "utf-8"}))
        spaced = blanks();
    if (spaced && pseudo("standalone", {"yes", "no"}))
        blanks();
    if (!inside.empty())
        return Token::Handover;
    p += close + 2;
    m_prologDone = true;
    return Token::Done;
}

XmlScanner::Token XmlScanner::text(const char *&p, const char *end)
{
    // A token that stops the run is left where it stands: when text came before it, that text
    // is handed on and the next call starts at the token.
    const char *const run = p;
    Token stop = Token::Done;
    while (p < end) {
        const auto c = static_cast<unsigned char>(*p);
        if (isPlainTextChar(c)) {
            ++p;
        } else if (c >= 0xC2 && c <= 0xDF && end - p >= 2 && (static_cast<unsigned char>(p[1]) & 0xC0) == 0x80) {
            p += 2; // Cyrillic, and every other two-byte character
        } else if (c == '\n' || c == '\t') {
            m_lineFeeds += c == '\n';
            ++p;
        } else if (c >= 0x80) {
            const int length =
                utf8Length(reinterpret_cast<const unsigned char *>(p), reinterpret_cast<const unsigned char *>(end));
            if (length <= 0) {
                stop = length < 0 ? Token::NeedMore : Token::Handover;
                break;
            }
            p += length;
        } else if (c == ']') {
            if (end - p < 3) {
                stop = Token::NeedMore;
                break;
            }
            if (p[1] == ']' && p[2] == '>') {
                stop = Token::Handover;
                break;
            }
            ++p;
        } else if (c == '&') {
            if (p > run)
                break;
            const void *semicolon = std::memchr(p, ';', std::size_t(std::min<std::ptrdiff_t>(end - p, 12)));
            if (semicolon == nullptr)
                return end - p < 12 ? Token::NeedMore : Token::Handover;
            const char *close = static_cast<const char *>(semicolon);
            m_text.clear();
            if (!referenceText(std::string_view(p + 1, std::size_t(close - p - 1)), m_text))
                return Token::Handover;
            m_handler.characters(m_text);
            p = close + 1;
            return Token::Done;
        } else if (c == '<') {
            break;
        } else if (c == '\r') {
            // Expat hands a line end on as one LF, whether CR LF or a lone CR.
            if (p > run)
                break;
            if (end - p < 2)
                return Token::NeedMore;
            ++m_lineFeeds;
            m_handler.characters("\n");
            p += p[1] == '\n' ? 2 : 1;
            return Token::Done;
        } else {
            stop = Token::Handover; // a control character
            break;
        }
    }
    if (p > run) {
        m_handler.characters(std::string_view(run, std::size_t(p - run)));
        return Token::Done;
    }
    return stop;
}

XmlScanner::Token XmlScanner::startTag(const char *&p, const char *end)
{
    const char *q = p + 1;
    const char *name = q;
    while (q < end && isNameChar(static_cast<unsigned char>(*q)))
        ++q;
    if (q == end)
        return Token::NeedMore;
    const std::string_view elementName(name, std::size_t(q - name));
    // Each attribute as the offsets in the tag of its name's start and end and its value's.
    m_attributeStarts.clear();
    std::int64_t lineFeeds = 0;
    bool empty = false;
    for (;;) {
        const char *beforeBlanks = q;
        if (!skipSpace(q, end, lineFeeds) || q == end)
            return Token::NeedMore;
        if (*q == '>') {
            ++q;
            break;
        }
        if (*q == '/') {
            if (end - q < 2)
                return Token::NeedMore;
            if (q[1] != '>')
                return Token::Handover;
            q += 2;
            empty = true;
            break;
        }
        // An attribute, which must stand apart from what comes before it.
        if (q == beforeBlanks || !isNameStart(static_cast<unsigned char>(*q)))
            return Token::Handover;
        const char *attributeName = q;
        while (q < end && isNameChar(static_cast<unsigned char>(*q)))
            ++q;
        const char *nameEnd = q;
        if (!skipSpace(q, end, lineFeeds) || q == end)
            return Token::NeedMore;
        if (*q != '=')
            return Token::Handover;
        ++q;
        if (!skipSpace(q, end, lineFeeds) || q == end)
            return Token::NeedMore;
        const char quote = *q;
        if (quote != '"' && quote != '\'')
            return Token::Handover;
        const char *value = ++q;
        for (;;) {
            while (q < end && isPlainValueChar(static_cast<unsigned char>(*q)) && *q != quote)
                ++q;
            if (q == end)
                return Token::NeedMore;
            const auto c = static_cast<unsigned char>(*q);
            if (c == static_cast<unsigned char>(quote))
                break;
            if (c < 0x80)
                return Token::Handover; // a reference, a '<', or white space that expat would normalise
            const int length =
                utf8Length(reinterpret_cast<const unsigned char *>(q), reinterpret_cast<const unsigned char *>(end));
            if (length < 0)
                return Token::NeedMore;
            if (length == 0)
                return Token::Handover;
            q += length;
        }
        const std::string_view nameText(attributeName, std::size_t(nameEnd - attributeName));
        for (std::size_t i = 0; i < m_attributeStarts.size(); i += 4)
            if (std::string_view(p + m_attributeStarts[i], m_attributeStarts[i + 1] - m_attributeStarts[i]) == nameText)
                return Token::Handover; // the same attribute twice
        m_attributeStarts.push_back(std::size_t(attributeName - p));
        m_attributeStarts.push_back(std::size_t(nameEnd - p));
        m_attributeStarts.push_back(std::size_t(value - p));
        m_attributeStarts.push_back(std::size_t(q - p));
        ++q;
    }
    // The handler takes names and values that end in a 0: the tag is copied once and each name's
    // end (its '=' or a blank) and each value's closing quote become one.
    m_attributes.clear();
    if (!m_attributeStarts.empty()) {
        m_attributeText.assign(p, std::size_t(q - p));
        char *tag = m_attributeText.data();
        for (std::size_t i = 0; i < m_attributeStarts.size(); i += 4) {
            tag[m_attributeStarts[i + 1]] = '\0';
            tag[m_attributeStarts[i + 3]] = '\0';
            m_attributes.push_back(tag + m_attributeStarts[i]);
            m_attributes.push_back(tag + m_attributeStarts[i + 2]);
        }
    }
    m_attributes.push_back(nullptr);
    m_lineFeeds += lineFeeds;
    m_rootOpen = true;
    p = q;
    if (empty) {
        m_handler.startElement(localName(elementName), XmlAttributes(m_attributes.data()));
        m_handler.endElement(localName(elementName));
        if (m_nameStarts.empty())
            m_rootClosed = true;
    } else {
        m_nameStarts.push_back(m_names.size());
        m_names.append(elementName);
        m_handler.startElement(localName(elementName), XmlAttributes(m_attributes.data()));
    }
    return Token::Done;
}

XmlScanner::Token XmlScanner::endTag(const char *&p, const char *end)
{
    const char *q = p + 2;
    const char *name = q;
    while (q < end && isNameChar(static_cast<unsigned char>(*q)))
        ++q;
    const std::string_view elementName(name, std::size_t(q - name));
    std::int64_t lineFeeds = 0;
    if (!skipSpace(q, end, lineFeeds) || q == end)
        return Token::NeedMore;
    if (*q != '>' || m_nameStarts.empty() || std::string_view(m_names).substr(m_nameStarts.back()) != elementName)
        return Token::Handover;
    ++q;
    m_names.resize(m_nameStarts.back());
    m_nameStarts.pop_back();
    m_lineFeeds += lineFeeds;
    if (m_nameStarts.empty())
        m_rootClosed = true;
    m_handler.endElement(localName(elementName));
    p = q;
    return Token::Done;
}

} // namespace xlsx
