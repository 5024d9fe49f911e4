#include "import/cell_values.h"
#include "records/record_line.h"
#include "records/schedule_row.h"
#include "import/record_text.h"

namespace {

bool isTrimmed(QChar c)
{
    return c.unicode() <= 32;
}
bool isBlank(QChar c)
{
    return c.unicode() < 32 || c == u' ';
}

} // namespace

void CellValueSplitter::split(QStringView cellText, bool joinHyphens)
{
    qsizetype begin = 0;
    qsizetype end = cellText.size();
    while (begin < end && isTrimmed(cellText[begin]))
        ++begin;
    while (end > begin && isTrimmed(cellText[end - 1]))
        --end;

    // Folding: the schedule has always been read with three passes that each turn a pair of
    // blanks into one, so a run of k blanks ends as ceil(k / 8) of them, and a run of nine or
    // more leaves an empty value between its neighbours.
    // Folding never lengthens the text, so it is written straight into the buffer.
    m_buffer.resize(end - begin);
    QChar *out = m_buffer.data();
    qsizetype written = 0;
    for (qsizetype i = begin; i < end;) {
        if (!isBlank(cellText[i])) {
            out[written++] = cellText[i++];
            continue;
        }
        qsizetype run = 0;
        while (i < end && isBlank(cellText[i])) {
            ++run;
            ++i;
        }
        for (qsizetype k = (run + 7) / 8; k > 0; --k)
            out[written++] = QLatin1Char(' ');
    }
    m_buffer.truncate(written);

    // " - " becomes "-", matched left to right without overlap, written in place.
    if (joinHyphens) {
        qsizetype out = 0;
        const qsizetype n = m_buffer.size();
        QChar *text = m_buffer.data();
        for (qsizetype i = 0; i < n;) {
            if (i + 2 < n && text[i] == u' ' && text[i + 1] == u'-' && text[i + 2] == u' ') {
                text[out++] = QLatin1Char('-');
                i += 3;
            } else {
                text[out++] = text[i++];
            }
        }
        m_buffer.truncate(out);
    }

    m_bounds.clear();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= m_buffer.size(); ++i) {
        if (i == m_buffer.size() || m_buffer[i] == u' ' || m_buffer[i] == RecordLine::Separator) {
            m_bounds.emplace_back(start, i - start);
            start = i + 1;
        }
    }
}

CellValues splitCellValues(const QString &cellText, bool joinHyphens)
{
    CellValueSplitter splitter;
    splitter.split(cellText, joinHyphens);
    CellValues result;
    result.count = splitter.count();
    for (int i = 0; i < splitter.count(); ++i)
        (i < ScheduleRow::MaxParts ? result.fields : result.excess).append(recordSafeText(splitter.value(i)));
    while (result.fields.size() < ScheduleRow::MaxParts)
        result.fields.append(QString());
    return result;
}
