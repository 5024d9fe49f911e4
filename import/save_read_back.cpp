#include "import/save_read_back.h"

#include "import/load_xls.h"
#include "import/message_translation.h"
#include "import/record_text.h"
#include "records/core_error.h"
#include "records/field_numbers.h"
#include "records/record_fields.h"
#include "records/record_lines.h"
#include "records/text_conversions.h"
#include "sheets/byte_source.h"
#include "sheets/workbook_reader.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <new>
#include <span>

namespace {

using GroupField = int (*)(int);

constexpr GroupField Groups[] = {Field::days, Field::period, Field::kind};
constexpr int TextFields[] = {Field::OrderNumber, Field::Position, Field::FullName, Field::PersonnelNumber};
constexpr int NamesShown = 3;

bool sameGroup(const RecordFields &a, const RecordFields &b, GroupField field)
{
    for (int k = 1; k <= Field::MaxPeriods; ++k)
        if (a.field(field(k)) != b.field(field(k)))
            return false;
    return true;
}

// What the load makes of a cell written from these values: each value without the blanks at its
// ends, in its own position. The line count follows the days cell: at least two, one per value up
// to the last one written (empty values after it are not written).
int writtenGroup(RecordFields &out, const RecordFields &line, GroupField field)
{
    int last = 0;
    for (int k = 1; k <= Field::MaxPeriods; ++k) {
        const QString value = recordSafeText(trimBlanks(line.field(field(k))));
        if (!value.isEmpty())
            last = k;
        out.setField(field(k), value);
    }
    return std::max(2, last);
}

struct ReadBackSheet {
    QString caption;
    QMap<int, QString> rows;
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
    RecordFields fields;
    for (const QString &line : std::as_const(loaded.records)) {
        splitRecord(line, RecordSeparator, fields);
        const int sheet = fields.field(Field::SheetIndex).toInt();
        if (isHeaderLine(fields))
            sheets[sheet].caption = fields.field(Field::SheetName);
        else if (lineHoldsAnything(line))
            sheets[sheet].rows.insert(fields.field(Field::RowNumber).toInt(), line);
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

QString nameOf(const QString &line)
{
    return line.isEmpty() ? QString() : trimBlanks(splitRecord(line).field(Field::FullName));
}

// "worksheet "Цех", rows 5–23 (Григорьев С.А., Яковлев Р.Е., Степанова Г.В. and 15 more)"
QString sheetDifference(const QString &caption, const QList<int> &rows, const QStringList &names)
{
    QString text = rows.size() == 1
        ? QCoreApplication::translate("SaveReadBack", "worksheet \"%1\", row %2").arg(caption, rowRanges(rows))
        : QCoreApplication::translate("SaveReadBack", "worksheet \"%1\", rows %2").arg(caption, rowRanges(rows));
    if (names.isEmpty())
        return text;
    QString shown = names.mid(0, NamesShown).join(QStringLiteral(", "));
    if (names.size() > NamesShown)
        shown = QCoreApplication::translate("SaveReadBack", "%1 and %2 more").arg(shown, QString::number(names.size() - NamesShown));
    return QStringLiteral("%1 (%2)").arg(text, shown);
}

} // namespace

bool lineHoldsAnything(const QString &line)
{
    const RecordFields fields = splitRecord(line);
    for (int n = Field::OrderNumber; n <= Field::kind(Field::MaxPeriods); ++n)
        if (n != Field::LineCount && !fields.field(n).isEmpty())
            return true;
    return false;
}

QString intendedLine(const QString &line, int sheetIndex, int row, const QString &kept)
{
    const RecordFields given = splitRecord(line);
    const bool keeps = !kept.isEmpty();
    const RecordFields loaded = keeps ? splitRecord(kept) : RecordFields();
    RecordFields out;
    out.setField(Field::SheetIndex, QString::number(sheetIndex));
    out.setField(Field::RowNumber, QString::number(row));
    out.setField(Field::Mark, QStringLiteral("x"));
    for (const int field : TextFields)
        out.setField(field, keeps && given.field(field) == loaded.field(field) ? loaded.field(field)
                                                                               : recordSafeText(given.field(field)));
    for (const GroupField group : Groups) {
        if (keeps && sameGroup(given, loaded, group)) {
            for (int k = 1; k <= Field::MaxPeriods; ++k)
                out.setField(group(k), loaded.field(group(k)));
            if (group == Groups[0])
                out.setField(Field::LineCount, loaded.field(Field::LineCount));
        } else {
            const int lineCount = writtenGroup(out, given, group);
            if (group == Groups[0])
                out.setField(Field::LineCount, QString::number(lineCount));
        }
    }
    return joinLoaded(out);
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
            differences.append(QCoreApplication::translate("SaveReadBack", "the worksheet \"%1\" is missing").arg(sheet.caption));
            continue;
        }
        QMap<int, QString> differing;  // row, and the employee it concerns
        auto differs = [&](int row, const QString &meant, const QString &got) {
            if (meant != got)
                differing.insert(row, nameOf(meant).isEmpty() ? nameOf(got) : nameOf(meant));
        };
        for (auto row = sheet.rows.cbegin(); row != sheet.rows.cend(); ++row)
            differs(row.key(), row.value(), at->rows.value(row.key()));
        for (auto row = at->rows.cbegin(); row != at->rows.cend(); ++row)
            if (!sheet.rows.contains(row.key()))
                differs(row.key(), QString(), row.value());
        if (differing.isEmpty())
            continue;
        QStringList names;
        for (const QString &name : std::as_const(differing))
            if (!name.isEmpty() && !names.contains(name))
                names.append(name);
        differences.append(sheetDifference(sheet.caption, differing.keys(), names));
    }
    for (auto sheet = found.cbegin(); sheet != found.cend(); ++sheet)
        if (!seen.contains(sheet.key()))
            differences.append(QCoreApplication::translate("SaveReadBack", "a worksheet \"%1\" is added").arg(sheet->caption));
    if (!differences.isEmpty())
        throw CoreError(QCoreApplication::translate("SaveReadBack",
                                                    "The schedule was not saved: read back, the workbook as written "
                                                    "differs from the list (%1). Nothing was written or replaced.")
                            .arg(differences.join(QStringLiteral("; "))));
}
