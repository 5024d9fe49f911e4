// The reader of Excel 2007 and later workbooks (Office Open XML, .xlsx): it follows the
// package's relationships to the workbook, reads its shared strings and styles, and
// streams each worksheet's cells into the same store events as the Excel 97-2003
// reader, so that everything above the store sees no difference.
#pragma once

#include "sheets/excel_reader_base.h"

#include <cstdint>
#include <memory>

namespace xlsx {
class Package;
class SharedStringsAhead;
struct Workbook;
} // namespace xlsx
#include <string>
#include <vector>

class XlsxReader : public ExcelReaderBase {
public:
    // Days between the workbook's day 0 and 1899-12-30: 1462 in the 1904 date system.
    double dateBase = 0;

    void prepare() override;

    using SheetReader::loadFromFile;
    void loadFromFile(const std::string &utf8FileName) override;
    void loadFromSource(std::shared_ptr<const ByteSource> source) override;

    // The worksheet reader's deliveries, each through onCellValue of the current sheet.
    void deliverSharedString(std::int32_t row, std::int32_t column, std::int32_t xf, std::uint32_t index);
    void deliverText(std::int32_t row, std::int32_t column, std::int32_t xf, std::u16string text);
    // A number cell: a date or a percentage as its format says; a formula's result is
    // never scaled as a percentage (as in the Excel 97-2003 reader).
    void deliverNumber(std::int32_t row, std::int32_t column, std::int32_t xf, double number, bool formula);
    void deliverDate(std::int32_t row, std::int32_t column, std::int32_t xf, double days);
    void deliverBoolean(std::int32_t row, std::int32_t column, std::int32_t xf, bool value);
    void deliverError(std::int32_t row, std::int32_t column, std::int32_t xf, std::string text);

private:
    void readSource(std::shared_ptr<const ByteSource> source);
    void readWorksheets(const xlsx::Package &package, const xlsx::Workbook &book);
    void deliver(std::int32_t row, std::int32_t column, std::int32_t xf, CellValue value, CellType type);
    CellAlignment alignmentOfXF(std::int32_t xf) const;

    // The shared strings while the worksheets are read; nullptr when the workbook has none.
    xlsx::SharedStringsAhead *m_sharedAhead = nullptr;
};
