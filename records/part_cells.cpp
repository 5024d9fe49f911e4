#include "records/part_cells.h"

#include "records/text_conversions.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

constexpr int MaxParts = ScheduleRow::MaxParts;

QString VacationPart::*fieldOf(PartColumn column)
{
    switch (column) {
    case PartColumn::ActualStart:
        return &VacationPart::actualStart;
    case PartColumn::TransferBasis:
        return &VacationPart::transferBasis;
    case PartColumn::ExpectedStart:
        break;
    }
    return &VacationPart::expectedStart;
}

QString UnplacedPartCells::*unplacedOf(PartColumn column)
{
    switch (column) {
    case PartColumn::ActualStart:
        return &UnplacedPartCells::actualStart;
    case PartColumn::TransferBasis:
        return &UnplacedPartCells::transferBasis;
    case PartColumn::ExpectedStart:
        break;
    }
    return &UnplacedPartCells::expectedStart;
}

PartCellTexts PartCellsReading::*memberOf(PartColumn column)
{
    switch (column) {
    case PartColumn::ActualStart:
        return &PartCellsReading::actualStart;
    case PartColumn::TransferBasis:
        return &PartCellsReading::transferBasis;
    case PartColumn::ExpectedStart:
        break;
    }
    return &PartCellsReading::expectedStart;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(QChar(u'\n')) || text.contains(QChar(u'\r'));
}

QStringList linesOf(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar(u'\r'), QChar(u'\n'));
    return text.split(QChar(u'\n'));
}

// The days a part's period states: its start, and its end when the text gives one after it.
struct PlannedSpan {
    QDate start;
    QDate end;
    bool holds(const QDate &day) const { return start.isValid() && day >= start && day <= end; }
};

PlannedSpan plannedSpan(const VacationPart &part)
{
    PlannedSpan span;
    if (!tryParseDate(part.period.left(10), span.start))
        return {};
    span.end = span.start;
    QDate end;
    if (part.period.size() > 11 && part.period.at(10) == QChar(u'-') && tryParseDate(part.period.mid(11), end)
        && end >= span.start)
        span.end = end;
    return span;
}

QDate dateOf(const QString &text)
{
    QDate date;
    if (!isBlank(text))
        tryParseDate(text, date);
    return date;
}

class Reader {
public:
    Reader(const ScheduleRow &row, PartCellsReading &reading) : m_row(row), m_reading(reading)
    {
        for (int k = 1; k <= MaxParts; ++k)
            if (row.part(k).isStated())
                m_stated.push_back(k);
    }

    // The cell's lines where they stand; a lone line in a row of several parts waits (true).
    bool take(PartColumn column, const QString &cell)
    {
        PartCellTexts &texts = textsOf(column);
        if (hasLineBreak(cell)) {
            QStringList lines = linesOf(cell);
            for (int k = 1; k <= MaxParts && k <= lines.size(); ++k) {
                texts.parts[size_t(k - 1)] = lines.at(k - 1);
                if (!isBlank(lines.at(k - 1)) && !m_row.part(k).isStated())
                    note(column, k, lines.at(k - 1), PartCellProblem::NoSuchPart);
            }
            if (lines.size() > MaxParts) {
                lines = lines.mid(MaxParts);
                while (!lines.isEmpty() && lines.last().isEmpty())
                    lines.removeLast();
                // One note for them all: a pasted column of a thousand lines is one fault.
                for (int i = 0; i < lines.size(); ++i) {
                    if (!isBlank(lines.at(i))) {
                        note(column, MaxParts + 1 + i, lines.at(i), PartCellProblem::BeyondLastPart);
                        break;
                    }
                }
                texts.unplaced = lines.join(QChar(u'\n'));
            }
            return false;
        }
        if (isBlank(cell))
            return false;
        if (m_stated.size() <= 1) {
            const int k = m_stated.empty() ? 1 : m_stated.front();
            texts.parts[size_t(k - 1)] = cell;
            if (m_stated.empty())
                note(column, 1, cell, PartCellProblem::NoSuchPart);
            return false;
        }
        return true;
    }

    // Places the lone line of `column` on the one stated part `fits` takes; false when there is
    // none or more than one, which is remembered for the note.
    template <typename Fits>
    bool place(PartColumn column, const QString &line, Fits fits)
    {
        std::vector<int> candidates;
        for (int k : m_stated)
            if (fits(k))
                candidates.push_back(k);
        if (candidates.size() == 1) {
            textsOf(column).parts[size_t(candidates.front() - 1)] = line;
            return true;
        }
        if (candidates.size() > 1)
            m_ambiguous[size_t(int(column) - 7)] = true;
        return false;
    }

    void leave(PartColumn column, const QString &line)
    {
        textsOf(column).unplaced = line;
        note(column, 1, line,
             m_ambiguous[size_t(int(column) - 7)] ? PartCellProblem::FitsSeveralParts : PartCellProblem::FitsNoPart);
    }

    bool hasText(PartColumn column, int k) const { return !isBlank(textsOf(column).parts[size_t(k - 1)]); }
    QString text(PartColumn column, int k) const { return textsOf(column).parts[size_t(k - 1)]; }

private:
    PartCellTexts &textsOf(PartColumn column) { return m_reading.*memberOf(column); }
    const PartCellTexts &textsOf(PartColumn column) const { return m_reading.of(column); }

    void note(PartColumn column, int line, const QString &text, PartCellProblem problem)
    {
        m_reading.notes.push_back(PartCellNote{column, line, text, problem});
    }

    const ScheduleRow &m_row;
    PartCellsReading &m_reading;
    std::vector<int> m_stated;
    std::array<bool, 3> m_ambiguous{};
};

} // namespace

bool PartCellTexts::isEmpty() const
{
    for (const QString &text : parts)
        if (!text.isEmpty())
            return false;
    return unplaced.isEmpty();
}

const PartCellTexts &PartCellsReading::of(PartColumn column) const
{
    return this->*memberOf(column);
}

PartCellsReading readPartCells(const QString &actualStart, const QString &transferBasis, const QString &expectedStart,
                               const ScheduleRow &row)
{
    PartCellsReading reading;
    Reader reader(row, reading);
    const bool loneActual = reader.take(PartColumn::ActualStart, actualStart);
    const bool loneBasis = reader.take(PartColumn::TransferBasis, transferBasis);
    const bool loneExpected = reader.take(PartColumn::ExpectedStart, expectedStart);

    const auto plannedHolds = [&](const QDate &day) {
        return [&row, day](int k) { return day.isValid() && plannedSpan(row.part(k)).holds(day); };
    };
    bool expectedPlaced =
        !loneExpected || reader.place(PartColumn::ExpectedStart, expectedStart, plannedHolds(dateOf(expectedStart)));
    const bool basisPlaced = !loneBasis || reader.place(PartColumn::TransferBasis, transferBasis, [&](int k) {
        return reader.hasText(PartColumn::ExpectedStart, k);
    });
    if (!expectedPlaced)
        expectedPlaced = reader.place(PartColumn::ExpectedStart, expectedStart,
                                      [&](int k) { return reader.hasText(PartColumn::TransferBasis, k); });
    const QDate actual = dateOf(actualStart);
    const bool actualPlaced = !loneActual || reader.place(PartColumn::ActualStart, actualStart, [&](int k) {
        return actual.isValid()
               && (plannedSpan(row.part(k)).holds(actual)
                   || dateOf(reader.text(PartColumn::ExpectedStart, k)) == actual);
    });

    if (!actualPlaced)
        reader.leave(PartColumn::ActualStart, actualStart);
    if (!basisPlaced)
        reader.leave(PartColumn::TransferBasis, transferBasis);
    if (!expectedPlaced)
        reader.leave(PartColumn::ExpectedStart, expectedStart);
    return reading;
}

void applyPartCells(ScheduleRow &row, const PartCellsReading &reading)
{
    for (PartColumn column : {PartColumn::ActualStart, PartColumn::TransferBasis, PartColumn::ExpectedStart}) {
        for (int k = 1; k <= MaxParts; ++k)
            row.part(k).*fieldOf(column) = reading.of(column).parts[size_t(k - 1)];
        row.unplaced.*unplacedOf(column) = reading.of(column).unplaced;
    }
}

PartCellTexts partCellTextsOf(const ScheduleRow &row, PartColumn column)
{
    PartCellTexts texts;
    for (int k = 1; k <= MaxParts; ++k)
        texts.parts[size_t(k - 1)] = row.part(k).*fieldOf(column);
    texts.unplaced = row.unplaced.*unplacedOf(column);
    return texts;
}

bool samePartCells(const ScheduleRow &a, const ScheduleRow &b)
{
    for (int k = 1; k <= MaxParts; ++k) {
        const VacationPart &x = a.part(k);
        const VacationPart &y = b.part(k);
        if (x.actualStart != y.actualStart || x.transferBasis != y.transferBasis || x.expectedStart != y.expectedStart)
            return false;
    }
    return a.unplaced == b.unplaced;
}

QString partCellText(const PartCellTexts &texts, const ScheduleRow &row)
{
    int lastValue = 0;
    int lastPart = 0;
    for (int k = 1; k <= MaxParts; ++k) {
        if (!texts.parts[size_t(k - 1)].isEmpty())
            lastValue = k;
        if (row.part(k).isStated())
            lastPart = k;
    }
    if (lastValue == 0)
        return hasLineBreak(texts.unplaced) ? QString(MaxParts, QChar(u'\n')) + texts.unplaced : texts.unplaced;

    QStringList lines;
    const int last = texts.unplaced.isEmpty() ? std::max(lastValue, lastPart) : MaxParts;
    for (int k = 1; k <= last; ++k)
        lines.append(texts.parts[size_t(k - 1)]);
    if (!texts.unplaced.isEmpty())
        lines.append(texts.unplaced);
    return lines.join(QChar(u'\n'));
}

QString partCellNoteText(const PartCellNote &note)
{
    const QString column = QString::number(int(note.column));
    switch (note.problem) {
    case PartCellProblem::NoSuchPart:
        return QCoreApplication::translate("PartCells",
                                           "column %1 gives \"%2\" on line %3, for a period the row does not have; "
                                           "it is kept as it stands")
            .arg(column, note.text, QString::number(note.line));
    case PartCellProblem::FitsNoPart:
        return QCoreApplication::translate("PartCells",
                                           "column %1 gives \"%2\", which fits none of the row's periods; it is kept "
                                           "as it stands")
            .arg(column, note.text);
    case PartCellProblem::FitsSeveralParts:
        return QCoreApplication::translate("PartCells",
                                           "column %1 gives \"%2\", which could be any of several periods; write one "
                                           "line per period in the cell; it is kept as it stands")
            .arg(column, note.text);
    case PartCellProblem::BeyondLastPart:
        return QCoreApplication::translate("PartCells",
                                           "column %1 gives \"%2\" on line %3, after the fifth period's; it is kept as "
                                           "it stands")
            .arg(column, note.text, QString::number(note.line));
    }
    return {};
}
