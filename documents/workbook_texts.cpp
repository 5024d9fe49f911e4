#include "documents/workbook_texts.h"

#include "import/cell_text.h"
#include "import/message_translation.h"
#include "records/core_error.h"
#include "sheets/byte_source.h"
#include "sheets/cell_store.h"
#include "sheets/schedule_layout.h"
#include "sheets/workbook_reader.h"

#include <QRegularExpression>

#include <cstdint>
#include <exception>
#include <memory>
#include <span>

namespace {

using ScheduleLayout::HeadingRows;

QString cellText(const SheetCell &cell)
{
    // A boolean says nothing a document could print.
    if (cell.value.isBoolean())
        return {};
    return cellValueText(cell.value).trimmed();
}

bool holdsSignatureLine(const QString &text)
{
    static const QRegularExpression underscores(QStringLiteral("_{3,}"));
    return text.contains(underscores);
}

SheetTexts collectSheet(const Sheet &sheet)
{
    SheetTexts texts;
    texts.caption = QString::fromStdU16String(sheet.caption);
    const SheetCells &cells = sheet.cells;
    for (std::int32_t row = 0; row < cells.count(); ++row) {
        const SheetRow *stored = cells.findRow(row);
        if (stored == nullptr)
            continue;
        for (const SheetRow::Entry &entry : stored->cells()) {
            const QString text = cellText(entry.cell);
            if (text.isEmpty())
                continue;
            if (row < std::int32_t(HeadingRows)) {
                QStringList &line = texts.headingRows[size_t(row)];
                // A heading row wider than a worksheet ever is says nothing more.
                if (entry.column >= 64)
                    continue;
                while (line.size() <= entry.column)
                    line.append(QString());
                line[entry.column] = text;
                continue;
            }
            if (holdsSignatureLine(text))
                texts.signatureTexts.append(text);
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

WorkbookTexts collectWorkbookTexts(const CellStore &sheets)
{
    WorkbookTexts texts;
    for (std::int32_t s = 0; s < sheets.count(); ++s)
        texts.sheets.emplace(int(s), collectSheet(sheets.sheet(s)));
    return texts;
}

WorkbookTexts readWorkbookTexts(const QString &path)
{
    const std::unique_ptr<SheetReader> reader = makeWorkbookReader(detectWorkbookFormat(path.toStdString()));
    reader->loadFromFile(path.toStdU16String());
    return collectWorkbookTexts(reader->sheets);
}

WorkbookTexts workbookTextsOf(const QByteArray &bytes)
{
    // A view: the bytes outlive the read.
    const auto source = std::make_shared<MemoryByteSource>(std::span<const std::uint8_t>(
        reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())));
    const std::unique_ptr<SheetReader> reader = makeWorkbookReader(detectWorkbookFormat(*source));
    reader->loadFromSource(source);
    return collectWorkbookTexts(reader->sheets);
}
