#include "xlsx_xml.h"

#include "code_pages.h"
#include "sheets_error.h"

#include <expat.h>

#include <cstring>
#include <limits>

namespace xlsx {

namespace {

constexpr char NamespaceSeparator = '|';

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
    for (const char **a = list_; *a != nullptr; a += 2)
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
    std::u16string text = Utf8ToUtf16(utf8);
    if (text.find(u"_x") == std::u16string::npos)
        return text;
    const auto hex = [](char16_t c) -> int {
        if (c >= u'0' && c <= u'9') return c - u'0';
        if (c >= u'a' && c <= u'f') return c - u'a' + 10;
        if (c >= u'A' && c <= u'F') return c - u'A' + 10;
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

XmlStream::XmlStream(XmlHandler &handler, std::string partName, Namespaces namespaces)
    : handler_(handler), partName_(std::move(partName)),
      parser_(namespaces == Namespaces::Resolved ? XML_ParserCreateNS(nullptr, NamespaceSeparator)
                                                 : XML_ParserCreate(nullptr))
{
    if (parser_ == nullptr)
        throw std::bad_alloc();
    XML_SetUserData(parser_, this);
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
    XML_SetElementHandler(
        parser_,
        [](void *self, const char *name, const char **attributes) {
            auto *stream = static_cast<XmlStream *>(self);
            try {
                stream->handler_.startElement(localName(name), XmlAttributes(attributes));
            } catch (const std::exception &error) {
                stream->handlerError_ = error.what();
                XML_StopParser(stream->parser_, XML_FALSE);
            }
        },
        [](void *self, const char *name) {
            auto *stream = static_cast<XmlStream *>(self);
            try {
                stream->handler_.endElement(localName(name));
            } catch (const std::exception &error) {
                stream->handlerError_ = error.what();
                XML_StopParser(stream->parser_, XML_FALSE);
            }
        });
    XML_SetCharacterDataHandler(parser_, [](void *self, const char *text, int length) {
        auto *stream = static_cast<XmlStream *>(self);
        try {
            stream->handler_.characters(std::string_view(text, std::size_t(length)));
        } catch (const std::exception &error) {
            stream->handlerError_ = error.what();
            XML_StopParser(stream->parser_, XML_FALSE);
        }
    });
    // Any document type declaration stops the parse before its internal subset is read.
    XML_SetStartDoctypeDeclHandler(parser_, [](void *self, const char *, const char *, const char *, int) {
        auto *stream = static_cast<XmlStream *>(self);
        stream->refused_ = true;
        XML_StopParser(stream->parser_, XML_FALSE);
    });
    XML_SetEntityDeclHandler(parser_, [](void *self, const char *, int, const char *, int, const char *,
                                         const char *, const char *, const char *) {
        auto *stream = static_cast<XmlStream *>(self);
        stream->refused_ = true;
        XML_StopParser(stream->parser_, XML_FALSE);
    });
    XML_SetExternalEntityRefHandler(parser_, [](XML_Parser, const char *, const char *, const char *,
                                                const char *) { return int(XML_STATUS_ERROR); });
}

XmlStream::~XmlStream() { XML_ParserFree(parser_); }

void XmlStream::parse(const char *data, int length, bool last)
{
    if (XML_Parse(parser_, data, length, last ? XML_TRUE : XML_FALSE) == XML_STATUS_OK)
        return;
    if (refused_)
        throw SheetsError("The workbook's part \"" + partName_ +
                          "\" declares a document type or entities; such XML is refused");
    if (!handlerError_.empty())
        throw SheetsError(handlerError_);
    throw SheetsError("The workbook's part \"" + partName_ + "\" is not well-formed XML (line " +
                      std::to_string(XML_GetCurrentLineNumber(parser_)) + ": " +
                      XML_ErrorString(XML_GetErrorCode(parser_)) + ")");
}

void XmlStream::feed(std::span<const char> chunk)
{
    constexpr std::size_t step = std::size_t(std::numeric_limits<int>::max() / 2);
    while (chunk.size() > step) {
        parse(chunk.data(), int(step), false);
        chunk = chunk.subspan(step);
    }
    parse(chunk.data(), int(chunk.size()), false);
}

void XmlStream::finish() { parse(nullptr, 0, true); }

std::int64_t XmlStream::eventOffset() const { return XML_GetCurrentByteIndex(parser_); }

int XmlStream::eventLength() const { return XML_GetCurrentByteCount(parser_); }

} // namespace xlsx
