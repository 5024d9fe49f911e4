// Format tables of the Excel readers and the tests that tell dates and percents.
#include "sheets/excel_reader_base.h"

#include "sheets/internal/biff_text.h"

#include <algorithm>
#include "sheets/sheets_error.h"

namespace {

// Built-in number formats of Excel, by index; 23-36 have no fixed text.
const char *const BuiltInFormats[50] = {
    "General",
    "0",
    "0.00",
    "#,##0",
    "#,##0.00",
    "($#,##0_);($#,##0)",
    "($#,##0_);[Red]($#,##0)",
    "($#,##0.00_);($#,##0.00)",
    "($#,##0.00_);[Red]($#,##0.00)",
    "0%",
    "0.00%",
    "0.00E+00",
    "# ?/?",
    "# ?\?/?\?",
    "m/d/yy",
    "d-mmm-yy",
    "d-mmm",
    "mmm-yy",
    "h:mm AM/PM",
    "h:mm:ss AM/PM",
    "h:mm",
    "h:mm:ss",
    "m/d/yy h:mm",
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    "(#,##0_);(#,##0)",
    "(#,##0_);[Red](#,##0)",
    "(#,##0.00_);(#,##0.00)",
    "(#,##0.00_);[Red](#,##0.00)",
    "_(* #,##0_);_(* (#,##0);_(* \"-\"_);_(@_)",
    "_($* #,##0_);_($* (#,##0);_($* \"-\"_);_(@_)",
    "_(* #,##0.00_);_(* (#,##0.00);_(* \"-\"??_);_(@_)",
    "_($* #,##0.00_);_($* (#,##0.00);_($* \"-\"??_);_(@_)",
    "mm:ss",
    "[h]:mm:ss",
    "mm:ss.0",
    "##0.0E+0",
    "@",
};

// Format numbers are 16-bit in every file version.
constexpr std::int32_t MaxFormatIndex = 0xFFFF;

std::u16string ascii(const char *text)
{
    std::u16string out;
    for (; *text; ++text)
        out += char16_t(static_cast<unsigned char>(*text));
    return out;
}

} // namespace

void ExcelReaderBase::prepare()
{
    SheetReader::prepare();
    sharedStrings.clear();
    m_sharedForm.clear();
    m_sharedFixed.clear();
    m_texts.clear();
    m_emptyText = keepText(std::u16string());
    summaryInformation.clear();
    xfList.clear();
    formatList.clear();
    m_xfClass.clear();
    sheetIndex = -1;
    sheetNames.clear();
}

void ExcelReaderBase::addFormat(std::int32_t index, std::u16string text)
{
    if (index < 0 || index > MaxFormatIndex)
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "Number format index %1 is out of range"),
                          {std::to_string(index)});
    if (formatList.size() <= std::size_t(index))
        formatList.resize(std::size_t(index) + 1);
    formatList[std::size_t(index)] = std::move(text);
    m_xfClass.clear();
}

void ExcelReaderBase::addFormat(std::int32_t formatIndex, std::int32_t fontIndex, std::int32_t alignment)
{
    XfEntry entry;
    entry.formatIndex = formatIndex;
    entry.fontIndex = fontIndex;
    entry.alignment = alignment == -1 ? 0 : std::uint8_t(alignment & 7);
    xfList.push_back(entry);
    m_xfClass.clear();
}

void ExcelReaderBase::addBuiltInFormats()
{
    for (std::int32_t i = 0; i < 50; ++i)
        addFormat(i, BuiltInFormats[i] ? ascii(BuiltInFormats[i]) : std::u16string());
}

const std::u16string *ExcelReaderBase::formatOfXF(std::int32_t xf) const
{
    if (xf < 0)
        return nullptr;
    std::int32_t format = xf;
    if (std::size_t(xf) < xfList.size()) {
        format = xfList[std::size_t(xf)].formatIndex;
        if (format <= 0)
            return nullptr;
    }
    if (std::size_t(format) >= formatList.size())
        return nullptr;
    return &formatList[std::size_t(format)];
}

std::uint8_t ExcelReaderBase::classOfXF(std::int32_t xf) const
{
    const bool cached = xf >= 0 && std::size_t(xf) < xfList.size();
    if (cached) {
        if (m_xfClass.size() != xfList.size())
            m_xfClass.assign(xfList.size(), 0);
        if (m_xfClass[std::size_t(xf)] & XfKnown)
            return m_xfClass[std::size_t(xf)];
    }
    std::uint8_t result = XfKnown;
    if (const std::u16string *format = formatOfXF(xf)) {
        char16_t previous = 0;
        for (char16_t c : *format) {
            if (c >= u'A' && c <= u'Z')
                c = char16_t(c - u'A' + u'a');
            if (c == previous && (c == u'd' || c == u'm' || c == u'y'))
                result |= XfDate;
            if (c == u'%')
                result |= XfPercent;
            previous = c;
        }
    }
    if (cached)
        m_xfClass[std::size_t(xf)] = result;
    return result;
}

bool ExcelReaderBase::isDateXf(std::int32_t xf) const
{
    return classOfXF(xf) & XfDate;
}

bool ExcelReaderBase::isPercentXf(std::int32_t xf) const
{
    return classOfXF(xf) & XfPercent;
}

CellValue ExcelReaderBase::sharedStringCell(std::uint32_t index)
{
    if (index >= std::uint32_t(sharedStrings.count()))
        return sharedStringCell(index, nullptr);
    return sharedStringCell(index, &sharedStrings.sharedAt(std::int32_t(index)));
}

CellValue ExcelReaderBase::sharedStringCell(std::uint32_t index, const SharedWideText *text)
{
    if (text == nullptr)
        return CellValue::fromWide(m_emptyText);
    if (m_sharedForm.size() <= index)
        m_sharedForm.resize(std::max<std::size_t>(std::size_t(index) + 1, m_sharedForm.size() * 2));
    std::uint8_t &form = m_sharedForm[index];
    if (form == 0) {
        form = needsLineBreakFix(**text) ? 2 : 1;
        if (form == 2)
            m_sharedFixed.emplace(index, keepText(fixLineBreaks(**text)));
    }
    if (form == 2)
        return CellValue::fromWide(m_sharedFixed.at(index));
    return CellValue::fromWide(*text);
}
