// The one exception type of the spreadsheet reader: its message is the text shown
// to the user (UTF-8).
//
// The reader is standard C++ and words its messages in English; the program translates them where
// it reports them. A message with pieces (a name, a number) keeps its pattern ("%1", "%2", ... in
// place of the pieces) and the pieces, so that the pattern is translated and filled afterwards.
// SHEETS_MESSAGE marks a message or pattern for the translation tools and is the text itself.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#define SHEETS_MESSAGE(context, text) text

class SheetsError : public std::runtime_error {
public:
    explicit SheetsError(const std::string &message) : std::runtime_error(message) {}
    explicit SheetsError(const char *message) : std::runtime_error(message) {}
    SheetsError(const char *pattern, std::initializer_list<std::string> pieces)
        : std::runtime_error(filled(pattern, pieces)), m_pattern(pattern), m_pieces(pieces) {}

    // The pattern of a message with pieces, or nullptr for a message as it stands.
    const char *pattern() const noexcept { return m_pattern; }
    const std::vector<std::string> &pieces() const noexcept { return m_pieces; }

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
};
