#include "xlsx_styles.h"

#include "xlsx_xml.h"

#include <charconv>

namespace xlsx {

namespace {

std::int32_t number(const char *text, std::int32_t otherwise)
{
    if (text == nullptr)
        return otherwise;
    std::int32_t value = 0;
    const std::string_view view(text);
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    return error == std::errc() && end == view.data() + view.size() ? value : otherwise;
}

class StylesHandler final : public XmlHandler {
public:
    explicit StylesHandler(TCustomMSExcel &reader) : reader_(reader) {}

    void startElement(std::string_view name, const XmlAttributes &attributes) override
    {
        if (name == "numFmt") {
            const std::int32_t id = number(attributes.get("numFmtId"), -1);
            const char *code = attributes.get("formatCode");
            if (id >= 0 && id <= MaxNumberFormatId && code != nullptr)
                reader_.AddFormat(id, decodeText(code));
        } else if (name == "cellXfs") {
            inCellFormats_ = true;
        } else if (name == "xf" && inCellFormats_) {
            inFormat_ = true;
            formatIndex_ = number(attributes.get("numFmtId"), 0);
            fontIndex_ = number(attributes.get("fontId"), 0);
            alignment_ = 0;
        } else if (name == "alignment" && inFormat_) {
            const char *horizontal = attributes.get("horizontal");
            alignment_ = horizontal ? horizontalAlignmentCode(horizontal) : 0;
        }
    }
    void endElement(std::string_view name) override
    {
        if (name == "cellXfs") {
            inCellFormats_ = false;
        } else if (name == "xf" && inFormat_) {
            reader_.AddFormat(formatIndex_, fontIndex_, alignment_);
            inFormat_ = false;
        }
    }
    void characters(std::string_view) override {}

private:
    TCustomMSExcel &reader_;
    bool inCellFormats_ = false;
    bool inFormat_ = false;
    std::int32_t formatIndex_ = 0;
    std::int32_t fontIndex_ = 0;
    std::int32_t alignment_ = 0;
};

} // namespace

std::int32_t horizontalAlignmentCode(std::string_view name)
{
    static constexpr std::string_view names[] = {"general", "left",             "center",     "right",
                                                 "fill",    "justify",          "centerContinuous",
                                                 "distributed"};
    for (std::int32_t code = 0; code < std::int32_t(std::size(names)); ++code)
        if (names[code] == name)
            return code;
    return 0;
}

void readStyles(const Package &package, const std::string &part, TCustomMSExcel &reader)
{
    StylesHandler handler(reader);
    XmlStream stream(handler, part);
    package.read(part, [&](std::span<const char> chunk) { stream.feed(chunk); });
    stream.finish();
}

} // namespace xlsx
