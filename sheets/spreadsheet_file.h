// The reader frame: the abstract reader with its store events and import range
// (TCustomSpreadSheetFile), and the reader that owns a cell store, fills it
// through default event handlers and reports progress (TSpreadSheetFile).
#pragma once

#include "byte_source.h"
#include "cell_store.h"
#include "sheet_range.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>

class TCustomSpreadSheetFile;

// Header of the record being handled: its number and data length as read.
struct TBIFFRecordHeader {
    std::uint16_t RecordNumber = 0;
    std::uint16_t DataLength = 0;
};

using TOnSheet = std::function<void(TCustomSpreadSheetFile &Sender, const std::u16string &Caption,
                                    std::int32_t Index, bool &Skip)>;
using TOnCellValue = std::function<void(TCustomSpreadSheetFile &Sender, std::int32_t SheetNo,
                                        std::int32_t Row, std::int32_t Column,
                                        std::int32_t FormatIndex, const TCellValue &Value,
                                        TAlignment Alignment, TSheetCellType CellType)>;
using TOnGetCellValue = std::function<void(TCustomSpreadSheetFile &Sender, std::int32_t SheetNo,
                                           std::int32_t Row, std::int32_t Column, TCellValue &Value)>;
using TOnDimensions = std::function<void(TCustomSpreadSheetFile &Sender, std::int32_t SheetNo,
                                         std::int32_t FirstRow, std::int32_t LastRow,
                                         std::int32_t FirstColumn, std::int32_t LastColumn)>;
using TOnColumnWidth = std::function<void(TCustomSpreadSheetFile &Sender, std::int32_t SheetNo,
                                          std::int32_t ColumnNo, std::int32_t Width)>;
using TOnRowHeight = std::function<void(TCustomSpreadSheetFile &Sender, std::int32_t SheetNo,
                                        std::int32_t RowNo, std::int32_t Height)>;
using TOnRecord = std::function<void(TCustomSpreadSheetFile &Sender, const TBIFFRecordHeader &Header,
                                     std::span<const std::uint8_t> Data)>;
using TErrorParseRecord = std::function<void(TCustomSpreadSheetFile &Sender,
                                             const std::exception &Error, bool &Abort)>;
// Position and TotalSize are byte counts of the stream being read.
using TOnLoadProgress = std::function<void(TCustomSpreadSheetFile &Sender, std::int64_t Position,
                                           std::int64_t TotalSize)>;
using TProgressHook = void (*)(std::int64_t Position, std::int64_t Total);

enum TColumnNameKind : std::uint8_t { nkAlphabet, nkNumber };

class TCustomSpreadSheetFile {
public:
    TCustomSpreadSheetFile() = default;
    TCustomSpreadSheetFile(const TCustomSpreadSheetFile &) = delete;
    TCustomSpreadSheetFile &operator=(const TCustomSpreadSheetFile &) = delete;
    virtual ~TCustomSpreadSheetFile() = default;

    virtual bool IsEncrypted() const { return false; }

    std::string FileName;  // UTF-8
    bool LoadNULLs = false;
    TOnColumnWidth OnColumnWidth;
    TOnRowHeight OnRowHeight;
    TOnDimensions OnDimensions;
    TOnCellValue OnCellValue;
    TOnGetCellValue OnGetCellValue;
    TOnSheet OnSheet;
    TOnRecord OnRecord;
    TErrorParseRecord OnErrorProcess;
    std::int32_t SheetFilter = -1;
    TSheetRange Range;
};

class TSpreadSheetFile : public TCustomSpreadSheetFile {
public:
    TSpreadSheets Sheets;
    TBIFFRecordHeader RecordHeader;
    bool CheckFile = true;
    TProgressHook ProgressHook = nullptr;
    TOnLoadProgress OnLoadProgress;
    TColumnNameKind NameKind = nkAlphabet;
    TSheetRowStatuses LoadRowStatutes = RowStatusSet(rsNormal);
    bool ParseBLOB = true;

    // Resets the reader before a read and installs the default store handlers.
    virtual void Prepare();
    virtual std::string TextHook() { return {}; }
    // The frame part: checks the name (when CheckFile is set), then Prepare.
    virtual void LoadFromFile(const std::string &utf8FileName);
    void LoadFromFile(const std::u16string &fileName);
    // The frame part of reading from bytes held elsewhere: Prepare.
    virtual void LoadFromSource(std::shared_ptr<const ByteSource> source);
    void LoadFromMemory(std::vector<std::uint8_t> bytes);

    void MarkerReset() { marker_ = -1; }
    void MarkerKeep() {}
    bool MarkerSet(std::int32_t value) { marker_ = value; return true; }

    void ReportProgress(std::int64_t position, std::int64_t total)
    {
        // Called twice a record: the common case of no listener costs two tests.
        if (ProgressHook || OnLoadProgress)
            reportProgress(position, total);
    }

    // The default store handlers that Prepare installs.
    void DefaultSheet(const std::u16string &caption, std::int32_t index, bool &skip);
    void DefaultCellValue(std::int32_t sheetNo, std::int32_t row, std::int32_t column,
                          std::int32_t formatIndex, const TCellValue &value, TAlignment alignment,
                          TSheetCellType cellType);
    void DefaultGetCellValue(std::int32_t sheetNo, std::int32_t row, std::int32_t column,
                             TCellValue &value);
    void DefaultDimensions(std::int32_t sheetNo, std::int32_t firstRow, std::int32_t lastRow,
                           std::int32_t firstColumn, std::int32_t lastColumn);
    void DefaultColumnWidth(std::int32_t sheetNo, std::int32_t columnNo, std::int32_t width);

private:
    void reportProgress(std::int64_t position, std::int64_t total);

    std::int32_t marker_ = 0;
};
