#include "import/save_read_back.h"

#include "import/load_xls.h"
#include "import/message_translation.h"
#include "import/record_text.h"
#include "records/core_error.h"
#include "records/part_cells.h"
#include "records/service_worksheets.h"
#include "records/record_line.h"
#include "records/text_conversions.h"
#include "sheets/byte_source.h"
#include "sheets/workbook_reader.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <span>

namespace {

constexpr int NamesShown = 3;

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

// "worksheet "Цех", rows 5–23 (Григорьев С.А., Яковлев Р.Е., Степанова Г.В. and 15 more)"
QString sheetDifference(const QString &caption, const QList<int> &rows, const QStringList &names)
{
    QString text = rows.size() == 1 ? QCoreApplication::translate("SaveReadBack", "worksheet \"%1\", row %2")
                                          .arg(shownCaption(caption), rowRanges(rows))
                                    : QCoreApplication::translate("SaveReadBack", "worksheet \"%1\", rows %2")
                                          .arg(shownCaption(caption), rowRanges(rows));
    if (names.isEmpty())
        return text;
    QString shown = names.mid(0, NamesShown).join(QStringLiteral(", "));
    if (names.size() > NamesShown)
        shown = QCoreApplication::translate("SaveReadBack", "%1 and %2 more")
                    .arg(shown, QString::number(names.size() - NamesShown));
    return QStringLiteral("%1 (%2)").arg(text, shown);
}

// The rows and employees of one worksheet that differ, by row.
struct SheetDifferences {
    std::map<int, QString> names; // row -> the employee it concerns (may be empty)
};

// The written workbook as a load gives it, compared row by row with what was meant as the rows
// come, none of them kept: what differs, and the worksheets the load gave.
class ReadBack : public LoadSink {
public:
    ReadBack(const std::vector<IntendedSheet> &intended, const Schedule &saved, const Schedule &loaded)
        : m_saved(saved), m_loaded(loaded)
    {
        for (const IntendedSheet &sheet : intended)
            m_intendedAt.emplace(sheet.sheetIndex, &sheet);
    }

    void worksheet(Worksheet &&header) override
    {
        m_current = header.sheetIndex.toInt();
        Found &found = m_found[m_current];
        found.caption = header.name;
        const auto meant = m_intendedAt.find(m_current);
        m_meant = meant == m_intendedAt.end() ? nullptr : meant->second;
    }

    void row(ScheduleRow &&got) override
    {
        // The rows of a worksheet that was not meant are not looked at: the worksheet is added.
        const int number = got.sourceRow.toInt();
        if (m_meant == nullptr || number < IntendedSheet::FirstRow)
            return;
        Found &found = m_found[m_current];
        const size_t at = size_t(number - IntendedSheet::FirstRow);
        if (found.seen.size() <= at)
            found.seen.resize(at + 1, false);
        found.seen[at] = true;
        const bool holds = rowHoldsAnything(got);
        compare(found, number, holds ? &got : nullptr);
    }

    void serviceWorksheet(const QString &name, int, QList<QStringList> &&rows) override
    {
        m_service[name] = std::move(rows);
    }
    QList<QStringList> serviceRows(const QString &name) const
    {
        const auto at = m_service.find(name);
        return at == m_service.end() ? QList<QStringList>() : at->second;
    }

    // The rows meant that the load did not give at all, once the whole workbook is read.
    void finish()
    {
        for (auto &[index, found] : m_found) {
            const auto meant = m_intendedAt.find(index);
            if (meant == m_intendedAt.end())
                continue;
            m_meant = meant->second;
            for (size_t at = found.seen.size(); at < m_meant->rows.size(); ++at)
                compare(found, IntendedSheet::FirstRow + int(at), nullptr);
        }
    }

    struct Found {
        QString caption;
        std::vector<bool> seen;
        SheetDifferences differences;
    };
    const std::map<int, Found> &found() const { return m_found; }

private:
    // What was meant at row `number` of the sheet being read, if it holds anything.
    std::optional<ScheduleRow> meantAt(int number) const
    {
        if (m_meant == nullptr)
            return std::nullopt;
        const IntendedRow intended = m_meant->row(number);
        std::optional<ScheduleRow> meant;
        if (intended.written.isValid())
            meant = intendedRow(m_saved.row(intended.written), m_meant->sheetIndex, number,
                                intended.kept.isValid() ? &m_loaded.row(intended.kept) : nullptr);
        else if (intended.kept.isValid())
            meant = m_loaded.row(intended.kept);
        if (meant && !rowHoldsAnything(*meant))
            meant.reset();
        return meant;
    }

    void compare(Found &found, int number, const ScheduleRow *got)
    {
        const std::optional<ScheduleRow> meant = meantAt(number);
        if (!meant && !got)
            return;
        if (meant && got && RecordLine::sameLine(*meant, *got) && samePartCells(*meant, *got))
            return;
        // The employee it concerns: the list's, or for a row the list does not have, the file's.
        QString name = meant ? trimBlanks(meant->fullName) : QString();
        if (name.isEmpty() && got)
            name = trimBlanks(got->fullName);
        found.differences.names[number] = name;
    }

    const Schedule &m_saved;
    const Schedule &m_loaded;
    std::map<int, const IntendedSheet *> m_intendedAt;
    std::map<int, Found> m_found;
    std::map<QString, QList<QStringList>> m_service;
    int m_current = -1;
    const IntendedSheet *m_meant = nullptr;
};

// Rows as a load gives them back: no empty cells after a row's last value, no empty rows at the end.
QList<QStringList> normalisedRows(QList<QStringList> rows)
{
    for (QStringList &row : rows)
        while (!row.isEmpty() && row.constLast().isEmpty())
            row.removeLast();
    while (!rows.isEmpty() && rows.constLast().isEmpty())
        rows.removeLast();
    return rows;
}

} // namespace

void IntendedSheet::setRow(int row, IntendedRow intended)
{
    if (row < FirstRow)
        return;
    const std::size_t at = std::size_t(row - FirstRow);
    if (rows.size() <= at)
        rows.resize(at + 1);
    rows[at] = intended;
}

IntendedRow IntendedSheet::row(int row) const
{
    const std::size_t at = std::size_t(row - FirstRow);
    return row >= FirstRow && at < rows.size() ? rows[at] : IntendedRow{};
}

bool rowHoldsAnything(const ScheduleRow &row)
{
    if (!row.orderNumber.isEmpty() || !row.position.isEmpty() || !row.fullName.isEmpty()
        || !row.personnelNumber.isEmpty())
        return true;
    return std::any_of(row.parts.begin(), row.parts.end(), [](const VacationPart &p) {
        return !p.days.isEmpty() || !p.period.isEmpty() || !p.kind.isEmpty();
    });
}

ScheduleRow intendedRow(const ScheduleRow &row, int sheetIndex, int rowNumber, const ScheduleRow *kept)
{
    const QString sheetText = QString::number(sheetIndex);
    const QString rowText = QString::number(rowNumber);
    // Most rows of a recalculated schedule are what they were loaded as, in their own row.
    if (kept && row == *kept && samePartCells(row, *kept) && kept->sheetIndex == sheetText
        && kept->sourceRow == rowText)
        return *kept;

    ScheduleRow out;
    out.setForm(LineForm::Loaded);
    out.sheetIndex = sheetText;
    out.sourceRow = rowText;
    out.mark = QStringLiteral("x");
    const auto text = [&](QString ScheduleRow::*field) {
        out.*field = kept && row.*field == kept->*field ? kept->*field : recordSafeText(row.*field);
    };
    text(&ScheduleRow::orderNumber);
    text(&ScheduleRow::position);
    text(&ScheduleRow::fullName);
    text(&ScheduleRow::personnelNumber);
    for (QString VacationPart::*group : {&VacationPart::days, &VacationPart::period, &VacationPart::kind}) {
        const bool days = group == &VacationPart::days;
        const bool same =
            kept
            && std::equal(row.parts.begin(), row.parts.end(), kept->parts.begin(),
                          [&](const VacationPart &a, const VacationPart &b) { return a.*group == b.*group; });
        if (same) {
            for (int k = 1; k <= ScheduleRow::MaxParts; ++k)
                out.part(k).*group = kept->part(k).*group;
            if (days)
                out.lineCount = kept->lineCount;
            continue;
        }
        // What the load makes of a cell written from these values: each value without the blanks
        // at its ends, in its own position; the line count follows the days cell: at least two,
        // one per value up to the last one written (empty values after it are not written).
        int last = 0;
        for (int k = 1; k <= ScheduleRow::MaxParts; ++k) {
            QString value = recordSafeText(trimBlanks(row.part(k).*group));
            if (!value.isEmpty())
                last = k;
            out.part(k).*group = std::move(value);
        }
        if (days)
            out.lineCount = QString::number(std::max(2, last));
    }
    // Columns 7 to 9 are kept or written so that they read back as the row's texts.
    out.takePartCellsOf(row);
    return out;
}

void checkReadBack(const QByteArray &written, const std::vector<IntendedSheet> &intended, const Schedule &saved,
                   const Schedule &loaded, const std::function<void(qint64 position, qint64 total)> &reading)
{
    ReadBack back(intended, saved, loaded);
    try {
        const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t *>(written.constData()),
                                                 std::size_t(written.size()));
        const auto source = std::make_shared<MemoryByteSource>(view);
        const std::unique_ptr<SheetReader> reader = makeWorkbookReader(detectWorkbookFormat(*source));
        if (reading)
            reader->onLoadProgress = [&reading](AbstractSheetReader &, std::int64_t position, std::int64_t total) {
                reading(position, total);
            };
        reader->loadFromSource(source);
        loadSheets(reader->sheets, back);
    } catch (const std::bad_alloc &) {
        throw;
    } catch (const std::exception &error) {
        throw CoreError(QCoreApplication::translate("SaveReadBack",
                                                    "The schedule was not saved: the workbook as written cannot be "
                                                    "read back (%1). Nothing was written or replaced.")
                            .arg(errorText(error)));
    }
    back.finish();

    QStringList differences;
    QList<int> seen;
    for (const IntendedSheet &sheet : intended) {
        seen.append(sheet.sheetIndex);
        const auto at = back.found().find(sheet.sheetIndex);
        if (at == back.found().end() || at->second.caption != sheet.caption) {
            differences.append(QCoreApplication::translate("SaveReadBack", "the worksheet \"%1\" is missing")
                                   .arg(shownCaption(sheet.caption)));
            continue;
        }
        QList<int> rows;
        QStringList names;
        for (const auto &[row, name] : at->second.differences.names) {
            rows.append(row);
            if (!name.isEmpty() && !names.contains(name))
                names.append(name);
        }
        if (!rows.isEmpty())
            differences.append(sheetDifference(sheet.caption, rows, names));
    }
    for (const auto &[index, found] : back.found())
        if (!seen.contains(index))
            differences.append(QCoreApplication::translate("SaveReadBack", "a worksheet \"%1\" is added")
                                   .arg(shownCaption(found.caption)));
    if (!(EarlierMoves::fromRows(back.serviceRows(ServiceWorksheets::moves())) == saved.earlierMoves))
        differences.append(QCoreApplication::translate("SaveReadBack", "the worksheet \"%1\" differs")
                               .arg(ServiceWorksheets::moves()));
    if (normalisedRows(back.serviceRows(ServiceWorksheets::noticeRegister()))
        != normalisedRows(saved.noticeRegisterRows))
        differences.append(QCoreApplication::translate("SaveReadBack", "the worksheet \"%1\" differs")
                               .arg(ServiceWorksheets::noticeRegister()));
    if (!differences.isEmpty())
        throw CoreError(QCoreApplication::translate("SaveReadBack",
                                                    "The schedule was not saved: read back, the workbook as written "
                                                    "differs from the list (%1). Nothing was written or replaced.")
                            .arg(differences.join(QStringLiteral("; "))));
}
