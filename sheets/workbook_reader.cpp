#include "sheets/workbook_reader.h"

#include "sheets/excel_reader.h"
#include "sheets/internal/xlsx_package.h"
#include "sheets/xlsx_reader.h"

#include <exception>
#include <filesystem>

WorkbookFormat detectWorkbookFormat(const ByteSource &source)
{
    return xlsx::hasZipSignature(source) ? WorkbookFormat::Xlsx : WorkbookFormat::Xls;
}

WorkbookFormat detectWorkbookFormat(const std::string &utf8Path)
{
    // Only a regular file is looked into: opening a FIFO to read its first bytes would wait for
    // a writer for ever. Anything else goes to the reader, whose checks refuse it.
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(std::u8string(utf8Path.begin(), utf8Path.end())),
                                          error))
        return WorkbookFormat::Xls;
    try {
        return detectWorkbookFormat(*openFileSource(utf8Path));
    } catch (const std::exception &) {
        return WorkbookFormat::Xls;
    }
}

std::unique_ptr<SheetReader> makeWorkbookReader(WorkbookFormat format)
{
    if (format == WorkbookFormat::Xlsx)
        return std::make_unique<XlsxReader>();
    return std::make_unique<ExcelReader>();
}
