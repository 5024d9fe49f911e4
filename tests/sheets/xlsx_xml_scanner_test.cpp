// The plain-markup scanner against expat: on every document, cut into chunks of every size,
// the handler sees the same elements, attributes and text and a fault is a fault, whether the
// scanner read the part or handed it to expat where it stopped; read whole, a fault gives expat's
// own message with its line.
#include "sheets/internal/xlsx_xml.h"
#include "sheets/sheets_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using xlsx::XmlStream;

// Every event as a line; text between two element events is joined, as handlers join it.
class RecordingHandler final : public xlsx::XmlHandler {
public:
    std::vector<std::string> events;

    void startElement(std::string_view name, const xlsx::XmlAttributes &attributes) override
    {
        flush();
        std::string line = "<" + std::string(name);
        for (const char **a = attributes.raw(); *a != nullptr; a += 2)
            line += std::string(" ") + a[0] + "=[" + a[1] + "]";
        events.push_back(line);
    }
    void endElement(std::string_view name) override
    {
        flush();
        events.push_back("/" + std::string(name));
    }
    void characters(std::string_view text) override { m_text.append(text); }
    void flush()
    {
        if (!m_text.empty())
            events.push_back("text [" + m_text + "]");
        m_text.clear();
    }

private:
    std::string m_text;
};

struct Outcome {
    std::vector<std::string> events;
    std::string error;
};

Outcome read(const std::string &xml, XmlStream::Reading reading, std::size_t chunk)
{
    RecordingHandler handler;
    Outcome outcome;
    try {
        XmlStream stream(handler, "part.xml", XmlStream::Namespaces::Dropped, reading);
        for (std::size_t at = 0; at < xml.size(); at += chunk)
            stream.feed(std::span<const char>(xml.data() + at, std::min(chunk, xml.size() - at)));
        stream.finish();
    } catch (const SheetsError &error) {
        outcome.error = error.what();
    }
    handler.flush();
    outcome.events = handler.events;
    // Text that stood right before a fault may or may not reach the handler (expat holds back the
    // text before a "]]>"): a read that fails keeps nothing of it, so only the elements count.
    if (!outcome.error.empty())
        while (!outcome.events.empty() && outcome.events.back().starts_with("text "))
            outcome.events.pop_back();
    return outcome;
}

const std::string Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";

TEST(XmlScanner, ReadsEveryDocumentAsExpatDoesInChunksOfEverySize)
{
    const struct {
        const char *name;
        std::string xml;
    } cases[] = {
        {"a worksheet as Excel writes it",
         Declaration
             + "<worksheet xmlns=\"urn:main\" xmlns:r=\"urn:r\"><sheetData><row r=\"1\" spans=\"1:2\">"
               "<c r=\"A1\" s=\"1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>2.5</v></c></row></sheetData></worksheet>"},
        {"prefixed names, empty elements, single quotes and blanks around =",
         "<x:sst xmlns:x='urn:main'><x:si><x:t xml:space = 'preserve'> a </x:t></x:si><x:si/></x:sst>"},
        {"references and Cyrillic text",
         Declaration
             + "<sst><si><t>&lt;Отпуск&gt; &amp; &quot;x&quot; &apos;y&apos; &#1025;&#x451;&#x1F600;</t></si></sst>"},
        {"line ends as CR LF, a lone CR and LF inside text and tags",
         "<a\r\n b=\"1\"\r>one\r\ntwo\rthree\nfour</a\n>\r\n"},
        {"a byte-order mark", "\xEF\xBB\xBF" + Declaration + "<a>x</a>"},
        {"no declaration and blanks before the root", "  \n <a b=\"\xD0\x81\">\xE2\x82\xAC\xF0\x9F\x98\x80</a>"},
        {"a comment, a CDATA section and a processing instruction inside",
         Declaration + "<a><!-- c --><b>x</b><![CDATA[<y>]]><?pi data?><c/></a>"},
        {"a comment after the root", "<a/>\n<!-- end -->\n"},
        {"an attribute with a reference and one with a tab", "<a b=\"x&amp;y\"><c d=\"1\te\"/></a>"},
        {"an entity of its own", "<a>&nbsp;</a>"},
        {"a mismatched end tag", "<a><b>x</c></a>"},
        {"a duplicate attribute", "<a b=\"1\" b=\"2\"/>"},
        {"attributes without a blank between", "<a b=\"1\"c=\"2\"/>"},
        {"a document cut short", Declaration + "<a><b>text"},
        {"a tag cut short", "<a><b c=\"1"},
        {"no root at all", Declaration},
        {"an empty part", ""},
        {"text after the root", "<a/>junk"},
        {"a second root", "<a/><b/>"},
        {"]]> in text", "<a>x]]>y</a>"},
        {"a control character in text", std::string("<a>x\x01y</a>")},
        {"a zero byte in text", std::string("<a>x\0y</a>", 9)},
        {"broken UTF-8", "<a>\xD0</a>"},
        {"an overlong UTF-8 sequence", "<a>\xC0\xAF</a>"},
        {"a surrogate in UTF-8", "<a>\xED\xA0\x80</a>"},
        {"U+FFFE", "<a>\xEF\xBF\xBE</a>"},
        {"a reference to a character XML does not allow", "<a>&#1;</a>"},
        {"a character reference too long", "<a>&#x0000000041;</a>"},
        {"a Cyrillic element name", "<a><имя>x</имя></a>"},
        {"a DOCTYPE", "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>"},
        {"another encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a>\xE9</a>"},
        {"another version", "<?xml version=\"1.1\"?><a/>"},
        {"a declaration not at the start", " <?xml version=\"1.0\"?><a/>"},
        {"an end tag at the top", "</a>"},
        {"a fault on a later line", "<a>\n<b>\n\n<c></b>\n</a>"},
        {"a fault after a line of CR LF", "<a>\r\n\r<b>&bad;</b></a>"},
        {"a fault after line ends outside the root", "\n\r\n<a/>\n\r\n \r junk"},
        // Before the root, expat tells faults by where they stand from the document's start.
        {"a zero byte after a blank before the root", std::string(" \0]", 3)},
        {"a fault after the declaration", Declaration + std::string("\x01<a/>")},
        {"a root start tag the scanner leaves to expat", Declaration + "<a b=\"&amp;\"><c/>x</a>"},
        {"a word and more after the root", Declaration + "\n<s: a=\"b\"/>standalone=\"yes\"?>\n<s"},
    };
    for (const auto &c : cases) {
        const std::size_t whole = std::max<std::size_t>(c.xml.size(), 1);
        const Outcome expected = read(c.xml, XmlStream::Reading::Expat, whole);
        for (const std::size_t chunk :
             {std::size_t(1), std::size_t(2), std::size_t(3), std::size_t(7), std::size_t(64), whole}) {
            const Outcome scanned = read(c.xml, XmlStream::Reading::Scanner, chunk);
            EXPECT_EQ(scanned.events, expected.events) << c.name << ", chunks of " << chunk;
            // Expat words some faults by where its chunks end (a token cut, a CR LF counted as two
            // lines): the words agree for a document read whole, the fault itself always.
            if (chunk == whole)
                EXPECT_EQ(scanned.error, expected.error) << c.name;
            else
                EXPECT_EQ(scanned.error.empty(), expected.error.empty()) << c.name << ", chunks of " << chunk;
        }
    }
}

TEST(XmlScanner, FaultsKeepTheirLineAndTheHandlersOwnErrorStaysItself)
{
    EXPECT_EQ(read("<a>\n\n<b></c></a>", XmlStream::Reading::Scanner, 4).error,
              "The workbook's part \"part.xml\" is not well-formed XML (line 3: mismatched tag)");

    class Refusing final : public xlsx::XmlHandler {
    public:
        void startElement(std::string_view name, const xlsx::XmlAttributes &) override
        {
            if (name == "bad")
                throw SheetsError(SHEETS_MESSAGE("SheetsError", "refused %1"), {"here"});
        }
        void endElement(std::string_view) override {}
        void characters(std::string_view) override {}
    };
    for (const auto reading : {XmlStream::Reading::Expat, XmlStream::Reading::Scanner}) {
        Refusing handler;
        XmlStream stream(handler, "part.xml", XmlStream::Namespaces::Dropped, reading);
        const std::string xml = "<a><!-- expat reads on from here --><bad/></a>";
        try {
            stream.feed(std::span<const char>(xml.data(), xml.size()));
            stream.finish();
            FAIL();
        } catch (const SheetsError &error) {
            // The pattern goes with it, so that the message is translated.
            ASSERT_NE(error.pattern(), nullptr);
            EXPECT_STREQ(error.pattern(), "refused %1");
        }
    }
}

// What the scanner knows it reads to the end, in pieces as large as the package's, without expat;
// anything it does not know is expat's from there on.
TEST(XmlScanner, ReadsAWorksheetAsExcelWritesItAlone)
{
    std::string xml = Declaration + "<worksheet xmlns=\"urn:main\"><sheetData>";
    for (int r = 1; r <= 20000; ++r)
        xml += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\" t=\"s\"><v>"
               + std::to_string(r) + "</v></c><c r=\"B" + std::to_string(r) + "\"><v>2.5</v></c></row>";
    xml += "</sheetData></worksheet>";
    ASSERT_GT(xml.size(), std::size_t(1) << 20);
    for (const bool comment : {false, true}) {
        const std::size_t commentAt = xml.find("<row", 300000);
        const std::string part = comment ? xml.substr(0, commentAt) + "<!-- c -->" + xml.substr(commentAt) : xml;
        RecordingHandler handler;
        XmlStream stream(handler, "part.xml", XmlStream::Namespaces::Dropped, XmlStream::Reading::Scanner);
        for (std::size_t at = 0; at < part.size(); at += 256 << 10)
            stream.feed(std::span<const char>(part.data() + at, std::min<std::size_t>(256 << 10, part.size() - at)));
        stream.finish();
        EXPECT_EQ(stream.scannerOnly(), !comment);
        EXPECT_EQ(handler.events.size(), 4u + 20000 * 12);
    }
}

TEST(XmlScanner, ALongTokenGoesToExpatWithoutBeingReadAgainAndAgain)
{
    // A text of 8 MiB and a tag of 1 MiB, fed in the package's chunks: the scanner must not wait for them
    // by scanning what it has again at every chunk.
    std::string xml = "<a>" + std::string(8 << 20, 'x') + "<b c=\"" + std::string(1 << 20, 'y') + "\"/></a>";
    const Outcome outcome = read(xml, XmlStream::Reading::Scanner, 65536);
    EXPECT_EQ(outcome.error, "");
    ASSERT_EQ(outcome.events.size(), 5u);
    EXPECT_EQ(outcome.events[1].size(), std::size_t(8 << 20) + 7);
}

} // namespace
