// Saving the schedule into a loaded Excel 2007 workbook: it stays one, what the user did not
// change comes back as it was, and rows move with their employees.
#include "support/qstring_printer.h"
#include "import/cell_text.h"
#include "records/core_error.h"
#include "import/load_xls.h"
#include "import/workbook_save.h"
#include "support/record_lines.h"
#include "sheets/internal/xlsx_package.h"
#include "sheets/xlsx_reader.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/import/lo_sample.xlsx");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::unique_ptr<XlsxReader> read(const QByteArray &bytes)
{
    auto reader = std::make_unique<XlsxReader>();
    reader->loadFromMemory(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    return reader;
}

struct Loaded {
    LoadResult result;
    WorkbookSource source;
};

Loaded load(const QByteArray &bytes)
{
    Loaded loaded{loadSheets(read(bytes)->sheets), {}};
    loaded.source = {bytes, loaded.result.schedule};
    return loaded;
}

// The record lines of a load: the tests edit the schedule as lines.
QStringList linesOf(const LoadResult &result)
{
    return RecordLine::linesOf(result.schedule);
}

QString setField(const QString &line, int field, const QString &value)
{
    return withFields(line, {{field, value}});
}

QString text(const XlsxReader &reader, int sheet, int row, int column)
{
    return cellValueText(reader.sheets.sheet(sheet).cells.getCell(column, row));
}

TEST(SaveIntoXlsx, AnUnchangedWorkbookIsTheSameFile)
{
    const Loaded loaded = load(readAll(sample));
    ASSERT_TRUE(isXlsxWorkbook(loaded.source));
    const SavedWorkbook saved = scheduleIntoWorkbook(loaded.source, loaded.result.schedule, loaded.result.sheets, 2013);
    EXPECT_EQ(saved.bytes, loaded.source.bytes);
    EXPECT_FALSE(saved.report.converted);
    EXPECT_EQ(saved.report.worksheets, 5);
}

TEST(SaveIntoXlsx, RowsMoveWithTheirEmployeesAndOnlyTheScheduleCellsChange)
{
    const Loaded loaded = load(readAll(sample));
    QStringList records = linesOf(loaded.result);
    // The first worksheet's first two employees exchanged as the list's move does, the second
    // one's first period planned anew.
    const qsizetype first = 1;
    records.swapItemsAt(first, first + 1);
    records[first] = setField(records[first], Field::OrderNumber, QStringLiteral("1"));
    records[first + 1] = setField(records[first + 1], Field::OrderNumber, QStringLiteral("2"));
    records[first + 1] = setField(records[first + 1], Field::period(1), QStringLiteral("01.03.2013-28.03.2013"));

    const SavedWorkbook saved = scheduleIntoWorkbook(
        loaded.source, scheduleOfLinesKeepingPartCells(records, loaded.source.stored), loaded.result.sheets, 2013);
    const auto before = read(loaded.source.bytes), after = read(saved.bytes);
    const SheetCells &cells = after->sheets.sheet(0).cells;
    ASSERT_EQ(cells.rowCount, before->sheets.sheet(0).cells.rowCount);
    for (int column = 1; column < 12; ++column) {
        SCOPED_TRACE(column);
        if (column == 4 || column == 5 || column == 9)
            continue;
        // Everything of a row travels with it, its look included.
        EXPECT_EQ(text(*after, 0, 4, column), text(*before, 0, 5, column));
        EXPECT_EQ(text(*after, 0, 5, column), text(*before, 0, 4, column));
        const SheetCell *moved = cells.findCell(column, 4), *was = before->sheets.sheet(0).cells.findCell(column, 5);
        ASSERT_EQ(moved == nullptr, was == nullptr);
        if (moved != nullptr) {
            EXPECT_EQ(moved->formatIndex, was->formatIndex);
        }
    }
    EXPECT_EQ(text(*after, 0, 4, 0), QStringLiteral("1"));
    EXPECT_EQ(text(*after, 0, 5, 0), QStringLiteral("2"));
    EXPECT_TRUE(text(*after, 0, 5, 5).startsWith(QStringLiteral("01.03.2013-28.03.2013 ")));
    for (int row = 6; row < cells.rowCount; ++row)
        for (int column = 0; column < 10; ++column)
            EXPECT_EQ(text(*after, 0, row, column), text(*before, 0, row, column));

    // Only the first worksheet's part changed; the shared strings stay as they were.
    const auto view = [](const QByteArray &b) {
        return makeMemorySource(std::vector<std::uint8_t>(b.begin(), b.end()));
    };
    const xlsx::Package was(view(loaded.source.bytes)), now(view(saved.bytes));
    for (const std::string &part : was.names()) {
        if (part != "xl/worksheets/sheet1.xml") {
            EXPECT_EQ(was.readAll(part), now.readAll(part)) << part;
        }
    }
    EXPECT_EQ(linesOf(load(saved.bytes).result), linesOf(loadSheets(read(saved.bytes)->sheets)));
    EXPECT_EQ(linesOf(load(saved.bytes).result).size(), records.size());
}

// The cell below the table is no line, so the save leaves it where it is while the employees
// above change places.
TEST(SaveIntoXlsx, ACellFarBelowTheTableStaysWhereItIs)
{
    const Loaded loaded = load(readAll(QStringLiteral(OTPUSK_TEST_DATA "/import/far_cell/far_value_cell.xlsx")));
    QStringList records = linesOf(loaded.result);
    ASSERT_EQ(records.size(), 4);
    records.swapItemsAt(1, 2);
    const SavedWorkbook saved = scheduleIntoWorkbook(
        loaded.source, scheduleOfLinesKeepingPartCells(records, loaded.source.stored), loaded.result.sheets, 2013);
    EXPECT_EQ(saved.report.employees, 3);
    const auto after = read(saved.bytes);
    EXPECT_EQ(after->sheets.sheet(0).cells.rowCount, 1048576);
    EXPECT_EQ(text(*after, 0, 1048575, 2), QStringLiteral("Петров Пётр Петрович"));
    EXPECT_EQ(text(*after, 0, 4, 2), QStringLiteral("Петрова Анна Сергеевна"));
    EXPECT_EQ(linesOf(load(saved.bytes).result).size(), 4);
}

// More lines than an Excel 97-2003 worksheet has rows fit an Excel 2007 one, and the refusal of
// an Excel 97-2003 save names its own format.
TEST(SaveIntoXlsx, TheRowLimitIsThatOfTheFormatWritten)
{
    const auto withLines = [](QStringList records, int count) {
        for (int i = 0; i < count; ++i)
            records.append(QStringLiteral("0~0000~x~%1~~Сотрудник %1~~2~~~~~~~~~~~~~~~~~~").arg(i + 1));
        return records;
    };
    const int beyondXls = 65536 - 4;
    const Loaded xlsx = load(readAll(sample));
    const QStringList many = withLines(linesOf(xlsx.result), beyondXls);
    const SavedWorkbook saved =
        scheduleIntoWorkbook(xlsx.source, RecordLine::scheduleOf(many), xlsx.result.sheets, 2013);
    // The first worksheet's own eleven lines come first, from its fifth row.
    EXPECT_EQ(text(*read(saved.bytes), 0, 4 + 11 + beyondXls - 1, 2), QStringLiteral("Сотрудник %1").arg(beyondXls));

    const QString xlsPath = QStringLiteral(OTPUSK_TEST_DATA "/import/schedule_cases.xls");
    const LoadResult xls = loadXls(xlsPath);
    const WorkbookSource xlsSource{readAll(xlsPath), xls.schedule};
    try {
        scheduleIntoWorkbook(xlsSource, RecordLine::scheduleOf(withLines(linesOf(xls), beyondXls)), xls.sheets, 2013);
        ADD_FAILURE() << "saved";
    } catch (const CoreError &error) {
        EXPECT_EQ(error.message(),
                  QStringLiteral("The worksheet 0 has more employees than an Excel 97-2003 worksheet holds"));
    }
}

} // namespace
