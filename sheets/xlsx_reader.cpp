#include "xlsx_reader.h"

#include "biff_text.h"
#include "sheets_error.h"
#include "xlsx_package.h"
#include "xlsx_shared_strings.h"
#include "xlsx_styles.h"
#include "xlsx_workbook.h"
#include "xlsx_worksheet.h"

void XlsxReader::Prepare()
{
    TCustomMSExcel::Prepare();
    DateBase = 0;
    AddBuiltInFormats();
    sharedValues_.clear();
    emptyText_ = TCellValue::Wide(std::u16string());
    Version = evExcel12;
    StreamPos = 0;
}

void XlsxReader::LoadFromFile(const std::string &utf8FileName)
{
    TSpreadSheetFile::LoadFromFile(utf8FileName);
    readSource(openFileSource(FileName));
}

void XlsxReader::LoadFromSource(std::shared_ptr<const ByteSource> source)
{
    TSpreadSheetFile::LoadFromSource(source);
    readSource(std::move(source));
}

void XlsxReader::readSource(std::shared_ptr<const ByteSource> source)
{
    const std::uint64_t size = source->size();
    const xlsx::Package package(std::move(source));
    const xlsx::Workbook book = xlsx::readWorkbook(package);
    DateBase = book.date1904 ? 1462 : 0;
    for (const xlsx::SheetEntry &sheet : book.sheets)
        SheetNames.Add(sheet.name);
    if (!book.stylesPart.empty())
        xlsx::readStyles(package, book.stylesPart, *this);
    if (!book.sharedStringsPart.empty())
        xlsx::readSharedStrings(package, book.sharedStringsPart, SharedStrings);

    // Progress in bytes of worksheet XML, which is where the time goes.
    std::uint64_t total = 0, done = 0;
    for (const xlsx::SheetEntry &sheet : book.sheets)
        if (sheet.kind == xlsx::SheetKind::Worksheet)
            total += package.declaredSize(sheet.part);
    for (const xlsx::SheetEntry &sheet : book.sheets) {
        ++SheetIndex;
        bool skip = false;
        if (OnSheet)
            OnSheet(*this, sheet.name, SheetIndex, skip);
        if (!skip && sheet.kind == xlsx::SheetKind::Worksheet)
            xlsx::readWorksheet(package, sheet, *this, done, total);
    }
    StreamPos = size;
}

TAlignment XlsxReader::alignmentOfXF(std::int32_t xf) const
{
    if (xf < 0 || std::size_t(xf) >= XFList.size())
        return taLeftJustify;
    return AlignFromAttr(XFList[std::size_t(xf)].Alignment);
}

void XlsxReader::deliver(std::int32_t row, std::int32_t column, std::int32_t xf, const TCellValue &value,
                         TSheetCellType type)
{
    if (OnCellValue)
        OnCellValue(*this, SheetIndex, row, column, xf, value, alignmentOfXF(xf), type);
}

void XlsxReader::deliverSharedString(std::int32_t row, std::int32_t column, std::int32_t xf,
                                     std::uint32_t index)
{
    if (index >= std::uint32_t(SharedStrings.Count())) {
        deliver(row, column, xf, emptyText_, ictString);
        return;
    }
    if (sharedValues_.size() != std::size_t(SharedStrings.Count()))
        sharedValues_.assign(std::size_t(SharedStrings.Count()), TCellValue());
    TCellValue &value = sharedValues_[index];
    if (value.isNull()) {
        auto text = SharedStrings.GetShared(std::int32_t(index));
        value = NeedsLineBreakFix(*text) ? TCellValue::Wide(FixLineBreaks(*text))
                                         : TCellValue::Wide(std::move(text));
    }
    deliver(row, column, xf, value, ictString);
}

void XlsxReader::deliverText(std::int32_t row, std::int32_t column, std::int32_t xf, std::u16string text)
{
    if (NeedsLineBreakFix(text))
        text = FixLineBreaks(text);
    deliver(row, column, xf, TCellValue::Wide(std::move(text)), ictString);
}

void XlsxReader::deliverNumber(std::int32_t row, std::int32_t column, std::int32_t xf, double number,
                               bool formula)
{
    const std::uint8_t kind = classOfXF(xf);
    if (kind & kDate)
        deliver(row, column, xf, TCellValue::Date(number + DateBase), ictDateTime);
    else
        deliver(row, column, xf, TCellValue::Number((kind & kPercent) && !formula ? number * 100 : number),
                ictDecimal);
}

void XlsxReader::deliverDate(std::int32_t row, std::int32_t column, std::int32_t xf, double days)
{
    deliver(row, column, xf, TCellValue::Date(days), ictDateTime);
}

void XlsxReader::deliverBoolean(std::int32_t row, std::int32_t column, std::int32_t xf, bool value)
{
    deliver(row, column, xf, TCellValue::Boolean(value), ictBoolean);
}

void XlsxReader::deliverError(std::int32_t row, std::int32_t column, std::int32_t xf, std::string text)
{
    deliver(row, column, xf, TCellValue::Ansi(std::move(text)), ictUnknown);
}
