#include "import/load_xls.h"

#include "import/cell_text.h"
#include "import/cell_values.h"
#include "import/record_text.h"
#include "records/core_error.h"
#include "records/part_cells.h"
#include "records/service_worksheets.h"
#include "records/text_conversions.h"
#include "sheets/cell_store.h"
#include "sheets/schedule_layout.h"
#include "sheets/workbook_reader.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace {

using namespace ScheduleLayout;

// The load's rules count rows from 1, as the user does: the first employee row is 5.
constexpr int FirstRow = int(FirstEmployeeRow) + 1;

// One text for each distinct value of a field that repeats down a schedule (the positions, the
// day counts, the kinds): a large schedule then holds each once instead of once a row. A field of
// more distinct values than the pool keeps is copied as it comes.
class SharedTexts {
public:
    explicit SharedTexts(size_t capacity = 4096) : m_capacity(capacity) {}

    QString take(QStringView text)
    {
        if (text.isEmpty())
            return {};
        const auto found = m_texts.find(text);
        if (found != m_texts.end())
            return *found;
        QString own = text.toString();
        if (m_texts.size() < m_capacity)
            m_texts.insert(own);
        return own;
    }

private:
    size_t m_capacity;
    struct Hash {
        using is_transparent = void;
        size_t operator()(QStringView text) const { return qHash(text); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const { return a == b; }
    };
    std::unordered_set<QString, Hash, Equal> m_texts;
};

// The texts every row of a load has in common, made once.
class LoadTexts {
public:
    QString asLoaded = QStringLiteral("x");
    std::array<QString, ScheduleRow::MaxParts + 1> lineCounts = [] {
        std::array<QString, ScheduleRow::MaxParts + 1> counts;
        for (int n = 0; n <= ScheduleRow::MaxParts; ++n)
            counts[size_t(n)] = QString::number(n);
        return counts;
    }();
    SharedTexts orderNumbers;
    SharedTexts positions;
    SharedTexts dayCounts;
    SharedTexts kinds;
    // Vacations start on a few hundred days of the year and last one of a few lengths.
    SharedTexts periods{65536};

    // The text of a worksheet row's number; every worksheet has the same ones.
    const QString &rowNumber(int row)
    {
        if (size_t(row) >= m_rowNumbers.size())
            m_rowNumbers.resize(size_t(row) + 1);
        QString &text = m_rowNumbers[size_t(row)];
        if (text.isNull())
            text = QString::number(row);
        return text;
    }

private:
    std::vector<QString> m_rowNumbers;
};

// The cell's text as a field holds it, made record-safe; shared through `pool` when given.
QString fieldText(QStringView text, SharedTexts *pool = nullptr)
{
    if (!isRecordSafe(text))
        return recordSafeText(text);
    return pool ? pool->take(text) : text.toString();
}

class SheetLoader {
public:
    SheetLoader(LoadSink &sink, LoadTexts &texts, QStringList &warnings, const QString &caption, int sheetIndex)
        : m_sink(sink), m_texts(texts), m_warnings(warnings), m_caption(caption),
          m_sheetText(QString::number(sheetIndex))
    {}

    void appendRow(const SheetCells &cells, int row)
    {
        // A row the worksheet holds nothing in is the same row each time but for its number: rows
        // below a stray value far down a sheet must cost next to nothing.
        ScheduleRow out;
        out.sheetIndex = m_sheetText;
        out.sourceRow = m_texts.rowNumber(row);
        out.mark = m_texts.asLoaded;
        out.lineCount = m_texts.lineCounts[2];
        const SheetRow *stored = cells.findRow(row - 1);
        if (stored == nullptr) {
            m_sink.row(std::move(out));
            return;
        }
        // The row's cells come in column order: each column the schedule reads is found once.
        m_cells.fill(nullptr);
        for (const SheetRow::Entry &entry : stored->cells()) {
            if (entry.column >= ColumnCount)
                break;
            if (entry.column >= 0)
                m_cells[size_t(entry.column)] = &entry.cell;
        }
        out.orderNumber = fieldText(textAt(OrderColumn, true));
        out.position = fieldText(textAt(PositionColumn, true), &m_texts.positions);
        out.fullName = fieldText(textAt(NameColumn, true));
        out.personnelNumber = fieldText(textAt(PersonnelColumn, true));

        split(DaysColumn, row, false);
        // One value (or none) is stored as two lines: the list shows every employee at least two
        // rows high.
        out.lineCount = m_texts.lineCounts[size_t(std::max(2, std::min(m_splitter.count(), ScheduleRow::MaxParts)))];
        for (int k = 1; k <= ScheduleRow::MaxParts; ++k)
            out.part(k).days = valueText(k, &m_texts.dayCounts);
        split(PeriodsColumn, row, true);
        for (int k = 1; k <= ScheduleRow::MaxParts; ++k)
            out.part(k).period = valueText(k);
        split(KindsColumn, row, true);
        for (int k = 1; k <= ScheduleRow::MaxParts; ++k)
            out.part(k).kind = valueText(k, &m_texts.kinds);

        readPartColumns(out, row);
        m_sink.row(std::move(out));
    }

    // How many notes about columns 7 to 9 were not written out one by one.
    void finish()
    {
        if (m_partNotesLeftOut > 0)
            m_warnings.append(QCoreApplication::translate("LoadXls",
                                                          "Worksheet \"%1\": %2 more values of columns 7 to 9 are no "
                                                          "part's, as above; they are kept as they stand.")
                                  .arg(m_caption, QString::number(m_partNotesLeftOut)));
    }

private:
    // Columns 7 to 9 go to the parts they are for; most rows have nothing in them.
    void readPartColumns(ScheduleRow &out, int row)
    {
        const QString actual = textAt(ActualStartColumn, true).toString();
        const QString basis = textAt(TransferBasisColumn, true).toString();
        const QString expected = textAt(ExpectedStartColumn, true).toString();
        if (actual.isEmpty() && basis.isEmpty() && expected.isEmpty())
            return;
        const PartCellsReading reading = readPartCells(actual, basis, expected, out);
        applyPartCells(out, reading);
        for (const PartCellNote &note : reading.notes) {
            // A worksheet typed in another layout can give a note on every row: the first ones
            // show what is meant, and the rest are counted, not listed by the hundred thousand.
            if (m_partNotes == PartNotesListed) {
                ++m_partNotesLeftOut;
                continue;
            }
            ++m_partNotes;
            m_warnings.append(QCoreApplication::translate("LoadXls", "Worksheet \"%1\", row %2: %3")
                                  .arg(m_caption, QString::number(row), partCellNoteText(note)));
        }
    }

    // The text of the row's cell at column; a text value is looked at where the store keeps it.
    QStringView textAt(int column, bool booleanEmpty)
    {
        const SheetCell *cell = m_cells[size_t(column)];
        if (cell == nullptr || (booleanEmpty && cell->value.isBoolean()))
            return {};
        if (cell->value.isWideString()) {
            const std::u16string &text = cell->value.wideString();
            return QStringView(text.data(), qsizetype(text.size()));
        }
        m_scratch = cellValueText(cell->value);
        return m_scratch;
    }

    void split(int column, int row, bool joinHyphens)
    {
        m_splitter.split(textAt(column, false), joinHyphens);
        if (m_splitter.count() > ScheduleRow::MaxParts)
            reportExcess(column, row);
    }

    // Value k (from 1) of the cell last split, as a field holds it; empty past the cell's values.
    QString valueText(int k, SharedTexts *pool = nullptr) const
    {
        return k <= m_splitter.count() ? fieldText(m_splitter.value(k - 1), pool) : QString();
    }

    void reportExcess(int column, int row)
    {
        QStringList excess;
        for (int i = ScheduleRow::MaxParts; i < m_splitter.count(); ++i)
            excess.append(m_splitter.value(i).toString());
        // One multi-argument arg(), so a "%1" in a sheet's name stays text.
        m_warnings.append(
            QCoreApplication::translate("LoadXls", "Worksheet \"%1\", row %2, column %3: more than five values (%4), "
                                                   "the first five loaded; left out: %5")
                .arg(m_caption, QString::number(row), QString::number(column + 1), QString::number(m_splitter.count()),
                     excess.join(QLatin1Char(' '))));
    }

    LoadSink &m_sink;
    LoadTexts &m_texts;
    QStringList &m_warnings;
    static constexpr int PartNotesListed = 20;
    int m_partNotes = 0;
    qint64 m_partNotesLeftOut = 0;
    const QString &m_caption;
    const QString m_sheetText;
    std::array<const SheetCell *, ColumnCount> m_cells{};
    QString m_scratch;
    CellValueSplitter m_splitter;
};

// True when worksheet row `row` (from 1) holds something other than blanks in a column the
// schedule reads: the columns 1 to 4 as their texts (a boolean is none there), the days, the
// periods and the kinds.
bool holdsSchedule(const SheetCells &cells, int row)
{
    const SheetRow *stored = cells.findRow(row - 1);
    if (stored == nullptr)
        return false;
    // The cells come in column order: past the kinds there is nothing left to read.
    for (const SheetRow::Entry &entry : stored->cells()) {
        const int column = entry.column;
        if (column > KindsColumn)
            break;
        if (column < 0 || (column > PeriodsColumn && column < KindsColumn))
            continue;
        const CellValue &value = entry.cell.value;
        if (value.isNull() || (column < DaysColumn && value.isBoolean()))
            continue;
        // A number, a date or a boolean always has a text; only a text can be nothing but blanks.
        if (value.isWideString()) {
            const std::u16string &text = value.wideString();
            if (!isBlank(QStringView(text.data(), qsizetype(text.size()))))
                return true;
        } else if (!value.isString() || !isBlank(cellValueText(value))) {
            return true;
        }
    }
    return false;
}

} // namespace

SheetExtent sheetExtent(const Sheet &sheet)
{
    const SheetCells &cells = sheet.cells;
    SheetExtent extent;
    extent.lastRow = std::min(cells.rowCount, FirstRow - 1);
    for (int row = FirstRow; row <= cells.rowCount; ++row) {
        if (!holdsSchedule(cells, row))
            continue;
        if (row - std::max(extent.lastRow, FirstRow - 1) - 1 > MaxBlankRowsInTable) {
            extent.cutOffRow = row;
            break;
        }
        extent.lastRow = row;
    }
    return extent;
}

namespace {

// The worksheets that hold no department.
bool isPassedBy(const QString &caption)
{
    return caption == SkippedSheetName || ServiceWorksheets::isServiceWorksheet(caption);
}

// A service worksheet's rows from the first, each cell as its text; a row ends at its last value.
QList<QStringList> sheetTexts(const SheetCells &cells)
{
    QList<QStringList> rows;
    for (std::int32_t r = 0; r < cells.count(); ++r) {
        QStringList texts;
        if (const SheetRow *stored = cells.findRow(r)) {
            for (const SheetRow::Entry &entry : stored->cells()) {
                // A register is a few columns wide; a stray value far to the right is not one of them.
                if (entry.column < 0 || entry.column >= MaxServiceColumns)
                    continue;
                while (texts.size() < entry.column)
                    texts.append(QString());
                texts.append(cellValueText(entry.cell.value));
            }
            while (!texts.isEmpty() && texts.constLast().isEmpty())
                texts.removeLast();
        }
        rows.append(texts);
    }
    while (!rows.isEmpty() && rows.constLast().isEmpty())
        rows.removeLast();
    return rows;
}

// The extent of every sheet, in the store's order (the skipped one's left at zero).
std::vector<SheetExtent> sheetExtents(const CellStore &sheets)
{
    std::vector<SheetExtent> extents(std::size_t(sheets.count()));
    for (int s = 0; s < sheets.count(); ++s)
        if (!isPassedBy(QString::fromStdU16String(sheets.sheet(s).caption)))
            extents[std::size_t(s)] = sheetExtent(sheets.sheet(s));
    return extents;
}

void checkLineCount(const CellStore &sheets, const std::vector<SheetExtent> &extents)
{
    qint64 total = 0;
    qint64 largest = 0;
    QString largestCaption;
    for (int s = 0; s < sheets.count(); ++s) {
        const Sheet &sheet = sheets.sheet(s);
        const QString caption = QString::fromStdU16String(sheet.caption);
        if (isPassedBy(caption))
            continue;
        const qint64 lines = std::max<qint64>(0, qint64(extents[std::size_t(s)].lastRow) - (FirstRow - 1));
        total += lines;
        if (lines > largest) {
            largest = lines;
            largestCaption = caption;
        }
    }
    if (total > MaxEmployeeLines)
        throw CoreError(QCoreApplication::translate("LoadXls",
                                                    "The workbook would give %1 employee lines, more than the %2 "
                                                    "that can be loaded (the worksheet \"%3\" alone gives %4: "
                                                    "every row from the fifth to its last used row is an employee)")
                            .arg(QString::number(total), QString::number(MaxEmployeeLines), largestCaption,
                                 QString::number(largest)));
}

// The sink that keeps what it is given.
class ScheduleKeeper : public LoadSink {
public:
    explicit ScheduleKeeper(Schedule &schedule) : m_schedule(schedule) {}
    void worksheet(Worksheet &&header) override
    {
        // The header names the table's last row: every row from the fifth to it follows.
        const qsizetype rows = header.rowCount.toLongLong() - qsizetype(FirstEmployeeRow);
        m_schedule.worksheets.push_back(std::move(header));
        if (rows > 0)
            m_schedule.worksheets.back().rows.reserve(size_t(rows));
    }
    void row(ScheduleRow &&row) override { m_schedule.worksheets.back().rows.push_back(std::move(row)); }
    void serviceWorksheet(const QString &name, int sheetIndex, QList<QStringList> &&rows) override
    {
        ServiceSheetPlace place{sheetIndex, int(rows.size()), 0};
        for (const QStringList &row : rows)
            place.columns = std::max(place.columns, int(row.size()));
        if (name == ServiceWorksheets::moves()) {
            m_schedule.earlierMoves = EarlierMoves::fromRows(rows);
            m_schedule.servicePlaces.moves = place;
        } else {
            m_schedule.noticeRegisterRows = std::move(rows);
            m_schedule.servicePlaces.noticeRegister = place;
        }
    }

private:
    Schedule &m_schedule;
};

// The schedule and the notes of a load whose rows are all kept.
LoadResult keptLoad(const std::function<LoadNotes(LoadSink &)> &load)
{
    LoadResult result;
    ScheduleKeeper keeper(result.schedule);
    LoadNotes notes = load(keeper);
    result.sheets = std::move(notes.sheets);
    result.warnings = std::move(notes.warnings);
    return result;
}

} // namespace

void checkEmployeeLineCount(const CellStore &sheets)
{
    checkLineCount(sheets, sheetExtents(sheets));
}

namespace {

// `sheetDone`, when given, is told each worksheet whose rows are all made.
LoadNotes loadSheets(const CellStore &sheets, LoadSink &sink, const std::function<void(int)> &sheetDone)
{
    const std::vector<SheetExtent> extents = sheetExtents(sheets);
    checkLineCount(sheets, extents);
    LoadNotes notes;
    LoadTexts texts;
    for (int s = 0; s < sheets.count(); ++s) {
        const Sheet &sheet = sheets.sheet(s);
        const QString caption = QString::fromStdU16String(sheet.caption);
        if (caption == SkippedSheetName)
            continue;
        if (ServiceWorksheets::isServiceWorksheet(caption)) {
            sink.serviceWorksheet(caption, s, sheetTexts(sheet.cells));
            if (sheetDone)
                sheetDone(s);
            continue;
        }
        notes.sheets.push_back(SheetEntry{caption, s});

        const SheetCells &cells = sheet.cells;
        // The header names the rows the lines come from: blank rows after the table's last one
        // (a formatted cell far down, say) are not counted.
        const SheetExtent &extent = extents[std::size_t(s)];
        Worksheet header;
        header.sheetIndex = QString::number(s);
        header.name = recordSafeText(caption);
        header.rowCount = QString::number(extent.lastRow);
        sink.worksheet(std::move(header));
        SheetLoader loader(sink, texts, notes.warnings, caption, s);
        for (int row = FirstRow; row <= extent.lastRow; ++row)
            loader.appendRow(cells, row);
        loader.finish();
        if (extent.cutOffRow > 0)
            notes.warnings.append(
                QCoreApplication::translate("LoadXls", "Worksheet «%1»: row %2 and the rows below it are not loaded: "
                                                       "%3 blank rows part them from the table above. The save leaves "
                                                       "them as they are.")
                    .arg(caption, QString::number(extent.cutOffRow),
                         QString::number(extent.cutOffRow - std::max(extent.lastRow, FirstRow - 1) - 1)));
        if (sheet.firstRowAfterEnd >= 0)
            notes.warnings.append(QCoreApplication::translate(
                                      "LoadXls", "The worksheet \"%1\" is damaged: its rows %2 to %3 stand after the "
                                                 "record that ends it. They are loaded, but other programs may "
                                                 "not show them; a save writes them in their place.")
                                      .arg(caption, QString::number(sheet.firstRowAfterEnd + 1),
                                           QString::number(sheet.lastRowAfterEnd + 1)));
        if (sheetDone)
            sheetDone(s);
    }
    return notes;
}

} // namespace

LoadNotes loadSheets(const CellStore &sheets, LoadSink &sink)
{
    return loadSheets(sheets, sink, {});
}

LoadResult loadSheets(const CellStore &sheets)
{
    return keptLoad([&sheets](LoadSink &sink) { return loadSheets(sheets, sink, {}); });
}

namespace {

// The reader and its cell store live for this call only; leaving it, also by an exception, frees
// them. Each worksheet's cells go as soon as its rows are made, so that the cells of a large
// workbook and its schedule are not held whole side by side.
LoadNotes readWorkbook(const QString &workPath, LoadSink &sink, const LoadProgress &progress)
{
    const std::unique_ptr<SheetReader> reader = makeWorkbookReader(detectWorkbookFormat(workPath.toStdString()));
    if (progress) {
        reader->onLoadProgress = [&progress](AbstractSheetReader &, std::int64_t position, std::int64_t total) {
            progress(position, total);
        };
    }
    reader->loadFromFile(workPath.toStdU16String());
    CellStore &sheets = reader->sheets;
    return loadSheets(sheets, sink, [&sheets](int s) { sheets.getSheet(s).cells = SheetCells(); });
}

} // namespace

LoadResult loadXls(const QString &workPath, const LoadProgress &progress)
{
    return keptLoad([&](LoadSink &sink) { return readWorkbook(workPath, sink, progress); });
}

LoadNotes loadXls(const QString &workPath, LoadSink &sink, const LoadProgress &progress)
{
    return readWorkbook(workPath, sink, progress);
}
