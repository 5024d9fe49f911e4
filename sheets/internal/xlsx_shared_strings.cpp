#include "sheets/internal/xlsx_shared_strings.h"

#include "sheets/internal/xlsx_xml.h"

namespace xlsx {

namespace {

class SharedStringsHandler final : public XmlHandler {
public:
    SharedStringsHandler(WideStringList &strings, SharedTextTable<char16_t> &texts) : m_strings(strings), m_texts(texts) {}

    void startElement(std::string_view name, const XmlAttributes &) override
    {
        if (name == "si") {
            m_inItem = true;
            m_text.clear();
        } else if (name == "rPh") {
            ++m_phonetic;
        } else if (name == "t" && m_inItem && m_phonetic == 0) {
            m_inText = true;
        }
    }
    void endElement(std::string_view name) override
    {
        if (name == "si") {
            m_strings.add(m_texts.add(decodeText(m_text)));
            m_inItem = false;
        } else if (name == "rPh") {
            --m_phonetic;
        } else if (name == "t") {
            m_inText = false;
        }
    }
    void characters(std::string_view text) override
    {
        if (m_inText)
            m_text.append(text);
    }

private:
    WideStringList &m_strings;
    SharedTextTable<char16_t> &m_texts;
    std::string m_text;
    bool m_inItem = false;
    bool m_inText = false;
    int m_phonetic = 0;
};

} // namespace

void readSharedStrings(const Package &package, const std::string &part, WideStringList &strings,
                       SharedTextTable<char16_t> &texts)
{
    SharedStringsHandler handler(strings, texts);
    XmlStream stream(handler, part, XmlStream::Namespaces::Dropped, XmlStream::Reading::Scanner);
    package.read(part, [&](std::span<const char> chunk) { stream.feed(chunk); });
    stream.finish();
}

} // namespace xlsx
