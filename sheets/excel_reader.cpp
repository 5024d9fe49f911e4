// TMSExcel: reaching the workbook stream, the record loop with its division into
// sheets, the error path of one record, and the delivery of cell values.
#include "excel_reader.h"

#include "biff_record_numbers.h"
#include "biff_text.h"
#include "code_pages.h"
#include "compound_file.h"
#include "sheets_error.h"

namespace {

constexpr std::size_t kRecordBufferSize = 0xFFFF;
constexpr std::uint16_t kDocGlobals = 0x0005, kDocWorksheet = 0x0010, kDocChart = 0x0020,
                        kDocMacroSheet = 0x0040;

std::u16string upperAscii(std::u16string s)
{
    for (char16_t &c : s)
        if (c >= u'a' && c <= u'z')
            c = char16_t(c - u'a' + u'A');
    return s;
}

TExcelVersion VersionFromBOF(std::uint16_t recordNumber)
{
    switch (recordNumber) {
    case Rec::BOF2: return evExcel2;
    case Rec::BOF3: return evExcel3;
    case Rec::BOF4: return evExcel4;
    case Rec::BOF: return evExcel5;
    default: throw SheetsError("File is not an Excel file");
    }
}

} // namespace

TMSExcel::TMSExcel() : RecordData(kRecordBufferSize) {}

TMSExcel::~TMSExcel() = default;

void TMSExcel::Prepare()
{
    TCustomMSExcel::Prepare();
    filePass_ = false;
    DateBase = 0;
    AddBuiltInFormats();
    codePage_ = kDefaultCodePage;
    formatCount_ = 0;
    sharedValues_.clear();
    emptyText_ = TCellValue::Wide(std::u16string());
    Version = evUnknown;
    MaxRow = MaxCol = 0;
    DimsSeen = false;
    DimRowCount = DimColCount = 0;
    StreamPos = 0;
}

std::size_t TMSExcel::MaxRecordLength() const { return Version < evExcel8 ? 2080 : 8224; }

void TMSExcel::LoadFromFile(const std::string &utf8FileName)
{
    TSpreadSheetFile::LoadFromFile(utf8FileName);
    readSource(openFileSource(FileName));
}

void TMSExcel::LoadFromSource(std::shared_ptr<const ByteSource> source)
{
    TSpreadSheetFile::LoadFromSource(source);
    readSource(std::move(source));
}

void TMSExcel::readSource(std::shared_ptr<const ByteSource> source)
{
    struct Release {
        std::unique_ptr<BiffInput> &input;
        ~Release() { input.reset(); }
    } release{input_};
    if (StgIsStorageFile(*source)) {
        const CompoundFile storage(source);
        ReadStorage(storage);
    } else {
        input_ = std::make_unique<BiffInput>(BiffInput::fromSource(std::move(source)));
        ReadRawStream();
    }
}

void TMSExcel::readSummary(const CompoundFile &storage, const std::u16string &name, bool documentSummary)
{
    // The document summary is a courtesy: a broken property set must not cost the cells.
    try {
        auto stream = storage.openStream(name);
        if (!stream)
            return;
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stream->size()));
        bytes.resize(stream->read(bytes.data(), bytes.size()));
        ReadPropertySet(bytes, documentSummary, SummaryInformation);
    } catch (const SheetsError &) {
    }
}

bool TMSExcel::readRecord()
{
    recordStart_ = input_->position();
    std::uint8_t header[4];
    if (input_->read(header, 4) < 4)
        return false;
    RecordHeader.RecordNumber = std::uint16_t(header[0] | (header[1] << 8));
    RecordHeader.DataLength = std::uint16_t(header[2] | (header[3] << 8));
    StreamPos = input_->position();
    ReportProgress(std::int64_t(StreamPos), std::int64_t(input_->size()));
    return true;
}

void TMSExcel::readData()
{
    const std::size_t length = RecordHeader.DataLength;
    recordLength_ = input_->read(RecordData.data(), length);
    StreamPos = input_->position();
    if (recordLength_ < length)
        throw SheetsError("The workbook stream ends inside a record");
}

bool TMSExcel::readRecordData()
{
    if (RecordHeader.DataLength > MaxRecordLength()) {
        input_->skip(RecordHeader.DataLength);
        StreamPos = input_->position();
        return false;
    }
    readData();
    return true;
}

void TMSExcel::ReadStorage(const CompoundFile &storage)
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
        else if (name == u"\x05" u"DocumentSummaryInformation")
            readSummary(storage, name, true);
    }
    // An Excel 2007 workbook saved with a password is its encrypted zip package inside
    // a compound file.
    if (workbook.empty() && encryptedPackage)
        throw SheetsError("Could not read the password protected file");
    if (workbook.empty())
        workbook = u"Workbook";
    Version = workbook == u"Book" ? evExcel7 : evExcel8;

    auto stream = storage.openStream(workbook);
    if (!stream)
        throw SheetsError(kInvalidCompoundFileMessage);
    input_ = std::make_unique<BiffInput>(BiffInput::fromStream(std::move(stream)));
    const auto size = std::int64_t(input_->size());
    StreamPos = 0;

    bool skip = false;
    bool inSheet = false;        // inside a sheet's (or another top-level) substream
    std::int32_t nested = 0;     // depth of substreams embedded in the current one
    bool skipAround = false;     // the skip flag outside the embedded substream
    while (readRecord()) {
        if (!readRecordData())
            continue;
        ReportProgress(std::int64_t(StreamPos), size);

        if (skip) {
            if (OnRecord)
                OnRecord(*this, RecordHeader, recordBytes());
        } else if (HandleRecord()) {
            continue;
        }

        const std::uint16_t number = RecordHeader.RecordNumber;
        if (number == Rec::EOF_) {
            if (nested > 0) {
                if (--nested == 0)
                    skip = skipAround;
                continue;
            }
            inSheet = false;
            if (SheetIndex >= 0 && SheetIndex >= SheetNames.Count() - 1)
                break;
        } else if (Rec::IsBOF(number)) {
            // The BOF a BOUNDSHEET points at always starts the next sheet, even when
            // the substream before it was left without its EOF.
            if (SheetIndex + 1 < SheetNames.Count() &&
                recordStart_ == std::uint32_t(SheetNames.GetObject(SheetIndex + 1))) {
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
            ByteCursor cursor(recordBytes());
            cursor.skip(2);
            const std::uint16_t type = cursor.u16();
            if (type == kDocGlobals) {
                inSheet = false;
            } else if (type == kDocWorksheet || type == kDocChart || type == kDocMacroSheet) {
                ++SheetIndex;
                skip = false;
                bool skipSheet = false;
                if (OnSheet)
                    OnSheet(*this, SheetNames.Get(SheetIndex), SheetIndex, skipSheet);
                if (skipSheet) {
                    if (SheetIndex >= SheetNames.Count() - 1)
                        break;
                    const auto next = std::uint32_t(SheetNames.GetObject(SheetIndex + 1));
                    // Only forward: an offset pointing back could send the loop round for ever.
                    if (next <= recordStart_)
                        throw SheetsError(kInvalidCompoundFileMessage);
                    input_->seek(next);
                    StreamPos = next;
                    inSheet = false;
                }
            } else {
                skip = true;
            }
        }
    }
}

void TMSExcel::ReadRawStream()
{
    {
        std::uint8_t header[4];
        if (input_->read(header, 4) < 4)
            throw SheetsError("File is not an Excel file");
        Version = VersionFromBOF(std::uint16_t(header[0] | (header[1] << 8)));
        input_->seek(0);
    }
    const auto size = std::int64_t(input_->size());
    while (readRecord()) {
        if (!readRecordData())
            continue;
        ReportProgress(std::int64_t(StreamPos), size);
        if (!HandleRecord() && Rec::IsBOF(RecordHeader.RecordNumber))
            Version = VersionFromBOF(RecordHeader.RecordNumber);
    }
    if ((!DimsSeen || DimRowCount < MaxRow || DimColCount < MaxCol) && OnDimensions)
        OnDimensions(*this, SheetIndex, 0, MaxRow + 1, 0, MaxCol + 1);
}

bool TMSExcel::HandleRecord()
{
    if (OnRecord)
        OnRecord(*this, RecordHeader, recordBytes());
    try {
        return interpretRecord();
    } catch (const std::exception &error) {
        bool abort = true;
        if (OnErrorProcess)
            OnErrorProcess(*this, error, abort);
        if (abort)
            throw;
        return true;
    }
}

bool TMSExcel::interpretRecord()
{
    switch (RecordHeader.RecordNumber) {
    case Rec::DATEMODE: readDateMode(); return true;
    case Rec::CODEPAGE: readCodePage(); return true;
    case Rec::BOUNDSHEET: readBoundSheet(); return true;
    case Rec::XF: readXF(); return true;
    case Rec::FORMAT: readFormat(); return true;
    case Rec::SST: readSST(); return true;
    case Rec::LABELSST: readLabelSst(); return true;
    case Rec::LABEL:
    case Rec::RSTRING: readLabel(); return true;
    case Rec::NUMBER: readNumber(); return true;
    case Rec::RK:
    case Rec::RK_OLD: readRK(); return true;
    case Rec::MULRK: readMulRK(); return true;
    case Rec::BOOLERR: readBoolErr(); return true;
    case Rec::MULBLANK: readMulBlank(); return true;
    case Rec::FORMULA2:
    case Rec::FORMULA:
    case Rec::FORMULA4: readFormula(); return true;
    case Rec::DIMENSIONS: readDimensions(); return true;
    case Rec::COLINFO: readColInfo(); return true;
    case Rec::ROW: readRow(); return true;
    case Rec::FILEPASS: readFilePass(); return true;
    case Rec::EXCEL9FILE: Version = evExcel9; return true;
    case Rec::OBJ: return true;
    case Rec::BLANK2: readBiff2Blank(); return true;
    case Rec::INTEGER2: readBiff2Integer(); return true;
    case Rec::NUMBER2: readBiff2Number(); return true;
    case Rec::LABEL2: readBiff2Label(); return true;
    case Rec::BOOLERR2: readBiff2BoolErr(); return true;
    case Rec::XF2:
    case Rec::XF3:
    case Rec::XF4: readBiff2XF(); return true;
    case Rec::FORMAT2: readBiff2Format(); return true;
    case Rec::COLWIDTH2: readBiff2ColWidth(); return true;
    default: return false;
    }
}

void TMSExcel::ReadContinue()
{
    if (!readRecord() || RecordHeader.RecordNumber != Rec::CONTINUE)
        throw SheetsError("CONTINUE record is not found in the stream");
    // A continuation may be as long as a record can be: the buffer holds any.
    readData();
}

TAlignment TMSExcel::alignmentOfXF(std::int32_t xf) const
{
    if (xf < 0 || std::size_t(xf) >= XFList.size())
        return taLeftJustify;
    return AlignFromAttr(XFList[std::size_t(xf)].Alignment);
}

void TMSExcel::deliverCell(std::int32_t row, std::int32_t column, std::int32_t xf,
                           TAlignment alignment, const TCellValue &value, TSheetCellType cellType,
                           bool lineBreaksDone)
{
    if (!lineBreaksDone && cellType == ictString && value.isWideString() &&
        NeedsLineBreakFix(value.wideString())) {
        deliverCell(row, column, xf, alignment, TCellValue::Wide(FixLineBreaks(value.wideString())), cellType, true);
        return;
    }
    if (OnCellValue)
        OnCellValue(*this, SheetIndex, row, column, xf, value, alignment, cellType);
    MaxRow = std::max(MaxRow, row);
    MaxCol = std::max(MaxCol, column);
}

const TCellValue &TMSExcel::sharedStringValue(std::uint32_t index)
{
    if (index >= std::uint32_t(SharedStrings.Count()))
        return emptyText_;
    if (sharedValues_.size() != std::size_t(SharedStrings.Count()))
        sharedValues_.assign(std::size_t(SharedStrings.Count()), TCellValue());
    TCellValue &value = sharedValues_[index];
    if (value.isNull()) {
        auto text = SharedStrings.GetShared(std::int32_t(index));
        value = NeedsLineBreakFix(*text) ? TCellValue::Wide(FixLineBreaks(*text)) : TCellValue::Wide(std::move(text));
    }
    return value;
}

void TMSExcel::deliverNumber(std::int32_t row, std::int32_t column, std::int32_t xf, double number)
{
    const std::uint8_t kind = classOfXF(xf);
    if (kind & kDate)
        deliverCell(row, column, xf, alignmentOfXF(xf), TCellValue::Date(number + DateBase), ictDateTime);
    else
        deliverCell(row, column, xf, alignmentOfXF(xf),
                    TCellValue::Number(kind & kPercent ? number * 100 : number), ictDecimal);
}

std::u16string TMSExcel::readRecordText(ByteCursor &cursor, std::size_t count)
{
    if (Version >= evExcel8) {
        const std::uint8_t flags = cursor.u8();
        return ReadChars(cursor, count, flags);
    }
    return ReadCodePageChars(cursor, count, codePage_);
}
