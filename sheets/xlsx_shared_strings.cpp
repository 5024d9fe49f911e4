#include "xlsx_shared_strings.h"

#include "xlsx_xml.h"

namespace xlsx {

namespace {

class SharedStringsHandler final : public XmlHandler {
public:
    explicit SharedStringsHandler(TWideStrings &strings) : strings_(strings) {}

    void startElement(std::string_view name, const XmlAttributes &) override
    {
        if (name == "si") {
            inItem_ = true;
            text_.clear();
        } else if (name == "rPh") {
            ++phonetic_;
        } else if (name == "t" && inItem_ && phonetic_ == 0) {
            inText_ = true;
        }
    }
    void endElement(std::string_view name) override
    {
        if (name == "si") {
            strings_.Add(TSharedWideText(decodeText(text_)));
            inItem_ = false;
        } else if (name == "rPh") {
            --phonetic_;
        } else if (name == "t") {
            inText_ = false;
        }
    }
    void characters(std::string_view text) override
    {
        if (inText_)
            text_.append(text);
    }

private:
    TWideStrings &strings_;
    std::string text_;
    bool inItem_ = false;
    bool inText_ = false;
    int phonetic_ = 0;
};

} // namespace

void readSharedStrings(const Package &package, const std::string &part, TWideStrings &strings)
{
    SharedStringsHandler handler(strings);
    XmlStream stream(handler, part);
    package.read(part, [&](std::span<const char> chunk) { stream.feed(chunk); });
    stream.finish();
}

} // namespace xlsx
