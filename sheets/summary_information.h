// The document properties of a workbook, read from the compound file's
// SummaryInformation and DocumentSummaryInformation property sets ([MS-OLEPS]).
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct WorkbookSummary {
    // Texts in UTF-8, decoded with the property set's own code page.
    std::string appName, author, comments, keywords, lastAuthor, revNumber, subject, templateName, title, category,
        presentationTarget, manager, company;
    std::int32_t charCount = 0, editTime = 0, pageCount = 0, wordCount = 0, byteCount = 0, lineCount = 0,
                 paragraphCount = 0, slideCount = 0, noteCount = 0, hiddenSlideCount = 0, mmClipCount = 0,
                 charCount2 = 0;
    // Date values (days since 1899-12-30, local time); 0 when absent or before 1980.
    double created = 0, lastPrinted = 0, lastSaved = 0;

    void clear() { *this = WorkbookSummary(); }
    void assign(const WorkbookSummary &other) { *this = other; }
};

// Reads one property-set stream into info; documentSummary selects the id table of
// DocumentSummaryInformation. A malformed stream throws SheetsError, leaving what
// was read before the fault.
void readPropertySet(std::span<const std::uint8_t> stream, bool documentSummary, WorkbookSummary &info);

// A file time (100 ns since 1601, UTC) as a local date value with DOS-time
// precision; 0 when it cannot be converted (before 1980 or past 2107).
double fileTimeToDateValue(std::uint64_t fileTime);
