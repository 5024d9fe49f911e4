// The XML of a workbook's parts, parsed as a stream of events (expat), with the
// document-type machinery refused outright: no part of a workbook needs a DOCTYPE, and
// refusing it closes off entity expansion and external entities at once.
#pragma once

#include "sheets/internal/private.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct XML_ParserStruct;

namespace xlsx {

// An element's attributes as expat hands them: name, value, name, value, ..., null.
// In a stream that resolves namespaces, an attribute in a namespace has its namespace
// URI in front, separated by '|'; otherwise names are as written.
class XmlAttributes {
public:
    explicit XmlAttributes(const char **list) : m_list(list) {}
    // The value of the attribute without namespace of that name; nullptr when absent.
    const char *get(const char *name) const;
    const char **raw() const { return m_list; }

private:
    const char **m_list;
};

class XmlHandler {
public:
    virtual ~XmlHandler() = default;
    // name: the element's local name (its namespace dropped).
    virtual void startElement(std::string_view name, const XmlAttributes &attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    virtual void characters(std::string_view text) = 0;
};

class XmlStream {
public:
    // Whether element and attribute names are resolved against their namespaces. Only the
    // parts that carry relationship ids need it; the others are read faster without, an
    // element's prefix simply dropped.
    enum class Namespaces { Resolved, Dropped };
    // Who reads the markup: expat alone, or the plain-markup scanner (xlsx_xml_scanner.h) with
    // expat reading on from the first thing the scanner leaves to it. The scanner knows no byte
    // offsets, so a handler that asks for eventOffset() needs expat alone; it drops namespaces.
    enum class Reading { Expat, Scanner };

    // partName: named in the messages.
    XmlStream(XmlHandler &handler, std::string partName, Namespaces namespaces = Namespaces::Dropped,
              Reading reading = Reading::Expat);
    ~XmlStream();
    XmlStream(const XmlStream &) = delete;
    XmlStream &operator=(const XmlStream &) = delete;

    void feed(std::span<const char> chunk);
    // Ends the document: fails when it is not complete.
    void finish();

    // Whether the scanner has read the whole document so far, expat not needed.
    bool scannerOnly() const { return m_scanner != nullptr; }

    // Byte offset and length in the document of the event being handled.
    std::int64_t eventOffset() const;
    int eventLength() const;

private:
    void parse(const char *data, int length, bool last);
    void parseAll(std::string_view data);
    // Leaves the rest of the document, from rest on, to expat; consumed is what the scanner read
    // of the bytes it was last given.
    void handOver(std::string_view consumed, std::string_view rest);

    XmlHandler &m_handler;
    std::string m_partName;
    XML_ParserStruct *m_parser;
    bool m_refused = false;
    std::exception_ptr m_handlerError;
    std::unique_ptr<class XmlScanner> m_scanner;
    std::string m_pending;                // the start of a token the scanner needs the next bytes for
    std::string m_prolog;                 // what the scanner read before the root opened
    std::int64_t m_lineOffset = 0;        // lines the scanner read before expat took over
    int m_skipStarts = 0, m_skipEnds = 0; // events of the context expat is given again
};

// The namespace URI of the relationship attributes ("r:id"), transitional and strict.
inline constexpr std::string_view RelationshipsNamespace =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr std::string_view StrictRelationshipsNamespace =
    "http://purl.oclc.org/ooxml/officeDocument/relationships";

// UTF-8 of a part's text as the store's UTF-16, with the "_xHHHH_" escapes of
// SpreadsheetML texts decoded ("_x000D_" a carriage return, "_x005F_" an underscore).
std::u16string decodeText(std::string_view utf8);

// The value of a relationship id attribute (either namespace), nullptr when absent.
const char *relationshipId(const XmlAttributes &attributes);

} // namespace xlsx
