// The document properties of a workbook, read from the compound file's
// SummaryInformation and DocumentSummaryInformation property sets ([MS-OLEPS]).
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct TWorkbookSummaryInformation {
    // Texts in UTF-8, decoded with the property set's own code page.
    std::string AppName, Author, Comments, Keywords, LastAuthor, RevNumber, Subject, Template,
        Title, Category, PresentationTarget, Manager, Company;
    std::int32_t CharCount = 0, EditTime = 0, PageCount = 0, WordCount = 0, ByteCount = 0,
                 LineCount = 0, ParagraphCount = 0, SlideCount = 0, NoteCount = 0,
                 HiddenSlideCount = 0, MMClipCount = 0, CharCount2 = 0;
    // Date values (days since 1899-12-30, local time); 0 when absent or before 1980.
    double Created = 0, LastPrinted = 0, LastSaved = 0;

    void Clear() { *this = TWorkbookSummaryInformation(); }
    void Assign(const TWorkbookSummaryInformation &other) { *this = other; }
};

// Reads one property-set stream into info; documentSummary selects the id table of
// DocumentSummaryInformation. A malformed stream throws SheetsError, leaving what
// was read before the fault.
void ReadPropertySet(std::span<const std::uint8_t> stream, bool documentSummary,
                     TWorkbookSummaryInformation &info);

// A file time (100 ns since 1601, UTC) as a local date value with DOS-time
// precision; 0 when it cannot be converted (before 1980 or past 2107).
double FileTimeToDateValue(std::uint64_t fileTime);
