// ExcelReader, the reader of Excel 97-2003 workbooks (BIFF8 in a compound file) and of
// older BIFF2-5 files: it reaches the workbook stream, walks its records, divides
// them into sheets and delivers every cell value through the store events.
#pragma once

#include "sheets/excel_reader_base.h"
#include "sheets/sheets_error.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

class BiffInput;
class ByteCursor;
class CompoundFile;

using PasswordEvent = std::function<void(AbstractSheetReader &Sender, std::string &APassword, bool &Continue)>;

class ExcelReader : public ExcelReaderBase {
public:
    ExcelReader();
    ~ExcelReader() override;

    std::string password;
    PasswordEvent onPassword;
    double dateBase = 0;
    std::int32_t maxRow = 0;
    std::int32_t maxCol = 0;
    bool dimsSeen = false;
    std::int32_t dimRowCount = 0;
    std::int32_t dimColCount = 0;
    // Data of the record being handled; its first recordHeader.dataLength bytes count.
    std::vector<std::uint8_t> recordData;

    bool isEncrypted() const override { return m_filePass; }
    void prepare() override;

    using SheetReader::loadFromFile;
    void loadFromFile(const std::string &utf8FileName) override;
    // Reads a workbook held in memory or elsewhere (tests, fuzzing).
    void loadFromSource(std::shared_ptr<const ByteSource> source) override;

    // The code page of the workbook's 8-bit texts (its CODEPAGE record, else 1251).
    std::uint16_t codePage() const { return m_codePage; }
    // The longest record data interpreted for the current version.
    std::size_t maxRecordLength() const;

private:
    void readSource(std::shared_ptr<const ByteSource> source);
    void readStorage(const CompoundFile &storage);
    void readRawStream();
    void readSummary(const CompoundFile &storage, const std::u16string &name, bool documentSummary);

    // The next record's header; false at the end of the stream.
    bool readRecord();
    // The current record's data into recordData; false when the record is longer
    // than any we interpret and was passed over.
    bool readRecordData();
    void readData();
    // onRecord, then the record's meaning; false when the record is not one we interpret.
    bool handleRecord();
    bool interpretRecord();
    void readContinue();
    // Where the record being read lies, for an error message.
    SheetsErrorPlace currentPlace() const;
    std::span<const std::uint8_t> recordBytes() const { return {m_record, m_recordLength}; }

    void deliverCell(std::int32_t row, std::int32_t column, std::int32_t xf, CellAlignment alignment, CellValue value,
                     CellType cellType, bool lineBreaksDone = false);
    CellAlignment alignmentOfXF(std::int32_t xf) const;
    // The number rule of NUMBER, RK and MULRK.
    void deliverNumber(std::int32_t row, std::int32_t column, std::int32_t xf, double number);
    std::u16string readRecordText(ByteCursor &cursor, std::size_t count);

    // Workbook globals (biff_globals_records.cpp).
    void readBoundSheet();
    void readXF();
    void readFormat();
    void readDateMode();
    void readCodePage();
    void readDimensions();
    void readColInfo();
    void readRow();
    void readFilePass();
    // Cells of BIFF3-8 (biff_cell_records.cpp).
    void readLabelSst();
    void readLabel();
    void readNumber();
    void readRK();
    void readMulRK();
    void readBoolErr();
    void readMulBlank();
    // FORMULA and its STRING (biff_formula_record.cpp).
    void readFormula();
    // The shared string table (biff_sst_record.cpp).
    void readSST();
    // The earliest versions (biff2_records.cpp).
    void readBiff2Blank();
    void readBiff2Integer();
    void readBiff2Number();
    void readBiff2Label();
    void readBiff2BoolErr();
    void readBiff2XF();
    void readBiff2Format();
    void readBiff2ColWidth();

    friend class SstReader;

    std::unique_ptr<BiffInput> m_input;
    // The current record's data: in the input's window where it lies there whole, else copied
    // into recordData.
    const std::uint8_t *m_record = nullptr;
    std::size_t m_recordLength = 0;
    std::uint64_t m_recordStart = 0; // stream position of the current record's header
    bool m_filePass = false;
    std::uint16_t m_codePage = 1251;
    std::int32_t m_formatCount = 0; // FORMAT records met, the number of those without an index
    bool m_afterSheetEnd = false;   // the current sheet's EOF was met, the next sheet's BOF not yet
};
