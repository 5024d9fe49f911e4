#include "import/load_xls.h"
#include "sheets/cell_store.h"
#include "import/cell_text.h"
#include "import/cell_values.h"
#include "records/core_error.h"
#include "sheets/workbook_reader.h"
#include "records/field_numbers.h"
#include "import/record_text.h"
#include "records/text_conversions.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Worksheet columns (from 1) and what the loader makes of them.
constexpr int DaysColumn = 5;
constexpr int PeriodsColumn = 6;
constexpr int KindsColumn = 10;
constexpr int FirstEmployeeRow = 5;

// Fields 3 to 23 of the line of an empty row, then the line's end: "x", four empty fields, the
// value count 2 and fifteen empty period fields.
const QString EmptyRowTail = QStringLiteral("~x~~~~~2~~~~~~~~~~~~~~~~~");

class SheetLoader {
public:
    SheetLoader(LoadResult &result, const QString &caption, int sheetIndex)
        : m_result(result), m_caption(caption), m_sheetText(QString::number(sheetIndex)) {}

    void appendEmployee(const SheetCells &cells, int row)
    {
        // A row the worksheet holds nothing in is the same line each time but for its number:
        // rows below a stray value far down a sheet must cost next to nothing.
        if (cells.findRow(row - 1) == nullptr) {
            m_line.resize(0);
            m_line += m_sheetText;
            m_line += RecordSeparator;
            m_line += QString::number(row);
            m_line += EmptyRowTail;
            m_result.records.append(QString(m_line.constData(), m_line.size()));
            return;
        }
        m_line.resize(0);
        m_line += m_sheetText;
        m_line += RecordSeparator;
        m_line += QString::number(row);
        m_line += QStringLiteral("~x");
        for (int column = 1; column <= 4; ++column) {
            m_line += RecordSeparator;
            appendRecordSafe(m_line, textAt(cells, column, row, true));
        }

        split(cells, DaysColumn, row, false);
        m_line += RecordSeparator;
        // One value (or none) is stored as two lines: the list shows every employee at least
        // two rows high.
        m_line += QString::number(std::max(2, std::min(m_splitter.count(), int(Field::MaxPeriods))));
        appendFields();
        split(cells, PeriodsColumn, row, true);
        appendFields();
        split(cells, KindsColumn, row, true);
        appendFields();
        m_line += QStringLiteral("~~");
        m_result.records.append(QString(m_line.constData(), m_line.size()));
    }

private:
    // The cell's text; a text value is looked at where the store keeps it.
    QStringView textAt(const SheetCells &cells, int column, int row, bool booleanEmpty)
    {
        const SheetCell *cell = cells.findCell(column - 1, row - 1);
        if (cell == nullptr || (booleanEmpty && cell->value.isBoolean()))
            return {};
        if (cell->value.isWideString()) {
            const std::u16string &text = cell->value.wideString();
            return QStringView(text.data(), qsizetype(text.size()));
        }
        m_scratch = cellValueText(cell->value);
        return m_scratch;
    }

    void split(const SheetCells &cells, int column, int row, bool joinHyphens)
    {
        m_splitter.split(textAt(cells, column, row, false), joinHyphens);
        if (m_splitter.count() > Field::MaxPeriods)
            reportExcess(column, row);
    }

    void reportExcess(int column, int row)
    {
        QStringList excess;
        for (int i = Field::MaxPeriods; i < m_splitter.count(); ++i)
            excess.append(m_splitter.value(i).toString());
        // One multi-argument arg(), so a "%1" in a sheet's name stays text.
        m_result.warnings.append(
            QCoreApplication::translate("LoadXls", "Worksheet \"%1\", row %2, column %3: more than five values (%4), "
                                                   "the first five loaded; left out: %5")
                .arg(m_caption, QString::number(row), QString::number(column),
                     QString::number(m_splitter.count()), excess.join(QLatin1Char(' '))));
    }

    void appendFields()
    {
        for (int i = 0; i < Field::MaxPeriods; ++i) {
            m_line += RecordSeparator;
            if (i < m_splitter.count())
                appendRecordSafe(m_line, m_splitter.value(i));
        }
    }

    LoadResult &m_result;
    const QString &m_caption;
    QString m_sheetText;
    QString m_line;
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
        const int column = entry.column + 1;
        if (column > KindsColumn)
            break;
        if (column < 1 || (column > PeriodsColumn && column < KindsColumn))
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
    extent.lastRow = std::min(cells.rowCount, FirstEmployeeRow - 1);
    for (int row = FirstEmployeeRow; row <= cells.rowCount; ++row) {
        if (!holdsSchedule(cells, row))
            continue;
        if (row - std::max(extent.lastRow, FirstEmployeeRow - 1) - 1 > MaxBlankRowsInTable) {
            extent.cutOffRow = row;
            break;
        }
        extent.lastRow = row;
    }
    return extent;
}

namespace {

// The extent of every sheet, in the store's order (the skipped one's left at zero).
std::vector<SheetExtent> sheetExtents(const CellStore &sheets)
{
    std::vector<SheetExtent> extents(std::size_t(sheets.count()));
    for (int s = 0; s < sheets.count(); ++s)
        if (QString::fromStdU16String(sheets.sheet(s).caption) != SkippedSheetName)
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
        if (caption == SkippedSheetName)
            continue;
        const qint64 lines = std::max<qint64>(0, qint64(extents[std::size_t(s)].lastRow) - (FirstEmployeeRow - 1));
        total += lines;
        if (lines > largest) {
            largest = lines;
            largestCaption = caption;
        }
    }
    if (total > MaxEmployeeLines)
        throw CoreError(QCoreApplication::translate("LoadXls", "The workbook would give %1 employee lines, more than the %2 "
                                       "that can be loaded (the worksheet \"%3\" alone gives %4: "
                                       "every row from the fifth to its last used row is an employee)")
                            .arg(QString::number(total), QString::number(MaxEmployeeLines),
                                 largestCaption, QString::number(largest)));
}

} // namespace

void checkEmployeeLineCount(const CellStore &sheets)
{
    checkLineCount(sheets, sheetExtents(sheets));
}

LoadResult loadSheets(const CellStore &sheets)
{
    const std::vector<SheetExtent> extents = sheetExtents(sheets);
    checkLineCount(sheets, extents);
    LoadResult result;
    for (int s = 0; s < sheets.count(); ++s) {
        const Sheet &sheet = sheets.sheet(s);
        const QString caption = QString::fromStdU16String(sheet.caption);
        if (caption == SkippedSheetName)
            continue;
        result.sheets.push_back(SheetEntry{caption, s});

        const SheetCells &cells = sheet.cells;
        // The header names the rows the lines come from: blank rows after the table's last one
        // (a formatted cell far down, say) are not counted.
        const SheetExtent &extent = extents[std::size_t(s)];
        result.records.append(QString::number(s) + QStringLiteral("~0~") + recordSafeText(caption) +
                              RecordSeparator + QString::number(extent.lastRow));
        SheetLoader loader(result, caption, s);
        for (int row = FirstEmployeeRow; row <= extent.lastRow; ++row)
            loader.appendEmployee(cells, row);
        if (extent.cutOffRow > 0)
            result.warnings.append(
                QCoreApplication::translate("LoadXls", "Worksheet «%1»: row %2 and the rows below it are not loaded: "
                                                       "%3 blank rows part them from the table above. The save leaves "
                                                       "them as they are.")
                    .arg(caption, QString::number(extent.cutOffRow),
                         QString::number(extent.cutOffRow - std::max(extent.lastRow, FirstEmployeeRow - 1) - 1)));
        if (sheet.firstRowAfterEnd >= 0)
            result.warnings.append(
                QCoreApplication::translate("LoadXls", "The worksheet \"%1\" is damaged: its rows %2 to %3 stand after the "
                                                       "record that ends it. They are loaded, but other programs may "
                                                       "not show them; a save writes them in their place.")
                    .arg(caption, QString::number(sheet.firstRowAfterEnd + 1), QString::number(sheet.lastRowAfterEnd + 1)));
    }
    return result;
}

LoadResult loadXls(const QString &workPath, const LoadProgress &progress)
{
    // The reader and its cell store live for this call only; leaving it, also by an exception,
    // frees them.
    const std::unique_ptr<SheetReader> reader =
        makeWorkbookReader(detectWorkbookFormat(workPath.toStdString()));
    if (progress) {
        reader->onLoadProgress = [&progress](AbstractSheetReader &, std::int64_t position, std::int64_t total) {
            progress(position, total);
        };
    }
    reader->loadFromFile(workPath.toStdU16String());
    return loadSheets(reader->sheets);
}
