#include "documents/workbook_texts.h"

#include "import/cell_text.h"
#include "records/core_error.h"
#include "sheets/cell_store.h"
#include "sheets/workbook_reader.h"

#include <QRegularExpression>

#include <exception>
#include <memory>

namespace {

constexpr int HeadingRows = 4;
constexpr int FirstTransferColumn = 7;  // columns 7..9, from 1

QString cellText(const TSheetCell &cell)
{
    // A boolean says nothing a document could print.
    if (cell.Value.isBoolean())
        return {};
    return CellText(cell.Value).trimmed();
}

bool holdsSignatureLine(const QString &text)
{
    static const QRegularExpression underscores(QStringLiteral("_{3,}"));
    return text.contains(underscores);
}

SheetTexts collectSheet(const TSpreadSheet &sheet)
{
    SheetTexts texts;
    texts.caption = QString::fromStdU16String(sheet.Caption);
    const TSpreadSheetCells &cells = sheet.Cells;
    for (std::int32_t row = 0; row < cells.Count(); ++row) {
        const TSpreadSheetRow *stored = cells.FindRow(row);
        if (stored == nullptr)
            continue;
        for (const TSpreadSheetRow::Entry &entry : stored->Cells()) {
            const QString text = cellText(entry.Cell);
            if (text.isEmpty())
                continue;
            if (row < HeadingRows) {
                QStringList &line = texts.headingRows[size_t(row)];
                // A heading row wider than a worksheet ever is says nothing more.
                if (entry.Column >= 64)
                    continue;
                while (line.size() <= entry.Column)
                    line.append(QString());
                line[entry.Column] = text;
                continue;
            }
            if (holdsSignatureLine(text))
                texts.signatureTexts.append(text);
            const int column = entry.Column + 1;
            if (column >= FirstTransferColumn && column < FirstTransferColumn + 3)
                texts.transferColumns[row + 1][size_t(column - FirstTransferColumn)] = text;
        }
    }
    return texts;
}

} // namespace

const SheetTexts *WorkbookTexts::sheet(int sheetIndex) const
{
    const auto found = sheets.find(sheetIndex);
    return found == sheets.end() ? nullptr : &found->second;
}

std::array<QString, 3> WorkbookTexts::transferColumns(int sheetIndex, int row) const
{
    const SheetTexts *texts = sheet(sheetIndex);
    if (texts == nullptr)
        return {};
    const auto found = texts->transferColumns.find(row);
    return found == texts->transferColumns.end() ? std::array<QString, 3>{} : found->second;
}

WorkbookTexts collectWorkbookTexts(const TSpreadSheets &sheets)
{
    WorkbookTexts texts;
    for (std::int32_t s = 0; s < sheets.Count(); ++s)
        texts.sheets.emplace(int(s), collectSheet(sheets.Sheet(s)));
    return texts;
}

WorkbookTexts readWorkbookTexts(const QString &path)
{
    try {
        const std::unique_ptr<TSpreadSheetFile> reader = makeWorkbookReader(detectWorkbookFormat(path.toStdString()));
        reader->LoadFromFile(path.toStdU16String());
        return collectWorkbookTexts(reader->Sheets);
    } catch (const CoreError &) {
        throw;
    } catch (const std::exception &error) {
        throw CoreError(QString::fromUtf8(error.what()));
    }
}
