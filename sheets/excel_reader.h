// TMSExcel, the reader of Excel 97-2003 workbooks (BIFF8 in a compound file) and of
// older BIFF2-5 files: it reaches the workbook stream, walks its records, divides
// them into sheets and delivers every cell value through the store events.
#pragma once

#include "biff_input.h"
#include "byte_cursor.h"
#include "custom_ms_excel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CompoundFile;

using TOnPasswordEvent =
    std::function<void(TCustomSpreadSheetFile &Sender, std::string &APassword, bool &Continue)>;

class TMSExcel : public TCustomMSExcel {
public:
    TMSExcel();
    ~TMSExcel() override;

    std::string Password;
    TOnPasswordEvent OnPassword;
    double DateBase = 0;
    std::int32_t MaxRow = 0;
    std::int32_t MaxCol = 0;
    bool DimsSeen = false;
    std::int32_t DimRowCount = 0;
    std::int32_t DimColCount = 0;
    // Data of the record being handled; its first RecordHeader.DataLength bytes count.
    std::vector<std::uint8_t> RecordData;

    bool IsEncrypted() const override { return filePass_; }
    void Prepare() override;

    using TSpreadSheetFile::LoadFromFile;
    void LoadFromFile(const std::string &utf8FileName) override;
    // Reads a workbook held in memory or elsewhere (tests, fuzzing).
    void LoadFromSource(std::shared_ptr<const ByteSource> source) override;

    // The code page of the workbook's 8-bit texts (its CODEPAGE record, else 1251).
    std::uint16_t CodePage() const { return codePage_; }
    // The longest record data interpreted for the current Version.
    std::size_t MaxRecordLength() const;

private:
    void readSource(std::shared_ptr<const ByteSource> source);
    void ReadStorage(const CompoundFile &storage);
    void ReadRawStream();
    void readSummary(const CompoundFile &storage, const std::u16string &name, bool documentSummary);

    // The next record's header; false at the end of the stream.
    bool readRecord();
    // The current record's data into RecordData; false when the record is longer
    // than any we interpret and was passed over.
    bool readRecordData();
    void readData();
    // OnRecord, then the record's meaning; false when the record is not one we interpret.
    bool HandleRecord();
    bool interpretRecord();
    void ReadContinue();
    std::span<const std::uint8_t> recordBytes() const { return {RecordData.data(), recordLength_}; }

    void deliverCell(std::int32_t row, std::int32_t column, std::int32_t xf, TAlignment alignment,
                     const TCellValue &value, TSheetCellType cellType, bool lineBreaksDone = false);
    // The value a LABELSST delivers for a shared string, line breaks already made CR LF.
    const TCellValue &sharedStringValue(std::uint32_t index);
    TAlignment alignmentOfXF(std::int32_t xf) const;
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

    std::unique_ptr<BiffInput> input_;
    std::size_t recordLength_ = 0;
    std::uint64_t recordStart_ = 0;  // stream position of the current record's header
    bool filePass_ = false;
    std::uint16_t codePage_ = 1251;
    std::int32_t formatCount_ = 0;  // FORMAT records met, the number of those without an index
    std::vector<TCellValue> sharedValues_;  // by shared-string index, made on first use
    TCellValue emptyText_;  // what a LABELSST past the end of the table delivers
};
