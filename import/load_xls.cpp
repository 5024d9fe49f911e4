#include "load_xls.h"
#include "cell_store.h"
#include "cell_text.h"
#include "cell_values.h"
#include "excel_reader.h"
#include "record_fields.h"
#include "record_text.h"

#include <algorithm>

namespace {

// Worksheet columns (from 1) and what the loader makes of them.
constexpr int DaysColumn = 5;
constexpr int PeriodsColumn = 6;
constexpr int KindsColumn = 10;
constexpr int FirstEmployeeRow = 5;

QString textAt(const TSpreadSheetCells &cells, int column, int row, bool booleanEmpty)
{
    const TSheetCell *cell = cells.FindCell(column - 1, row - 1);
    if (cell == nullptr || (booleanEmpty && cell->Value.isBoolean()))
        return QString();
    return CellText(cell->Value);
}

class SheetLoader {
public:
    SheetLoader(LoadResult &result, const QString &caption, int sheetIndex)
        : result_(result), caption_(caption), sheetText_(QString::number(sheetIndex)) {}

    void appendEmployee(const TSpreadSheetCells &cells, int row)
    {
        QString line;
        line.reserve(160);
        line += sheetText_;
        line += RecordSeparator;
        line += QString::number(row);
        line += QStringLiteral("~x");
        for (int column = 1; column <= 4; ++column) {
            line += RecordSeparator;
            line += RecordSafeText(textAt(cells, column, row, true));
        }
        const CellValues days = values(cells, DaysColumn, row, false);
        line += RecordSeparator;
        // One value (or none) is stored as two lines: the list shows every employee at least
        // two rows high.
        line += QString::number(std::max(2, std::min(days.count, int(Field::MaxPeriods))));
        appendFields(line, days);
        appendFields(line, values(cells, PeriodsColumn, row, true));
        appendFields(line, values(cells, KindsColumn, row, true));
        line += QStringLiteral("~~");
        result_.records.append(line);
    }

private:
    CellValues values(const TSpreadSheetCells &cells, int column, int row, bool joinHyphens)
    {
        CellValues found = SplitCellValues(textAt(cells, column, row, false), joinHyphens);
        if (!found.excess.isEmpty()) {
            // One multi-argument arg(), so a "%1" in a sheet's name stays text.
            result_.warnings.append(
                QStringLiteral("Лист «%1», строка %2, столбец %3: значений больше пяти (%4), "
                               "загружены первые пять; не вошли: %5")
                    .arg(caption_, QString::number(row), QString::number(column),
                         QString::number(found.count), found.excess.join(QLatin1Char(' '))));
        }
        return found;
    }

    static void appendFields(QString &line, const CellValues &values)
    {
        for (const QString &field : values.fields) {
            line += RecordSeparator;
            line += field;
        }
    }

    LoadResult &result_;
    const QString &caption_;
    QString sheetText_;
};

} // namespace

LoadResult LoadSheets(const TSpreadSheets &sheets)
{
    LoadResult result;
    for (int s = 0; s < sheets.Count(); ++s) {
        const TSpreadSheet &sheet = sheets.Sheet(s);
        const QString caption = QString::fromStdU16String(sheet.Caption);
        if (caption == SkippedSheetName)
            continue;
        result.sheets.push_back(SheetEntry{caption, s});

        const TSpreadSheetCells &cells = sheet.Cells;
        result.records.append(QString::number(s) + QStringLiteral("~0~") + RecordSafeText(caption) +
                              RecordSeparator + QString::number(cells.RowCount));
        SheetLoader loader(result, caption, s);
        for (int row = FirstEmployeeRow; row <= cells.RowCount; ++row)
            loader.appendEmployee(cells, row);
    }
    return result;
}

LoadResult LoadXLS(const QString &workPath, const LoadProgress &progress)
{
    // The reader and its cell store live for this call only; leaving it, also by an exception,
    // frees them.
    TMSExcel reader;
    if (progress) {
        reader.OnLoadProgress = [&progress](TCustomSpreadSheetFile &, std::int64_t position, std::int64_t total) {
            progress(position, total);
        };
    }
    reader.LoadFromFile(workPath.toStdU16String());
    return LoadSheets(reader.Sheets);
}
