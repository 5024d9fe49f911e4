// The common base of the Excel readers: file version, the cell-format (XF) and
// number-format tables with the date and percent tests, sheet names, shared
// strings and the document summary.
#pragma once

#include "sheets/shared_text_table.h"
#include "sheets/sheet_reader.h"
#include "sheets/summary_information.h"
#include "sheets/wide_string_list.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

enum class ExcelVersion : std::uint8_t {
    Unknown = 0,
    Excel2 = 1,
    Excel3 = 2,
    Excel4 = 3,
    Excel5 = 4,
    Excel7 = 5,
    Excel8 = 6,
    Excel9 = 7,
    Excel12 = 8,
    Excel12Bin = 9,
};

struct XfEntry {
    std::int32_t formatIndex = -1; // number format; -1 when the record gives none
    std::int32_t fontIndex = 0;
    std::uint8_t alignment = 0; // the XF's 3-bit horizontal alignment
};

class ExcelReaderBase : public SheetReader {
public:
    ExcelVersion version = ExcelVersion::Unknown;
    std::int32_t sheetIndex = -1;
    WorkbookSummary summaryInformation;
    std::uint64_t streamPos = 0;
    WideStringList sheetNames;
    WideStringList sharedStrings;
    // Change these two through addFormat, which keeps the date test's memory right.
    std::vector<XfEntry> xfList;
    // Number-format texts by format number. Kept as UTF-16 so that no character
    // of a format is lost.
    std::vector<std::u16string> formatList;

    void prepare() override;

    void addFormat(std::int32_t index, std::u16string text);
    // alignment -1: the record carries none (stored as 0).
    void addFormat(std::int32_t formatIndex, std::int32_t fontIndex, std::int32_t alignment);
    // Registers the built-in number formats 0-49.
    void addBuiltInFormats();

    bool isDateXf(std::int32_t xf) const;
    bool isPercentXf(std::int32_t xf) const;

protected:
    enum : std::uint8_t { XfKnown = 1, XfDate = 2, XfPercent = 4 };
    // XfDate and XfPercent of an XF, remembered per XF: every number cell asks.
    std::uint8_t classOfXF(std::int32_t xf) const;

    // Every text the read makes is kept in this one table, which the cells refer to.
    SharedWideText keepText(std::u16string text) { return m_texts.add(std::move(text)); }
    // What a cell referring to shared string index holds: its text with line breaks made CR LF,
    // or an empty text for an index outside the table.
    CellValue sharedStringCell(std::uint32_t index);
    // The same for a table read elsewhere: text is the string at index, nullptr past its end.
    CellValue sharedStringCell(std::uint32_t index, const SharedWideText *text);

private:
    SharedTextTable<char16_t> m_texts;
    // By shared-string index: 0 not looked at yet, 1 delivered as it stands, 2 with its line
    // breaks made CR LF (kept in m_sharedFixed, for the few texts that have line breaks).
    std::vector<std::uint8_t> m_sharedForm;
    std::unordered_map<std::uint32_t, SharedWideText> m_sharedFixed;
    SharedWideText m_emptyText;
    // The format text an XF index leads to, nullptr when it leads to none.
    const std::u16string *formatOfXF(std::int32_t xf) const;

    mutable std::vector<std::uint8_t> m_xfClass;
};
