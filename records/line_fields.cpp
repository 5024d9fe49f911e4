#include "records/line_fields.h"

#include "records/text_conversions.h"

#include <algorithm>

void LineFields::split(QStringView line, int upTo)
{
    upTo = std::min(upTo, int(Kept));
    bool quoted = false;
    qsizetype start = 0;
    int n = 0;
    const QChar *text = line.data();
    const qsizetype size = line.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'"') {
            quoted = !quoted;
        } else if (c == RecordSeparator && !quoted) {
            if (++n <= Kept)
                m_fields[size_t(n)] = line.sliced(start, i - start);
            start = i + 1;
            if (n == upTo) {
                m_count = n;
                return;
            }
        }
    }
    if (++n <= Kept)
        m_fields[size_t(n)] = line.sliced(start);
    m_count = n;
}

int shownLineCount(QStringView lineCountField)
{
    // The list asks for every row's height at once: a one-digit count is read without a copy.
    if (lineCountField.size() == 1 && lineCountField.at(0).isDigit() && lineCountField.at(0).unicode() < 128)
        return std::max(lineCountField.at(0).unicode() - u'0', 2);
    const QString text = trimBlanks(lineCountField.toString());
    int d = 2;
    if (!text.isEmpty() && !tryParseInteger(text, d))
        d = 2;
    return std::max(d, 2);
}
