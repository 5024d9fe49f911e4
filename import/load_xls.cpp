#include "load_xls.h"
#include "cell_store.h"
#include "cell_text.h"
#include "cell_values.h"
#include "workbook_reader.h"
#include "record_fields.h"
#include "record_text.h"

#include <algorithm>

namespace {

// Worksheet columns (from 1) and what the loader makes of them.
constexpr int DaysColumn = 5;
constexpr int PeriodsColumn = 6;
constexpr int KindsColumn = 10;
constexpr int FirstEmployeeRow = 5;

class SheetLoader {
public:
    SheetLoader(LoadResult &result, const QString &caption, int sheetIndex)
        : result_(result), caption_(caption), sheetText_(QString::number(sheetIndex)) {}

    void appendEmployee(const TSpreadSheetCells &cells, int row)
    {
        line_.resize(0);
        line_ += sheetText_;
        line_ += RecordSeparator;
        line_ += QString::number(row);
        line_ += QStringLiteral("~x");
        for (int column = 1; column <= 4; ++column) {
            line_ += RecordSeparator;
            AppendRecordSafe(line_, textAt(cells, column, row, true));
        }

        split(cells, DaysColumn, row, false);
        line_ += RecordSeparator;
        // One value (or none) is stored as two lines: the list shows every employee at least
        // two rows high.
        line_ += QString::number(std::max(2, std::min(splitter_.count(), int(Field::MaxPeriods))));
        appendFields();
        split(cells, PeriodsColumn, row, true);
        appendFields();
        split(cells, KindsColumn, row, true);
        appendFields();
        line_ += QStringLiteral("~~");
        result_.records.append(QString(line_.constData(), line_.size()));
    }

private:
    // The cell's text; a text value is looked at where the store keeps it.
    QStringView textAt(const TSpreadSheetCells &cells, int column, int row, bool booleanEmpty)
    {
        const TSheetCell *cell = cells.FindCell(column - 1, row - 1);
        if (cell == nullptr || (booleanEmpty && cell->Value.isBoolean()))
            return {};
        if (cell->Value.isWideString()) {
            const std::u16string &text = cell->Value.wideString();
            return QStringView(text.data(), qsizetype(text.size()));
        }
        scratch_ = CellText(cell->Value);
        return scratch_;
    }

    void split(const TSpreadSheetCells &cells, int column, int row, bool joinHyphens)
    {
        splitter_.split(textAt(cells, column, row, false), joinHyphens);
        if (splitter_.count() > Field::MaxPeriods)
            reportExcess(column, row);
    }

    void reportExcess(int column, int row)
    {
        QStringList excess;
        for (int i = Field::MaxPeriods; i < splitter_.count(); ++i)
            excess.append(splitter_.value(i).toString());
        // One multi-argument arg(), so a "%1" in a sheet's name stays text.
        result_.warnings.append(
            QStringLiteral("Лист «%1», строка %2, столбец %3: значений больше пяти (%4), "
                           "загружены первые пять; не вошли: %5")
                .arg(caption_, QString::number(row), QString::number(column),
                     QString::number(splitter_.count()), excess.join(QLatin1Char(' '))));
    }

    void appendFields()
    {
        for (int i = 0; i < Field::MaxPeriods; ++i) {
            line_ += RecordSeparator;
            if (i < splitter_.count())
                AppendRecordSafe(line_, splitter_.value(i));
        }
    }

    LoadResult &result_;
    const QString &caption_;
    QString sheetText_;
    QString line_;
    QString scratch_;
    CellValueSplitter splitter_;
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
    const std::unique_ptr<TSpreadSheetFile> reader =
        makeWorkbookReader(detectWorkbookFormat(workPath.toStdString()));
    if (progress) {
        reader->OnLoadProgress = [&progress](TCustomSpreadSheetFile &, std::int64_t position, std::int64_t total) {
            progress(position, total);
        };
    }
    reader->LoadFromFile(workPath.toStdU16String());
    return LoadSheets(reader->Sheets);
}
