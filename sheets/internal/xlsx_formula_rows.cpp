#include "sheets/internal/xlsx_formula_rows.h"

#include <algorithm>

namespace xlsx {

std::string followingRows(const std::string &formula, const std::map<std::int64_t, std::int64_t> &moved)
{
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto word = [&](char c) { return letter(c) || digit(c) || c == '_' || c == '.'; };
    std::string out;
    out.reserve(formula.size());
    const std::size_t n = formula.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = formula[i];
        if (c == '"' || c == '\'' || c == '[') {
            // A text, a quoted sheet name or a bracketed reference, copied to its end.
            std::size_t end = i + 1;
            if (c == '[') {
                while (end < n && formula[end] != ']')
                    ++end;
            } else {
                while (end < n && !(formula[end] == c && (end + 1 >= n || formula[end + 1] != c)))
                    end += formula[end] == c ? 2 : 1; // a doubled quote stands for one
            }
            end = std::min(end + 1, n);
            out.append(formula, i, end - i);
            i = end;
            continue;
        }
        if (!(letter(c) || c == '$') || (i > 0 && (word(formula[i - 1]) || formula[i - 1] == '$'))) {
            out += c;
            ++i;
            continue;
        }
        std::size_t at = i;
        const bool columnFixed = formula[at] == '$';
        at += columnFixed;
        const std::size_t lettersBegin = at;
        while (at < n && letter(formula[at]) && at - lettersBegin < 4)
            ++at;
        const std::size_t letters = at - lettersBegin;
        const bool rowFixed = at < n && formula[at] == '$';
        const std::size_t digitsBegin = at + rowFixed;
        std::size_t end = digitsBegin;
        while (end < n && digit(formula[end]) && end - digitsBegin < 8)
            ++end;
        const bool reference =
            letters >= 1 && letters <= 3 && end > digitsBegin && formula[digitsBegin] != '0'
            && (end == n || (!word(formula[end]) && formula[end] != '(' && formula[end] != '!' && formula[end] != ':'))
            && (i == 0 || (formula[i - 1] != '!' && formula[i - 1] != ':'));
        if (!reference) {
            // Not a reference (a function's or a name's word): copied whole, so no part of it is
            // taken for one.
            std::size_t wordEnd = i + columnFixed;
            while (wordEnd < n && word(formula[wordEnd]))
                ++wordEnd;
            wordEnd = std::max(wordEnd, i + 1);
            out.append(formula, i, wordEnd - i);
            i = wordEnd;
            continue;
        }
        const std::int64_t row = std::stoll(formula.substr(digitsBegin, end - digitsBegin)) - 1;
        const auto to = moved.find(row);
        out.append(formula, i, digitsBegin - i);
        out += to == moved.end() ? formula.substr(digitsBegin, end - digitsBegin) : std::to_string(to->second + 1);
        i = end;
    }
    return out;
}

} // namespace xlsx
