#include "workbook_reader.h"

#include "excel_reader.h"
#include "xlsx_package.h"
#include "xlsx_reader.h"

#include <exception>

WorkbookFormat detectWorkbookFormat(const ByteSource &source)
{
    return xlsx::hasZipSignature(source) ? WorkbookFormat::Xlsx : WorkbookFormat::Xls;
}

WorkbookFormat detectWorkbookFormat(const std::string &utf8Path)
{
    try {
        return detectWorkbookFormat(*openFileSource(utf8Path));
    } catch (const std::exception &) {
        return WorkbookFormat::Xls;
    }
}

std::unique_ptr<TSpreadSheetFile> makeWorkbookReader(WorkbookFormat format)
{
    if (format == WorkbookFormat::Xlsx)
        return std::make_unique<XlsxReader>();
    return std::make_unique<TMSExcel>();
}
