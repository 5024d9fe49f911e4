#include "sheets/xlsx_reader.h"

#include "sheets/internal/biff_text.h"
#include "sheets/sheets_error.h"
#include "sheets/internal/xlsx_package.h"
#include "sheets/internal/xlsx_shared_strings.h"
#include "sheets/internal/xlsx_styles.h"
#include "sheets/internal/xlsx_workbook.h"
#include "sheets/internal/xlsx_worksheet.h"

void XlsxReader::prepare()
{
    ExcelReaderBase::prepare();
    dateBase = 0;
    addBuiltInFormats();
    version = ExcelVersion::Excel12;
    streamPos = 0;
}

void XlsxReader::loadFromFile(const std::string &utf8FileName)
{
    SheetReader::loadFromFile(utf8FileName);
    readSource(openFileSource(fileName));
}

void XlsxReader::loadFromSource(std::shared_ptr<const ByteSource> source)
{
    SheetReader::loadFromSource(source);
    readSource(std::move(source));
}

void XlsxReader::readSource(std::shared_ptr<const ByteSource> source)
{
    const std::uint64_t size = source->size();
    const xlsx::Package package(source);
    const xlsx::Workbook book = xlsx::readWorkbook(package);
    dateBase = book.date1904 ? 1462 : 0;
    for (const xlsx::SheetEntry &sheet : book.sheets)
        sheetNames.add(sheet.name);
    // The shared strings are read by a thread of their own from here on, while the worksheets are.
    std::unique_ptr<xlsx::SharedStringsAhead> ahead;
    if (!book.sharedStringsPart.empty())
        ahead = std::make_unique<xlsx::SharedStringsAhead>(source, book.sharedStringsPart);
    struct Forget {
        xlsx::SharedStringsAhead *&ahead;
        ~Forget() { ahead = nullptr; }
    } forget{m_sharedAhead};
    m_sharedAhead = ahead.get();
    if (!book.stylesPart.empty())
        xlsx::readStyles(package, book.stylesPart, *this);
    // A fault of the shared strings wins over one of the worksheets, as when they were read
    // before them.
    try {
        readWorksheets(package, book);
    } catch (...) {
        if (ahead && ahead->failed())
            ahead->finish(sharedStrings);
        throw;
    }
    if (ahead)
        ahead->finish(sharedStrings);
    streamPos = size;
}

void XlsxReader::readWorksheets(const xlsx::Package &package, const xlsx::Workbook &book)
{
    // Progress in bytes of worksheet XML, which is where the time goes.
    std::uint64_t total = 0, done = 0;
    for (const xlsx::SheetEntry &sheet : book.sheets)
        if (sheet.kind == xlsx::SheetKind::Worksheet)
            total += package.declaredSize(sheet.part);
    for (const xlsx::SheetEntry &sheet : book.sheets) {
        ++sheetIndex;
        bool skip = false;
        if (onSheet)
            onSheet(*this, sheet.name, sheetIndex, skip);
        if (!skip && sheet.kind == xlsx::SheetKind::Worksheet)
            xlsx::readWorksheet(package, sheet, *this, done, total);
    }
}

CellAlignment XlsxReader::alignmentOfXF(std::int32_t xf) const
{
    if (xf < 0 || std::size_t(xf) >= xfList.size())
        return CellAlignment::Left;
    return alignmentFromAttribute(xfList[std::size_t(xf)].alignment);
}

void XlsxReader::deliver(std::int32_t row, std::int32_t column, std::int32_t xf, CellValue value, CellType type)
{
    deliverCellValue(sheetIndex, row, column, xf, std::move(value), alignmentOfXF(xf), type);
}

void XlsxReader::deliverSharedString(std::int32_t row, std::int32_t column, std::int32_t xf, std::uint32_t index)
{
    deliver(row, column, xf,
            m_sharedAhead ? sharedStringCell(index, m_sharedAhead->at(index)) : sharedStringCell(index),
            CellType::String);
}

void XlsxReader::deliverText(std::int32_t row, std::int32_t column, std::int32_t xf, std::u16string text)
{
    if (needsLineBreakFix(text))
        text = fixLineBreaks(text);
    deliver(row, column, xf, CellValue::fromWide(keepText(std::move(text))), CellType::String);
}

void XlsxReader::deliverNumber(std::int32_t row, std::int32_t column, std::int32_t xf, double number, bool formula)
{
    const std::uint8_t kind = classOfXF(xf);
    if (kind & XfDate)
        deliver(row, column, xf, CellValue::fromDate(number + dateBase), CellType::DateTime);
    else
        deliver(row, column, xf, CellValue::fromNumber((kind & XfPercent) && !formula ? number * 100 : number),
                CellType::Decimal);
}

void XlsxReader::deliverDate(std::int32_t row, std::int32_t column, std::int32_t xf, double days)
{
    deliver(row, column, xf, CellValue::fromDate(days), CellType::DateTime);
}

void XlsxReader::deliverBoolean(std::int32_t row, std::int32_t column, std::int32_t xf, bool value)
{
    deliver(row, column, xf, CellValue::fromBoolean(value), CellType::Boolean);
}

void XlsxReader::deliverError(std::int32_t row, std::int32_t column, std::int32_t xf, std::string text)
{
    deliver(row, column, xf, CellValue::fromAnsi(std::move(text)), CellType::Unknown);
}
