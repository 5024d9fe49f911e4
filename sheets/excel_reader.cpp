// ExcelReader: reaching the workbook stream, the record loop with its division into
// sheets, the error path of one record, and the delivery of cell values.
#include "sheets/excel_reader.h"

#include "sheets/internal/biff_input.h"
#include "sheets/internal/biff_record_numbers.h"
#include "sheets/internal/biff_text.h"
#include "sheets/code_pages.h"
#include "sheets/internal/compound_file.h"
#include "sheets/sheets_error.h"

namespace {

constexpr std::size_t RecordBufferSize = 0xFFFF;
constexpr std::uint16_t DocGlobals = 0x0005, DocWorksheet = 0x0010, DocChart = 0x0020, DocMacroSheet = 0x0040;

std::u16string upperAscii(std::u16string s)
{
    for (char16_t &c : s)
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - u'a' + u'A');
    return s;
}

bool isCellRecord(std::uint16_t number)
{
    switch (number) {
    case BiffRecord::Blank2:
    case BiffRecord::Integer2:
    case BiffRecord::Number2:
    case BiffRecord::Label2:
    case BiffRecord::BoolErr2:
    case BiffRecord::Formula2:
    case BiffRecord::LabelSst:
    case BiffRecord::Label:
    case BiffRecord::RString:
    case BiffRecord::Number:
    case BiffRecord::Rk:
    case BiffRecord::RkOld:
    case BiffRecord::MulRk:
    case BiffRecord::BoolErr:
    case BiffRecord::MulBlank:
    case BiffRecord::Formula:
    case BiffRecord::Formula4:
    case BiffRecord::Row:
        return true;
    default:
        return false;
    }
}

ExcelVersion versionFromBof(std::uint16_t recordNumber)
{
    switch (recordNumber) {
    case BiffRecord::Bof2:
        return ExcelVersion::Excel2;
    case BiffRecord::Bof3:
        return ExcelVersion::Excel3;
    case BiffRecord::Bof4:
        return ExcelVersion::Excel4;
    case BiffRecord::Bof:
        return ExcelVersion::Excel5;
    default:
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "File is not an Excel file"));
    }
}

} // namespace

ExcelReader::ExcelReader() : recordData(RecordBufferSize) {}

ExcelReader::~ExcelReader() = default;

void ExcelReader::prepare()
{
    ExcelReaderBase::prepare();
    m_filePass = false;
    dateBase = 0;
    addBuiltInFormats();
    m_codePage = DefaultCodePage;
    m_formatCount = 0;
    version = ExcelVersion::Unknown;
    maxRow = maxCol = 0;
    dimsSeen = false;
    dimRowCount = dimColCount = 0;
    streamPos = 0;
    m_afterSheetEnd = false;
}

std::size_t ExcelReader::maxRecordLength() const
{
    return version < ExcelVersion::Excel8 ? 2080 : 8224;
}

void ExcelReader::loadFromFile(const std::string &utf8FileName)
{
    SheetReader::loadFromFile(utf8FileName);
    readSource(openFileSource(fileName));
}

void ExcelReader::loadFromSource(std::shared_ptr<const ByteSource> source)
{
    SheetReader::loadFromSource(source);
    readSource(std::move(source));
}

void ExcelReader::readSource(std::shared_ptr<const ByteSource> source)
{
    // The input goes when the read ends, and with it the window the record was read in.
    struct Release {
        ExcelReader &reader;
        ~Release()
        {
            reader.m_input.reset();
            reader.m_record = nullptr;
            reader.m_recordLength = 0;
        }
    } release{*this};
    if (isCompoundFile(*source)) {
        const CompoundFile storage(source);
        readStorage(storage);
    } else {
        m_input = std::make_unique<BiffInput>(BiffInput::fromSource(std::move(source)));
        readRawStream();
    }
}

void ExcelReader::readSummary(const CompoundFile &storage, const std::u16string &name, bool documentSummary)
{
    // The document summary is a courtesy: a broken property set must not cost the cells.
    try {
        auto stream = storage.openStream(name);
        if (!stream)
            return;
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stream->size()));
        bytes.resize(stream->read(bytes.data(), bytes.size()));
        readPropertySet(bytes, documentSummary, summaryInformation);
    } catch (const SheetsError &) {
    }
}

bool ExcelReader::readRecord()
{
    m_recordStart = m_input->position();
    std::uint8_t header[4];
    if (m_input->read(header, 4) < 4)
        return false;
    recordHeader.recordNumber = std::uint16_t(header[0] | (header[1] << 8));
    recordHeader.dataLength = std::uint16_t(header[2] | (header[3] << 8));
    streamPos = m_input->position();
    reportProgress(std::int64_t(streamPos), std::int64_t(m_input->size()));
    return true;
}

void ExcelReader::readData()
{
    const std::size_t length = recordHeader.dataLength;
    // Nearly every record lies in the window whole and is read where it stands.
    if (const std::uint8_t *bytes = m_input->view(length)) {
        m_record = bytes;
        m_recordLength = length;
    } else {
        m_record = recordData.data();
        m_recordLength = m_input->read(recordData.data(), length);
    }
    streamPos = m_input->position();
    if (m_recordLength < length)
        throw SheetsError(SheetsError(SHEETS_MESSAGE("SheetsError", "The workbook stream ends inside a record")),
                          currentPlace());
}

SheetsErrorPlace ExcelReader::currentPlace() const
{
    SheetsErrorPlace place;
    place.offset = m_recordStart;
    place.record = recordHeader.recordNumber;
    place.sheet = sheetIndex;
    if (sheetIndex >= 0 && sheetIndex < sheetNames.count())
        place.sheetName = sheetNames.get(sheetIndex);
    // Every cell record begins with its row.
    if (isCellRecord(recordHeader.recordNumber) && m_recordLength >= 2)
        place.row = m_record[0] | (m_record[1] << 8);
    return place;
}

bool ExcelReader::readRecordData()
{
    if (recordHeader.dataLength > maxRecordLength()) {
        m_input->skip(recordHeader.dataLength);
        streamPos = m_input->position();
        return false;
    }
    readData();
    return true;
}

void ExcelReader::readStorage(const CompoundFile &storage)
{
    std::u16string workbook;
    bool encryptedPackage = false;
    for (const std::u16string &name : storage.topLevelNames()) {
        const std::u16string upper = upperAscii(name);
        if (upper == u"ENCRYPTEDPACKAGE")
            encryptedPackage = true;
        if (upper == u"WORKBOOK")
            workbook = name;
        else if (upper == u"BOOK" && workbook.empty())
            workbook = name;
        else if (name == u"\x05SummaryInformation")
            readSummary(storage, name, false);
        else if (name
                 == u"\x05"
                    u"DocumentSummaryInformation")
            readSummary(storage, name, true);
    }
    // An Excel 2007 workbook saved with a password is its encrypted zip package inside
    // a compound file.
    if (workbook.empty() && encryptedPackage)
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "Could not read the password protected file"));
    if (workbook.empty())
        workbook = u"Workbook";
    version = workbook == u"Book" ? ExcelVersion::Excel7 : ExcelVersion::Excel8;

    auto stream = storage.openStream(workbook);
    if (!stream)
        throw SheetsError(InvalidCompoundFileMessage);
    m_input = std::make_unique<BiffInput>(BiffInput::fromStream(std::move(stream)));
    const auto size = std::int64_t(m_input->size());
    streamPos = 0;

    bool skip = false;
    bool inSheet = false;    // inside a sheet's (or another top-level) substream
    std::int32_t nested = 0; // depth of substreams embedded in the current one
    bool skipAround = false; // the skip flag outside the embedded substream
    while (readRecord()) {
        if (!readRecordData())
            continue;
        reportProgress(std::int64_t(streamPos), size);

        if (skip) {
            if (onRecord)
                onRecord(*this, recordHeader, recordBytes());
        } else if (handleRecord()) {
            continue;
        }

        const std::uint16_t number = recordHeader.recordNumber;
        if (number == BiffRecord::Eof) {
            if (nested > 0) {
                if (--nested == 0)
                    skip = skipAround;
                continue;
            }
            inSheet = false;
            if (sheetIndex >= 0 && sheetIndex >= sheetNames.count() - 1)
                break;
            // Cells may still follow before the next sheet's BOF, where a record's damaged length
            // made a stray EOF of its neighbours' bytes: they are kept as the sheet's, and noted.
            m_afterSheetEnd = sheetIndex >= 0;
        } else if (BiffRecord::isBof(number)) {
            // The BOF a BOUNDSHEET points at always starts the next sheet, even when
            // the substream before it was left without its EOF.
            if (sheetIndex + 1 < sheetNames.count()
                && m_recordStart == std::uint32_t(sheetNames.getObject(sheetIndex + 1))) {
                inSheet = false;
                nested = 0;
            }
            if (inSheet) {
                // A chart embedded in a worksheet brings its own BOF and EOF; it is not a sheet.
                if (nested++ == 0)
                    skipAround = skip;
                skip = true;
                continue;
            }
            inSheet = true;
            m_afterSheetEnd = false;
            ByteCursor cursor(recordBytes());
            cursor.skip(2);
            const std::uint16_t type = cursor.u16();
            if (type == DocGlobals) {
                inSheet = false;
            } else if (type == DocWorksheet || type == DocChart || type == DocMacroSheet) {
                ++sheetIndex;
                skip = false;
                bool skipSheet = false;
                if (onSheet)
                    onSheet(*this, sheetNames.get(sheetIndex), sheetIndex, skipSheet);
                if (skipSheet) {
                    if (sheetIndex >= sheetNames.count() - 1)
                        break;
                    const auto next = std::uint32_t(sheetNames.getObject(sheetIndex + 1));
                    // Only forward: an offset pointing back could send the loop round for ever.
                    if (next <= m_recordStart)
                        throw SheetsError(InvalidCompoundFileMessage);
                    m_input->seek(next);
                    streamPos = next;
                    inSheet = false;
                }
            } else {
                skip = true;
            }
        }
    }
}

void ExcelReader::readRawStream()
{
    {
        std::uint8_t header[4];
        if (m_input->read(header, 4) < 4)
            throw SheetsError(SHEETS_MESSAGE("SheetsError", "File is not an Excel file"));
        version = versionFromBof(std::uint16_t(header[0] | (header[1] << 8)));
        m_input->seek(0);
    }
    const auto size = std::int64_t(m_input->size());
    while (readRecord()) {
        if (!readRecordData())
            continue;
        reportProgress(std::int64_t(streamPos), size);
        if (!handleRecord() && BiffRecord::isBof(recordHeader.recordNumber))
            version = versionFromBof(recordHeader.recordNumber);
    }
    if ((!dimsSeen || dimRowCount < maxRow || dimColCount < maxCol) && onDimensions)
        onDimensions(*this, sheetIndex, 0, maxRow + 1, 0, maxCol + 1);
}

bool ExcelReader::handleRecord()
{
    if (onRecord)
        onRecord(*this, recordHeader, recordBytes());
    try {
        return interpretRecord();
    } catch (const std::exception &error) {
        bool abort = true;
        if (onRecordError)
            onRecordError(*this, error, abort);
        if (!abort)
            return true;
        const auto *readerError = dynamic_cast<const SheetsError *>(&error);
        if (readerError == nullptr || readerError->hasPlace())
            throw;
        throw SheetsError(*readerError, currentPlace());
    }
}

bool ExcelReader::interpretRecord()
{
    switch (recordHeader.recordNumber) {
    case BiffRecord::DateMode:
        readDateMode();
        return true;
    case BiffRecord::CodePage:
        readCodePage();
        return true;
    case BiffRecord::BoundSheet:
        readBoundSheet();
        return true;
    case BiffRecord::Xf:
        readXF();
        return true;
    case BiffRecord::Format:
        readFormat();
        return true;
    case BiffRecord::Sst:
        readSST();
        return true;
    case BiffRecord::LabelSst:
        readLabelSst();
        return true;
    case BiffRecord::Label:
    case BiffRecord::RString:
        readLabel();
        return true;
    case BiffRecord::Number:
        readNumber();
        return true;
    case BiffRecord::Rk:
    case BiffRecord::RkOld:
        readRK();
        return true;
    case BiffRecord::MulRk:
        readMulRK();
        return true;
    case BiffRecord::BoolErr:
        readBoolErr();
        return true;
    case BiffRecord::MulBlank:
        readMulBlank();
        return true;
    case BiffRecord::Formula2:
    case BiffRecord::Formula:
    case BiffRecord::Formula4:
        readFormula();
        return true;
    case BiffRecord::Dimensions:
        readDimensions();
        return true;
    case BiffRecord::ColInfo:
        readColInfo();
        return true;
    case BiffRecord::Row:
        readRow();
        return true;
    case BiffRecord::FilePass:
        readFilePass();
        return true;
    case BiffRecord::Excel9File:
        version = ExcelVersion::Excel9;
        return true;
    case BiffRecord::Obj:
        return true;
    case BiffRecord::Blank2:
        readBiff2Blank();
        return true;
    case BiffRecord::Integer2:
        readBiff2Integer();
        return true;
    case BiffRecord::Number2:
        readBiff2Number();
        return true;
    case BiffRecord::Label2:
        readBiff2Label();
        return true;
    case BiffRecord::BoolErr2:
        readBiff2BoolErr();
        return true;
    case BiffRecord::Xf2:
    case BiffRecord::Xf3:
    case BiffRecord::Xf4:
        readBiff2XF();
        return true;
    case BiffRecord::Format2:
        readBiff2Format();
        return true;
    case BiffRecord::ColWidth2:
        readBiff2ColWidth();
        return true;
    default:
        return false;
    }
}

void ExcelReader::readContinue()
{
    if (!readRecord() || recordHeader.recordNumber != BiffRecord::Continue)
        throw SheetsError(SHEETS_MESSAGE("SheetsError", "CONTINUE record is not found in the stream"));
    // A continuation may be as long as a record can be: the buffer holds any.
    readData();
}

CellAlignment ExcelReader::alignmentOfXF(std::int32_t xf) const
{
    if (xf < 0 || std::size_t(xf) >= xfList.size())
        return CellAlignment::Left;
    return alignmentFromAttribute(xfList[std::size_t(xf)].alignment);
}

void ExcelReader::deliverCell(std::int32_t row, std::int32_t column, std::int32_t xf, CellAlignment alignment,
                              CellValue value, CellType cellType, bool lineBreaksDone)
{
    if (!lineBreaksDone && cellType == CellType::String && value.isWideString()
        && needsLineBreakFix(value.wideString())) {
        deliverCell(row, column, xf, alignment, CellValue::fromWide(keepText(fixLineBreaks(value.wideString()))),
                    cellType, true);
        return;
    }
    deliverCellValue(sheetIndex, row, column, xf, std::move(value), alignment, cellType);
    if (m_afterSheetEnd && sheetIndex >= 0 && sheetIndex < sheets.count()) {
        Sheet &sheet = sheets.getSheet(sheetIndex);
        if (sheet.firstRowAfterEnd < 0 || row < sheet.firstRowAfterEnd)
            sheet.firstRowAfterEnd = row;
        sheet.lastRowAfterEnd = std::max(sheet.lastRowAfterEnd, row);
    }
    maxRow = std::max(maxRow, row);
    maxCol = std::max(maxCol, column);
}

void ExcelReader::deliverNumber(std::int32_t row, std::int32_t column, std::int32_t xf, double number)
{
    const std::uint8_t kind = classOfXF(xf);
    if (kind & XfDate)
        deliverCell(row, column, xf, alignmentOfXF(xf), CellValue::fromDate(number + dateBase), CellType::DateTime);
    else
        deliverCell(row, column, xf, alignmentOfXF(xf), CellValue::fromNumber(kind & XfPercent ? number * 100 : number),
                    CellType::Decimal);
}

std::u16string ExcelReader::readRecordText(ByteCursor &cursor, std::size_t count)
{
    if (version >= ExcelVersion::Excel8) {
        const std::uint8_t flags = cursor.u8();
        return readChars(cursor, count, flags);
    }
    return readCodePageChars(cursor, count, m_codePage);
}
