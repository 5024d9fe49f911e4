// The one exception type of the spreadsheet reader: its message is the text shown
// to the user (UTF-8), and where the reader knows it, the place in the workbook
// where the fault was met.
//
// The reader is standard C++ and words its messages in English; the program translates them where
// it reports them. A message with pieces (a name, a number) keeps its pattern ("%1", "%2", ... in
// place of the pieces) and the pieces, so that the pattern is translated and filled afterwards.
// SHEETS_MESSAGE marks a message or pattern for the translation tools and is the text itself.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#define SHEETS_MESSAGE(context, text) text

// A place in the workbook stream: the record being read and, inside a sheet, the
// sheet's name and the row of a cell record.
struct SheetsErrorPlace {
    std::uint64_t offset = 0; // stream offset of the record's header
    std::uint16_t record = 0; // its record number
    std::int32_t sheet = -1;  // number of the sheet, -1 before the first one
    std::u16string sheetName;
    std::int32_t row = -1; // 0-based row of a cell record, -1 for other records
};

class SheetsError : public std::runtime_error {
public:
    explicit SheetsError(const std::string &message) : std::runtime_error(message) {}
    explicit SheetsError(const char *message) : std::runtime_error(message) {}
    SheetsError(const char *pattern, std::initializer_list<std::string> pieces)
        : std::runtime_error(filled(pattern, pieces)), m_pattern(pattern), m_pieces(pieces)
    {}
    // The same error, with the place where it was met.
    SheetsError(const SheetsError &error, SheetsErrorPlace place) : SheetsError(error)
    {
        m_place = std::move(place);
        m_placed = true;
    }

    // The pattern of a message with pieces, or nullptr for a message as it stands.
    const char *pattern() const noexcept { return m_pattern; }
    const std::vector<std::string> &pieces() const noexcept { return m_pieces; }
    bool hasPlace() const { return m_placed; }
    const SheetsErrorPlace &place() const { return m_place; }

    // The pattern with %1 ... %9 replaced by the pieces.
    static std::string filled(const char *pattern, const std::vector<std::string> &pieces)
    {
        std::string text;
        for (const char *p = pattern; *p; ++p) {
            if (p[0] == '%' && p[1] >= '1' && p[1] <= '9' && std::size_t(p[1] - '1') < pieces.size()) {
                text += pieces[std::size_t(p[1] - '1')];
                ++p;
            } else {
                text += *p;
            }
        }
        return text;
    }

private:
    const char *m_pattern = nullptr;
    std::vector<std::string> m_pieces;
    SheetsErrorPlace m_place;
    bool m_placed = false;
};
