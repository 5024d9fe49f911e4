#include "import/save_read_back.h"

#include "import/load_xls.h"
#include "import/message_translation.h"
#include "import/record_text.h"
#include "records/core_error.h"
#include "records/field_numbers.h"
#include "records/text_conversions.h"
#include "sheets/byte_source.h"
#include "sheets/workbook_reader.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <span>

namespace {

using GroupField = int (*)(int);

constexpr GroupField Groups[] = {Field::days, Field::period, Field::kind};
constexpr int TextFields[] = {Field::OrderNumber, Field::Position, Field::FullName, Field::PersonnelNumber};
constexpr int NamesShown = 3;

// A line's fields 1 to 24 as splitRecord cuts them (a separator inside double quotes is text),
// looked at where they stand: a save asks this of every line of the workbook, twice.
class LineFields {
public:
    explicit LineFields(QStringView line)
    {
        qsizetype start = 0;
        int n = 1;
        bool quoted = false;
        for (qsizetype i = 0; i < line.size() && n < Field::LastField; ++i) {
            const QChar c = line[i];
            if (c == u'"') {
                quoted = !quoted;
            } else if (c == RecordSeparator && !quoted) {
                m_fields[std::size_t(n++)] = line.sliced(start, i - start);
                start = i + 1;
            }
        }
        m_fields[std::size_t(n)] = line.sliced(start);
        // Field 24 keeps what follows it, as the loaded form ends "~~"; it is never compared.
    }
    QStringView operator[](int n) const { return n >= 1 && n <= Field::LastField ? m_fields[std::size_t(n)] : QStringView(); }

private:
    std::array<QStringView, Field::LastField + 1> m_fields{};
};

bool sameGroup(const LineFields &a, const LineFields &b, GroupField field)
{
    for (int k = 1; k <= Field::MaxPeriods; ++k)
        if (a[field(k)] != b[field(k)])
            return false;
    return true;
}

// Field n's text in the loaded form: fields 1 to 23 each followed by "~", then one "~" more.
class LoadedForm {
public:
    explicit LoadedForm(qsizetype size) { m_text.reserve(size + 32); }
    void set(int n, QStringView text) { m_fields[std::size_t(n)] = text; }
    void own(int n, QString text)
    {
        m_owned[std::size_t(n)] = std::move(text);
        m_fields[std::size_t(n)] = m_owned[std::size_t(n)];
    }
    QString text()
    {
        for (int n = 1; n <= 23; ++n) {
            m_text += m_fields[std::size_t(n)];
            m_text += RecordSeparator;
        }
        m_text += RecordSeparator;
        return std::move(m_text);
    }

private:
    std::array<QStringView, 24> m_fields{};
    std::array<QString, 24> m_owned;
    QString m_text;
};

struct ReadBackSheet {
    QString caption;
    std::vector<QString> rows;  // as IntendedSheet::rows
};

// The written workbook as a load gives it, sheet by sheet.
QMap<int, ReadBackSheet> readBack(const QByteArray &written)
{
    LoadResult loaded;
    try {
        const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t *>(written.constData()),
                                                 std::size_t(written.size()));
        const auto source = std::make_shared<MemoryByteSource>(view);
        const std::unique_ptr<SheetReader> reader = makeWorkbookReader(detectWorkbookFormat(*source));
        reader->loadFromSource(source);
        loaded = loadSheets(reader->sheets);
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &error) {
        throw CoreError(QCoreApplication::translate("SaveReadBack",
                                                    "The schedule was not saved: the workbook as written cannot be "
                                                    "read back (%1). Nothing was written or replaced.")
                            .arg(errorText(error)));
    }
    QMap<int, ReadBackSheet> sheets;
    ReadBackSheet *current = nullptr;
    int currentIndex = -1;
    for (QString &line : loaded.records) {
        const LineFields fields(line);
        const int sheet = fields[Field::SheetIndex].toInt();
        if (current == nullptr || sheet != currentIndex) {
            current = &sheets[sheet];
            currentIndex = sheet;
        }
        if (fields[Field::HeaderMarker] == u"0") {
            current->caption = fields[Field::SheetName].toString();
            continue;
        }
        const int row = fields[Field::RowNumber].toInt();
        if (row < IntendedSheet::FirstRow || !lineHoldsAnything(line))
            continue;
        const std::size_t at = std::size_t(row - IntendedSheet::FirstRow);
        if (current->rows.size() <= at)
            current->rows.resize(at + 1);
        current->rows[at] = std::move(line);
    }
    return sheets;
}

// "5, 7–9, 12": the rows, runs of neighbours joined.
QString rowRanges(const QList<int> &rows)
{
    QStringList parts;
    for (qsizetype i = 0; i < rows.size();) {
        qsizetype j = i;
        while (j + 1 < rows.size() && rows.at(j + 1) == rows.at(j) + 1)
            ++j;
        parts.append(j == i ? QString::number(rows.at(i))
                            : QStringLiteral("%1\u2013%2").arg(rows.at(i)).arg(rows.at(j)));
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

// A worksheet's caption for the message; a damaged file can give one none.
QString shownCaption(const QString &caption)
{
    return caption.isEmpty() ? QCoreApplication::translate("SaveReadBack", "(no name)") : caption;
}

QString nameOf(const QString &line)
{
    return line.isEmpty() ? QString() : trimBlanks(LineFields(line)[Field::FullName].toString());
}

// "worksheet "Цех", rows 5–23 (Григорьев С.А., Яковлев Р.Е., Степанова Г.В. and 15 more)"
QString sheetDifference(const QString &caption, const QList<int> &rows, const QStringList &names)
{
    QString text = rows.size() == 1
        ? QCoreApplication::translate("SaveReadBack", "worksheet \"%1\", row %2").arg(shownCaption(caption), rowRanges(rows))
        : QCoreApplication::translate("SaveReadBack", "worksheet \"%1\", rows %2").arg(shownCaption(caption), rowRanges(rows));
    if (names.isEmpty())
        return text;
    QString shown = names.mid(0, NamesShown).join(QStringLiteral(", "));
    if (names.size() > NamesShown)
        shown = QCoreApplication::translate("SaveReadBack", "%1 and %2 more").arg(shown, QString::number(names.size() - NamesShown));
    return QStringLiteral("%1 (%2)").arg(text, shown);
}

} // namespace

void IntendedSheet::setRow(int row, QString line)
{
    if (row < FirstRow)
        return;
    const std::size_t at = std::size_t(row - FirstRow);
    if (rows.size() <= at)
        rows.resize(at + 1);
    rows[at] = std::move(line);
}

QString IntendedSheet::row(int row) const
{
    const std::size_t at = std::size_t(row - FirstRow);
    return row >= FirstRow && at < rows.size() ? rows[at] : QString();
}

bool lineHoldsAnything(const QString &line)
{
    int field = 1;
    bool quoted = false;
    for (const QChar c : line) {
        if (c == RecordSeparator && !quoted) {
            ++field;
            continue;
        }
        if (c == u'"')
            quoted = !quoted;
        if (field >= Field::OrderNumber && field <= Field::kind(Field::MaxPeriods) && field != Field::LineCount)
            return true;
    }
    return false;
}

QString intendedLine(const QString &line, int sheetIndex, int row, const QString &kept)
{
    const QString sheetText = QString::number(sheetIndex);
    const QString rowText = QString::number(row);
    const LineFields given(line);
    const bool keeps = !kept.isEmpty();
    const LineFields loaded(keeps ? QStringView(kept) : QStringView());
    // Most lines of a recalculated schedule are the text they were loaded as, in their own row.
    if (keeps && line == kept && loaded[Field::SheetIndex] == sheetText && loaded[Field::RowNumber] == rowText)
        return kept;

    LoadedForm out(line.size());
    out.set(Field::SheetIndex, sheetText);
    out.set(Field::RowNumber, rowText);
    out.set(Field::Mark, u"x");
    for (const int field : TextFields) {
        if (keeps && given[field] == loaded[field])
            out.set(field, loaded[field]);
        else
            out.own(field, recordSafeText(given[field]));
    }
    for (const GroupField group : Groups) {
        const bool days = group == Groups[0];
        if (keeps && sameGroup(given, loaded, group)) {
            for (int k = 1; k <= Field::MaxPeriods; ++k)
                out.set(group(k), loaded[group(k)]);
            if (days)
                out.set(Field::LineCount, loaded[Field::LineCount]);
            continue;
        }
        // What the load makes of a cell written from these values: each value without the blanks
        // at its ends, in its own position; the line count follows the days cell: at least two,
        // one per value up to the last one written (empty values after it are not written).
        int last = 0;
        for (int k = 1; k <= Field::MaxPeriods; ++k) {
            QString value = recordSafeText(trimBlanks(given[group(k)].toString()));
            if (!value.isEmpty())
                last = k;
            out.own(group(k), std::move(value));
        }
        if (days)
            out.own(Field::LineCount, QString::number(std::max(2, last)));
    }
    return out.text();
}

void checkReadBack(const QByteArray &written, const std::vector<IntendedSheet> &intended)
{
    const QMap<int, ReadBackSheet> found = readBack(written);
    QStringList differences;
    QList<int> seen;
    for (const IntendedSheet &sheet : intended) {
        seen.append(sheet.sheetIndex);
        const auto at = found.constFind(sheet.sheetIndex);
        if (at == found.cend() || at->caption != sheet.caption) {
            differences.append(QCoreApplication::translate("SaveReadBack", "the worksheet \"%1\" is missing")
                                   .arg(shownCaption(sheet.caption)));
            continue;
        }
        QList<int> rows;
        QStringList names;
        const std::size_t count = std::max(sheet.rows.size(), at->rows.size());
        for (std::size_t i = 0; i < count; ++i) {
            const QString &meant = i < sheet.rows.size() ? sheet.rows[i] : QString();
            const QString &got = i < at->rows.size() ? at->rows[i] : QString();
            if (meant == got)
                continue;
            rows.append(IntendedSheet::FirstRow + int(i));
            // The employee it concerns: the list's, or for a row the list does not have, the file's.
            const QString name = nameOf(meant).isEmpty() ? nameOf(got) : nameOf(meant);
            if (!name.isEmpty() && !names.contains(name))
                names.append(name);
        }
        if (!rows.isEmpty())
            differences.append(sheetDifference(sheet.caption, rows, names));
    }
    for (auto sheet = found.cbegin(); sheet != found.cend(); ++sheet)
        if (!seen.contains(sheet.key()))
            differences.append(QCoreApplication::translate("SaveReadBack", "a worksheet \"%1\" is added")
                                   .arg(shownCaption(sheet->caption)));
    if (!differences.isEmpty())
        throw CoreError(QCoreApplication::translate("SaveReadBack",
                                                    "The schedule was not saved: read back, the workbook as written "
                                                    "differs from the list (%1). Nothing was written or replaced.")
                            .arg(differences.join(QStringLiteral("; "))));
}
