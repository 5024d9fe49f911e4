// The common base of the Excel readers: file version, the cell-format (XF) and
// number-format tables with the date and percent tests, sheet names, shared
// strings and the document summary.
#pragma once

#include "spreadsheet_file.h"
#include "summary_information.h"
#include "wide_strings.h"

#include <cstdint>
#include <string>
#include <vector>

enum TExcelVersion : std::uint8_t {
    evUnknown = 0,
    evExcel2 = 1,
    evExcel3 = 2,
    evExcel4 = 3,
    evExcel5 = 4,
    evExcel7 = 5,
    evExcel8 = 6,
    evExcel9 = 7,
    evExcel12 = 8,
    evExcel12Bin = 9,
};

struct TXFEntry {
    std::int32_t FormatIndex = -1;  // number format; -1 when the record gives none
    std::int32_t FontIndex = 0;
    std::uint8_t Alignment = 0;     // the XF's 3-bit horizontal alignment
};

class TCustomMSExcel : public TSpreadSheetFile {
public:
    TExcelVersion Version = evUnknown;
    bool ParseVBA = false;  // macro extraction is not built; nothing sets this
    std::int32_t SheetIndex = -1;
    TWorkbookSummaryInformation SummaryInformation;
    std::uint64_t StreamPos = 0;
    TWideStrings SheetNames;
    TWideStrings SharedStrings;
    // Change these two through AddFormat, which keeps the date test's memory right.
    std::vector<TXFEntry> XFList;
    // Number-format texts by format number. Kept as UTF-16 so that no character
    // of a format is lost.
    std::vector<std::u16string> FormatList;

    void Prepare() override;

    void AddFormat(std::int32_t index, std::u16string text);
    // alignment -1: the record carries none (stored as 0).
    void AddFormat(std::int32_t formatIndex, std::int32_t fontIndex, std::int32_t alignment);
    // Registers the built-in number formats 0-49.
    void AddBuiltInFormats();

    bool IsDateXF(std::int32_t xf) const;
    bool IsPercentXF(std::int32_t xf) const;

protected:
    enum : std::uint8_t { kKnown = 1, kDate = 2, kPercent = 4 };
    // kDate and kPercent of an XF, remembered per XF: every number cell asks.
    std::uint8_t classOfXF(std::int32_t xf) const;

private:
    // The format text an XF index leads to, nullptr when it leads to none.
    const std::u16string *formatOfXF(std::int32_t xf) const;

    mutable std::vector<std::uint8_t> xfClass_;
};
