#include "sheets/internal/xlsx_xml.h"

#include "sheets/code_pages.h"
#include "sheets/internal/xlsx_xml_scanner.h"
#include "sheets/sheets_error.h"

#include <expat.h>

#include <cstring>
#include <limits>

namespace xlsx {

namespace {

constexpr char NamespaceSeparator = '|';
// The longest token the scanner waits for; a longer one is expat's, which reads it in one pass.
constexpr std::size_t MaxPendingToken = std::size_t(64) << 10;

// The name after its namespace URI (resolved) or its prefix (dropped).
std::string_view localName(const char *name)
{
    const char *local = name;
    for (const char *p = name; *p != '\0'; ++p)
        if (*p == NamespaceSeparator || *p == ':')
            local = p + 1;
    return std::string_view(local);
}

} // namespace

const char *XmlAttributes::get(const char *name) const
{
    for (const char **a = m_list; *a != nullptr; a += 2)
        if (std::strcmp(*a, name) == 0)
            return a[1];
    return nullptr;
}

const char *relationshipId(const XmlAttributes &attributes)
{
    for (const char **a = attributes.raw(); *a != nullptr; a += 2) {
        const std::string_view name(*a);
        const std::size_t separator = name.rfind(NamespaceSeparator);
        if (separator == std::string_view::npos || name.substr(separator + 1) != "id")
            continue;
        const std::string_view space = name.substr(0, separator);
        if (space == RelationshipsNamespace || space == StrictRelationshipsNamespace)
            return a[1];
    }
    return nullptr;
}

std::u16string decodeText(std::string_view utf8)
{
    // Nearly no text holds an escape: those that have no "_x" are converted and done.
    if (utf8.find("_x") == std::string_view::npos)
        return utf8ToUtf16(utf8);
    std::u16string text = utf8ToUtf16(utf8);
    const auto hex = [](char16_t c) -> int {
        if (c >= u'0' && c <= u'9')
            return c - u'0';
        if (c >= u'a' && c <= u'f')
            return c - u'a' + 10;
        if (c >= u'A' && c <= u'F')
            return c - u'A' + 10;
        return -1;
    };
    std::u16string decoded;
    decoded.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == u'_' && i + 6 < text.size() && text[i + 1] == u'x' && text[i + 6] == u'_') {
            int value = 0;
            bool ok = true;
            for (std::size_t k = i + 2; k < i + 6 && ok; ++k) {
                const int digit = hex(text[k]);
                ok = digit >= 0;
                value = value * 16 + digit;
            }
            if (ok) {
                decoded += char16_t(value);
                i += 7;
                continue;
            }
        }
        decoded += text[i++];
    }
    return decoded;
}

XmlStream::XmlStream(XmlHandler &handler, std::string partName, Namespaces namespaces, Reading reading)
    : m_handler(handler), m_partName(std::move(partName)),
      m_parser(namespaces == Namespaces::Resolved ? XML_ParserCreateNS(nullptr, NamespaceSeparator)
                                                  : XML_ParserCreate(nullptr))
{
    if (m_parser == nullptr)
        throw std::bad_alloc();
    XML_SetUserData(m_parser, this);
    XML_SetParamEntityParsing(m_parser, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetElementHandler(
        m_parser,
        [](void *self, const char *name, const char **attributes) {
            auto *stream = static_cast<XmlStream *>(self);
            if (stream->m_skipStarts > 0) {
                --stream->m_skipStarts;
                return;
            }
            try {
                stream->m_handler.startElement(localName(name), XmlAttributes(attributes));
            } catch (const std::exception &) {
                stream->m_handlerError = std::current_exception();
                XML_StopParser(stream->m_parser, XML_FALSE);
            }
        },
        [](void *self, const char *name) {
            auto *stream = static_cast<XmlStream *>(self);
            if (stream->m_skipEnds > 0) {
                --stream->m_skipEnds;
                return;
            }
            try {
                stream->m_handler.endElement(localName(name));
            } catch (const std::exception &) {
                stream->m_handlerError = std::current_exception();
                XML_StopParser(stream->m_parser, XML_FALSE);
            }
        });
    XML_SetCharacterDataHandler(m_parser, [](void *self, const char *text, int length) {
        auto *stream = static_cast<XmlStream *>(self);
        try {
            stream->m_handler.characters(std::string_view(text, std::size_t(length)));
        } catch (const std::exception &) {
            stream->m_handlerError = std::current_exception();
            XML_StopParser(stream->m_parser, XML_FALSE);
        }
    });
    // Any document type declaration stops the parse before its internal subset is read.
    XML_SetStartDoctypeDeclHandler(m_parser, [](void *self, const char *, const char *, const char *, int) {
        auto *stream = static_cast<XmlStream *>(self);
        stream->m_refused = true;
        XML_StopParser(stream->m_parser, XML_FALSE);
    });
    XML_SetEntityDeclHandler(m_parser, [](void *self, const char *, int, const char *, int, const char *, const char *,
                                          const char *, const char *) {
        auto *stream = static_cast<XmlStream *>(self);
        stream->m_refused = true;
        XML_StopParser(stream->m_parser, XML_FALSE);
    });
    XML_SetExternalEntityRefHandler(m_parser, [](XML_Parser, const char *, const char *, const char *, const char *) {
        return int(XML_STATUS_ERROR);
    });
    if (reading == Reading::Scanner && namespaces == Namespaces::Dropped)
        m_scanner = std::make_unique<XmlScanner>(handler);
}

XmlStream::~XmlStream()
{
    XML_ParserFree(m_parser);
}

void XmlStream::parse(const char *data, int length, bool last)
{
    if (XML_Parse(m_parser, data, length, last ? XML_TRUE : XML_FALSE) == XML_STATUS_OK)
        return;
    if (m_refused)
        throw SheetsError(
            SHEETS_MESSAGE("SheetsError",
                           "The workbook's part \"%1\" declares a document type or entities; such XML is refused"),
            {m_partName});
    // The handler's own exception, with its message's pattern, so that it is translated as thrown.
    if (m_handlerError)
        std::rethrow_exception(m_handlerError);
    throw SheetsError(SHEETS_MESSAGE("SheetsError", "The workbook's part \"%1\" is not well-formed XML (line %2: %3)"),
                      {m_partName, std::to_string(std::int64_t(XML_GetCurrentLineNumber(m_parser)) + m_lineOffset),
                       XML_ErrorString(XML_GetErrorCode(m_parser))});
}

void XmlStream::parseAll(std::string_view data)
{
    constexpr std::size_t step = std::size_t(std::numeric_limits<int>::max() / 2);
    while (data.size() > step) {
        parse(data.data(), int(step), false);
        data.remove_prefix(step);
    }
    parse(data.data(), int(data.size()), false);
}

void XmlStream::handOver(std::string_view consumed, std::string_view rest)
{
    std::string text;
    if (!m_scanner->rootOpened()) {
        // Nothing has reached the handler yet: expat reads the document from its first byte, as
        // if the scanner had never looked at it (what stands before the root decides how expat
        // tokenises it).
        text = m_prolog;
        text.append(consumed);
        text.append(rest);
        m_scanner.reset();
        m_prolog.clear();
        m_pending.clear();
        parseAll(text);
        return;
    }
    // Expat is given again what it needs of what the scanner read: a declaration, and the open
    // elements (or a root already closed), whose events the handler has had.
    std::string context = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const auto open = m_scanner->openElements();
    for (const std::string_view name : open) {
        context += '<';
        context.append(name);
        context += '>';
    }
    m_skipStarts = int(open.size());
    if (m_scanner->rootClosed()) {
        context += "<r/>";
        m_skipStarts = m_skipEnds = 1;
    }
    m_lineOffset = m_scanner->lineFeeds();
    m_scanner.reset();
    text = std::string(rest);
    m_pending.clear();
    parseAll(context);
    parseAll(text);
}

void XmlStream::feed(std::span<const char> chunk)
{
    if (!m_scanner) {
        parseAll(std::string_view(chunk.data(), chunk.size()));
        return;
    }
    std::string_view data(chunk.data(), chunk.size());
    if (!m_pending.empty()) {
        m_pending.append(data);
        data = m_pending;
    }
    const XmlScanner::Result result = m_scanner->scan(data);
    const std::string_view consumed = data.substr(0, result.consumed), rest = data.substr(result.consumed);
    // A long token, or a long prolog that would have to be kept, is expat's to read.
    if (result.stop == XmlScanner::Stop::Handover || rest.size() > MaxPendingToken
        || (!m_scanner->rootOpened() && m_prolog.size() + consumed.size() > MaxPendingToken)) {
        handOver(consumed, rest);
        return;
    }
    // Until the root opens, what was read is kept for expat, which may yet have to start over.
    if (m_scanner->rootOpened())
        m_prolog.clear();
    else
        m_prolog.append(consumed);
    m_pending = std::string(rest);
}

void XmlStream::finish()
{
    if (m_scanner) {
        if (m_scanner->rootClosed() && m_pending.empty())
            return;
        // An unfinished document: expat says what is missing.
        const std::string pending = std::move(m_pending);
        handOver({}, pending);
    }
    parse(nullptr, 0, true);
}

std::int64_t XmlStream::eventOffset() const
{
    return XML_GetCurrentByteIndex(m_parser);
}

int XmlStream::eventLength() const
{
    return XML_GetCurrentByteCount(m_parser);
}

} // namespace xlsx
