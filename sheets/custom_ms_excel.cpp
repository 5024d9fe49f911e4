// Format tables of the Excel readers and the tests that tell dates and percents.
#include "custom_ms_excel.h"

#include "sheets_error.h"

namespace {

// Built-in number formats of Excel, by index; 23-36 have no fixed text.
const char *const kBuiltInFormats[50] = {
    "General", "0", "0.00", "#,##0", "#,##0.00",
    "($#,##0_);($#,##0)", "($#,##0_);[Red]($#,##0)", "($#,##0.00_);($#,##0.00)",
    "($#,##0.00_);[Red]($#,##0.00)", "0%", "0.00%", "0.00E+00", "# ?/?", "# ?\?/?\?",
    "m/d/yy", "d-mmm-yy", "d-mmm", "mmm-yy", "h:mm AM/PM", "h:mm:ss AM/PM", "h:mm",
    "h:mm:ss", "m/d/yy h:mm",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "(#,##0_);(#,##0)", "(#,##0_);[Red](#,##0)", "(#,##0.00_);(#,##0.00)",
    "(#,##0.00_);[Red](#,##0.00)", "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)",
    "_($* #,##0_);_($* (#,##0);_($* \"-\"_);_(@_)",
    "_(* #,##0.00_);_(* (#,##0.00);_(* \"-\"??_);_(@_)",
    "_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"??_);_(@_)", "mm:ss", "[h]:mm:ss", "mm:ss.0",
    "##0.0E+0", "@",
};

// Format numbers are 16-bit in every file version.
constexpr std::int32_t kMaxFormatIndex = 0xFFFF;

std::u16string ascii(const char *text)
{
    std::u16string out;
    for (; *text; ++text)
        out += char16_t(static_cast<unsigned char>(*text));
    return out;
}

} // namespace

void TCustomMSExcel::Prepare()
{
    TSpreadSheetFile::Prepare();
    SharedStrings.Clear();
    SummaryInformation.Clear();
    XFList.clear();
    FormatList.clear();
    xfClass_.clear();
    SheetIndex = -1;
    SheetNames.Clear();
}

void TCustomMSExcel::AddFormat(std::int32_t index, std::u16string text)
{
    if (index < 0 || index > kMaxFormatIndex)
        throw SheetsError("Number format index " + std::to_string(index) + " is out of range");
    if (FormatList.size() <= std::size_t(index))
        FormatList.resize(std::size_t(index) + 1);
    FormatList[std::size_t(index)] = std::move(text);
    xfClass_.clear();
}

void TCustomMSExcel::AddFormat(std::int32_t formatIndex, std::int32_t fontIndex, std::int32_t alignment)
{
    TXFEntry entry;
    entry.FormatIndex = formatIndex;
    entry.FontIndex = fontIndex;
    entry.Alignment = alignment == -1 ? 0 : std::uint8_t(alignment & 7);
    XFList.push_back(entry);
    xfClass_.clear();
}

void TCustomMSExcel::AddBuiltInFormats()
{
    for (std::int32_t i = 0; i < 50; ++i)
        AddFormat(i, kBuiltInFormats[i] ? ascii(kBuiltInFormats[i]) : std::u16string());
}

const std::u16string *TCustomMSExcel::formatOfXF(std::int32_t xf) const
{
    if (xf < 0)
        return nullptr;
    std::int32_t format = xf;
    if (std::size_t(xf) < XFList.size()) {
        format = XFList[std::size_t(xf)].FormatIndex;
        if (format <= 0)
            return nullptr;
    }
    if (std::size_t(format) >= FormatList.size())
        return nullptr;
    return &FormatList[std::size_t(format)];
}

std::uint8_t TCustomMSExcel::classOfXF(std::int32_t xf) const
{
    const bool cached = xf >= 0 && std::size_t(xf) < XFList.size();
    if (cached) {
        if (xfClass_.size() != XFList.size())
            xfClass_.assign(XFList.size(), 0);
        if (xfClass_[std::size_t(xf)] & kKnown)
            return xfClass_[std::size_t(xf)];
    }
    std::uint8_t result = kKnown;
    if (const std::u16string *format = formatOfXF(xf)) {
        char16_t previous = 0;
        for (char16_t c : *format) {
            if (c >= u'A' && c <= u'Z')
                c = char16_t(c - u'A' + u'a');
            if (c == previous && (c == u'd' || c == u'm' || c == u'y'))
                result |= kDate;
            if (c == u'%')
                result |= kPercent;
            previous = c;
        }
    }
    if (cached)
        xfClass_[std::size_t(xf)] = result;
    return result;
}

bool TCustomMSExcel::IsDateXF(std::int32_t xf) const { return classOfXF(xf) & kDate; }

bool TCustomMSExcel::IsPercentXF(std::int32_t xf) const { return classOfXF(xf) & kPercent; }
