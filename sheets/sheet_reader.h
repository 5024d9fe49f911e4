// The reader frame: the abstract reader with its store events and import range
// (AbstractSheetReader), and the reader that owns a cell store, fills it
// through default event handlers and reports progress (SheetReader).
#pragma once

#include "sheets/byte_source.h"
#include "sheets/cell_store.h"
#include "sheets/sheet_range.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>

class AbstractSheetReader;

// Header of the record being handled: its number and data length as read.
struct BiffRecordHeader {
    std::uint16_t recordNumber = 0;
    std::uint16_t dataLength = 0;
};

// The reader's events. The program itself sets none of them: the default handlers that prepare()
// installs fill the cell store. onRowHeight, onRecord and onRecordError have no default; the
// reader's tests use them to watch a read.
using SheetEvent =
    std::function<void(AbstractSheetReader &sender, const std::u16string &caption, std::int32_t index, bool &skip)>;
using CellValueEvent =
    std::function<void(AbstractSheetReader &sender, std::int32_t sheetNo, std::int32_t row, std::int32_t column,
                       std::int32_t formatIndex, const CellValue &value, CellAlignment alignment, CellType cellType)>;
using GetCellValueEvent = std::function<void(AbstractSheetReader &sender, std::int32_t sheetNo, std::int32_t row,
                                             std::int32_t column, CellValue &value)>;
using DimensionsEvent = std::function<void(AbstractSheetReader &sender, std::int32_t sheetNo, std::int32_t firstRow,
                                           std::int32_t lastRow, std::int32_t firstColumn, std::int32_t lastColumn)>;
using ColumnWidthEvent =
    std::function<void(AbstractSheetReader &sender, std::int32_t sheetNo, std::int32_t columnNo, std::int32_t width)>;
using RowHeightEvent =
    std::function<void(AbstractSheetReader &sender, std::int32_t sheetNo, std::int32_t rowNo, std::int32_t height)>;
using RecordEvent = std::function<void(AbstractSheetReader &sender, const BiffRecordHeader &header,
                                       std::span<const std::uint8_t> data)>;
// Setting abort to false lets the read go on past a record that failed.
using RecordErrorEvent = std::function<void(AbstractSheetReader &sender, const std::exception &error, bool &abort)>;
// position and totalSize are byte counts of the stream being read.
using LoadProgressEvent =
    std::function<void(AbstractSheetReader &sender, std::int64_t position, std::int64_t totalSize)>;

class AbstractSheetReader {
public:
    AbstractSheetReader() = default;
    AbstractSheetReader(const AbstractSheetReader &) = delete;
    AbstractSheetReader &operator=(const AbstractSheetReader &) = delete;
    virtual ~AbstractSheetReader() = default;

    virtual bool isEncrypted() const { return false; }

    std::string fileName; // UTF-8
    bool loadNulls = false;
    ColumnWidthEvent onColumnWidth;
    RowHeightEvent onRowHeight;
    DimensionsEvent onDimensions;
    CellValueEvent onCellValue;
    GetCellValueEvent onGetCellValue;
    SheetEvent onSheet;
    RecordEvent onRecord;
    RecordErrorEvent onRecordError;
    std::int32_t sheetFilter = -1;
    SheetRange range;
};

class SheetReader : public AbstractSheetReader {
public:
    CellStore sheets;
    BiffRecordHeader recordHeader;
    bool checkFile = true;
    LoadProgressEvent onLoadProgress;

    // Resets the reader before a read and installs the default store handlers.
    virtual void prepare();
    // The frame part: checks the name (when checkFile is set), then prepare.
    virtual void loadFromFile(const std::string &utf8FileName);
    void loadFromFile(const std::u16string &fileName);
    // The frame part of reading from bytes held elsewhere: prepare.
    virtual void loadFromSource(std::shared_ptr<const ByteSource> source);
    void loadFromMemory(std::vector<std::uint8_t> bytes);

    void reportProgress(std::int64_t position, std::int64_t total)
    {
        // Called twice a record: the common case of no listener costs one test.
        if (onLoadProgress)
            onLoadProgress(*this, position, total);
    }

    // The default store handlers that prepare installs.
    void defaultSheet(const std::u16string &caption, std::int32_t index, bool &skip);
    void defaultCellValue(std::int32_t sheetNo, std::int32_t row, std::int32_t column, std::int32_t formatIndex,
                          const CellValue &value, CellAlignment alignment, CellType cellType);
    void defaultGetCellValue(std::int32_t sheetNo, std::int32_t row, std::int32_t column, CellValue &value);
    void defaultDimensions(std::int32_t sheetNo, std::int32_t firstRow, std::int32_t lastRow, std::int32_t firstColumn,
                           std::int32_t lastColumn);
    void defaultColumnWidth(std::int32_t sheetNo, std::int32_t columnNo, std::int32_t width);

protected:
    // A cell for onCellValue: while that is still a default handler, the cell goes straight
    // into its store, without the call through std::function that millions of cells would pay.
    void deliverCellValue(std::int32_t sheetNo, std::int32_t row, std::int32_t column, std::int32_t formatIndex,
                          CellValue &&value, CellAlignment alignment, CellType cellType)
    {
        if (const auto *store = onCellValue.target<DefaultCellValue>())
            store->reader->storeCellValue(sheetNo, row, column, formatIndex, std::move(value), alignment, cellType);
        else if (onCellValue)
            onCellValue(*this, sheetNo, row, column, formatIndex, value, alignment, cellType);
    }
    // The default handler's work, the value moved into the store.
    void storeCellValue(std::int32_t sheetNo, std::int32_t row, std::int32_t column, std::int32_t formatIndex,
                        CellValue &&value, CellAlignment alignment, CellType cellType);

private:
    // The default onCellValue, a type of its own so that deliverCellValue knows it.
    struct DefaultCellValue {
        SheetReader *reader;
        void operator()(AbstractSheetReader &, std::int32_t sheetNo, std::int32_t row, std::int32_t column,
                        std::int32_t formatIndex, const CellValue &value, CellAlignment alignment,
                        CellType cellType) const
        {
            reader->defaultCellValue(sheetNo, row, column, formatIndex, value, alignment, cellType);
        }
    };
};
