// A scanner of the plain markup that worksheets and the shared strings are made of (elements,
// attributes, text and the predefined and character references), several times as fast as expat
// on it. It takes only what it knows to be well-formed: at anything else (a comment, a CDATA
// section, a DOCTYPE, a name or character it does not know, any fault) it stops where that
// begins and expat reads on from there, so every error is still expat's.
#pragma once

#include "sheets/internal/private.h"

#include "sheets/internal/xlsx_xml.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace xlsx {

class XmlScanner {
public:
    explicit XmlScanner(XmlHandler &handler) : m_handler(handler) {}

    enum class Stop {
        NeedMore, // what is left is the start of a token that the next bytes complete
        Handover, // what is left is for expat, from the first byte on
    };
    struct Result {
        std::size_t consumed = 0;
        Stop stop = Stop::NeedMore;
    };
    // Scans from the document's byte offset() on; the bytes it did not consume are given again,
    // with more after them, on the next call.
    Result scan(std::string_view data);

    // What expat needs to read on where the scanner stopped: nothing consumed yet, the document
    // so far ended after its root element, and the elements open, outermost first.
    std::uint64_t offset() const { return m_offset; }
    bool rootOpened() const { return m_rootOpen; }
    bool rootClosed() const { return m_rootClosed; }
    std::vector<std::string_view> openElements() const;
    // Line feeds consumed so far: expat counts its lines from where it takes over.
    std::int64_t lineFeeds() const { return m_lineFeeds; }

private:
    enum class Token { Done, NeedMore, Handover };
    Token prolog(const char *&p, const char *end);
    Token misc(const char *&p, const char *end);
    Token text(const char *&p, const char *end);
    Token startTag(const char *&p, const char *end);
    Token endTag(const char *&p, const char *end);

    XmlHandler &m_handler;
    std::uint64_t m_offset = 0;
    std::int64_t m_lineFeeds = 0;
    bool m_prologDone = false;
    bool m_rootOpen = false;
    bool m_rootClosed = false;
    std::string m_names;                        // the open elements' names, one after the other
    std::vector<std::size_t> m_nameStarts;      // where each begins in m_names
    std::string m_text;                         // the text a reference stands for
    std::string m_attributeText;                // the tag's copy whose names and values end in a 0
    std::vector<std::size_t> m_attributeStarts; // four offsets in the tag per attribute
    std::vector<const char *> m_attributes;
};

} // namespace xlsx
