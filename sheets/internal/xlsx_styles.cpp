#include "sheets/internal/xlsx_styles.h"

#include "sheets/internal/xlsx_xml.h"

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
    explicit StylesHandler(ExcelReaderBase &reader) : m_reader(reader) {}

    void startElement(std::string_view name, const XmlAttributes &attributes) override
    {
        if (name == "numFmt") {
            const std::int32_t id = number(attributes.get("numFmtId"), -1);
            const char *code = attributes.get("formatCode");
            if (id >= 0 && id <= MaxNumberFormatId && code != nullptr)
                m_reader.addFormat(id, decodeText(code));
        } else if (name == "cellXfs") {
            m_inCellFormats = true;
        } else if (name == "xf" && m_inCellFormats) {
            m_inFormat = true;
            m_formatIndex = number(attributes.get("numFmtId"), 0);
            m_fontIndex = number(attributes.get("fontId"), 0);
            m_alignment = 0;
        } else if (name == "alignment" && m_inFormat) {
            const char *horizontal = attributes.get("horizontal");
            m_alignment = horizontal ? horizontalAlignmentCode(horizontal) : 0;
        }
    }
    void endElement(std::string_view name) override
    {
        if (name == "cellXfs") {
            m_inCellFormats = false;
        } else if (name == "xf" && m_inFormat) {
            m_reader.addFormat(m_formatIndex, m_fontIndex, m_alignment);
            m_inFormat = false;
        }
    }
    void characters(std::string_view) override {}

private:
    ExcelReaderBase &m_reader;
    bool m_inCellFormats = false;
    bool m_inFormat = false;
    std::int32_t m_formatIndex = 0;
    std::int32_t m_fontIndex = 0;
    std::int32_t m_alignment = 0;
};

} // namespace

std::int32_t horizontalAlignmentCode(std::string_view name)
{
    static constexpr std::string_view names[] = {"general", "left",    "center",           "right",
                                                 "fill",    "justify", "centerContinuous", "distributed"};
    for (std::int32_t code = 0; code < std::int32_t(std::size(names)); ++code)
        if (names[code] == name)
            return code;
    return 0;
}

void readStyles(const Package &package, const std::string &part, ExcelReaderBase &reader)
{
    StylesHandler handler(reader);
    XmlStream stream(handler, part);
    package.read(part, [&](std::span<const char> chunk) { stream.feed(chunk); });
    stream.finish();
}

} // namespace xlsx
