// Saving the schedule into the loaded workbook: what the user did not change comes back as it
// was, rows move with their employees, and the file holds together (string table, compound file,
// the second save of a saved file).
#include "support/qstring_printer.h"
#include "support/russian_translation.h"
#include "sheets/cell_dump.h"
#include "sheets/internal/cfb_writer.h"
#include "sheets/internal/compound_file.h"
#include "sheets/excel_reader.h"
#include "import/load_xls.h"
#include "import/workbook_save.h"
#include "support/record_lines.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sstream>

namespace {

const QString sampleWorkbook = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::vector<std::uint8_t> bytesOf(const QByteArray &bytes)
{
    return {bytes.begin(), bytes.end()};
}

struct Loaded {
    LoadResult result;
    WorkbookSource source;
};

Loaded loadBytes(const QByteArray &bytes)
{
    ExcelReader reader;
    reader.loadFromMemory(bytesOf(bytes));
    Loaded loaded{loadSheets(reader.sheets), {}};
    loaded.source = {bytes, loaded.result.schedule};
    return loaded;
}

std::unique_ptr<ExcelReader> read(const QByteArray &bytes)
{
    auto reader = std::make_unique<ExcelReader>();
    reader->loadFromMemory(bytesOf(bytes));
    return reader;
}

std::string dump(const QByteArray &bytes)
{
    std::ostringstream out;
    dumpCells(read(bytes)->sheets, out);
    return out.str();
}

// The record lines of a load: the tests edit the schedule as lines.
QStringList linesOf(const LoadResult &result)
{
    return RecordLine::linesOf(result.schedule);
}

QByteArray save(const Loaded &loaded, const QStringList &records)
{
    return scheduleIntoWorkbook(loaded.source, scheduleOfLinesKeepingPartCells(records, loaded.source.stored),
                                loaded.result.sheets, 2013)
        .bytes;
}

QString setField(const QString &line, int field, const QString &value)
{
    return withFields(line, {{field, value}});
}

QString cellText(const ExcelReader &reader, int sheet, int row, int column)
{
    return QString::fromStdString(formatCellValue(reader.sheets.sheet(sheet).cells.getCell(column, row)));
}

TEST(SaveIntoWorkbook, UnchangedWorkbookKeepsEveryCellAndSavesToItselfAgain)
{
    const Loaded loaded = loadBytes(readAll(sampleWorkbook));
    const QByteArray saved = save(loaded, linesOf(loaded.result));
    EXPECT_EQ(dump(saved), dump(loaded.source.bytes));
    EXPECT_EQ(save(loadBytes(saved), linesOf(loadBytes(saved).result)), saved);

    // Every stream beside the workbook is copied as it was, under its name.
    const CompoundFile before(makeMemorySource(bytesOf(loaded.source.bytes)));
    const CompoundFile after(makeMemorySource(bytesOf(saved)));
    std::vector<std::u16string> names;
    for (const CompoundElement &e : before.elements()) {
        names.push_back(e.name);
        if (e.isStorage || e.name == u"Workbook")
            continue;
        auto a = before.openStream(e.name);
        auto b = after.openStream(e.name);
        ASSERT_TRUE(b) << std::string(e.name.begin(), e.name.end());
        std::vector<std::uint8_t> x(a->size()), y(b->size());
        a->read(x.data(), x.size());
        b->read(y.data(), y.size());
        EXPECT_EQ(x, y);
    }
    std::vector<std::u16string> savedNames;
    for (const CompoundElement &e : after.elements())
        savedNames.push_back(e.name);
    EXPECT_EQ(savedNames, names);
}

TEST(SaveIntoWorkbook, RowsMoveWithTheirEmployeesAndOnlyTheScheduleCellsChange)
{
    const Loaded loaded = loadBytes(readAll(sampleWorkbook));
    QStringList records = linesOf(loaded.result);
    // The first worksheet's first two employees exchanged as the list's move does, and the
    // second one's periods planned anew.
    const qsizetype first = 1;
    records.swapItemsAt(first, first + 1);
    records[first] = setField(records[first], Field::OrderNumber, QStringLiteral("1"));
    records[first + 1] = setField(records[first + 1], Field::OrderNumber, QStringLiteral("2"));
    records[first + 1] = setField(records[first + 1], Field::period(1), QStringLiteral("01.03.2027-28.03.2027"));
    records[first + 1] = setField(records[first + 1], Field::kind(2), QString());
    records[first + 1] = setField(records[first + 1], Field::kind(3), QStringLiteral("Стаж"));

    const auto source = read(loaded.source.bytes);
    const auto saved = read(save(loaded, records));
    const SheetCells &cells = saved->sheets.sheet(0).cells;
    ASSERT_EQ(cells.rowCount, source->sheets.sheet(0).cells.rowCount);
    for (int column = 0; column < 12; ++column) {
        SCOPED_TRACE(column);
        if (column == 0 || column == 4 || column == 5 || column == 9)
            continue;
        EXPECT_EQ(cellText(*saved, 0, 4, column), cellText(*source, 0, 5, column));
        EXPECT_EQ(cellText(*saved, 0, 5, column), cellText(*source, 0, 4, column));
    }
    EXPECT_EQ(cellText(*saved, 0, 4, 0), QStringLiteral("1"));
    EXPECT_EQ(cellText(*saved, 0, 5, 0), QStringLiteral("2"));
    EXPECT_EQ(cellText(*saved, 0, 5, 5), QStringLiteral("01.03.2027-28.03.2027 15.07.2027-21.07.2027"));
    // An empty kind between two others keeps its place through the gap of blanks.
    EXPECT_EQ(cellText(*saved, 0, 5, 9), QStringLiteral("Основной         Стаж"));
    EXPECT_EQ(cellText(*saved, 0, 4, 5), cellText(*source, 0, 5, 5));
    // The rows below and every other worksheet stay as they were.
    for (int row = 6; row < cells.rowCount; ++row)
        for (int column = 0; column < 10; ++column)
            EXPECT_EQ(cellText(*saved, 0, row, column), cellText(*source, 0, row, column));
    for (int s = 1; s < saved->sheets.count(); ++s)
        EXPECT_EQ(saved->sheets.sheet(s).cells.rowCount, source->sheets.sheet(s).cells.rowCount);

    const QStringList reloaded = linesOf(loadBytes(save(loaded, records)).result);
    EXPECT_EQ(reloaded.size(), records.size());
}

TEST(SaveIntoWorkbook, NewTextsLongerThanOneRecordGoThroughContinueRecords)
{
    const Loaded loaded = loadBytes(readAll(sampleWorkbook));
    QStringList records = linesOf(loaded.result);
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (RecordLine::isHeaderLine(records[i]))
            continue;
        // Latin and Cyrillic texts of 3000 characters, so records split in both forms.
        const QChar letter = i % 2 ? QChar(u'ж') : QChar(u'q');
        records[i] = setField(records[i], Field::Position, QString(3000, letter) + QString::number(i));
    }
    const QByteArray bytes = save(loaded, records);
    const QStringList back = linesOf(loadBytes(bytes).result);
    ASSERT_EQ(back.size(), records.size());
    for (qsizetype i = 0; i < records.size(); ++i)
        EXPECT_EQ(fieldOf(back[i], Field::Position), fieldOf(records[i], Field::Position)) << i;
}

TEST(SaveIntoWorkbook, OlderWorkbookIsConvertedWithEveryValue)
{
    const RussianTranslation russian;
    for (const char *name : {"gnumeric_biff7.xls", "sheetjs_biff5.xls", "sheetjs_biff4.xls", "sheetjs_biff2.xls"}) {
        SCOPED_TRACE(name);
        const QByteArray original = readAll(QStringLiteral(OTPUSK_TEST_DATA "/reader/") + QLatin1String(name));
        const Loaded loaded = loadBytes(original);
        const SavedWorkbook saved =
            scheduleIntoWorkbook(loaded.source, loaded.result.schedule, loaded.result.sheets, 2013);
        EXPECT_TRUE(saved.report.converted);
        EXPECT_EQ(read(saved.bytes)->version, ExcelVersion::Excel8);
        // BIFF2's integer cells have no BIFF8 record of their own: they come back as numbers.
        std::string expected = dump(original);
        for (std::size_t at = expected.find("ictInteger"); at != std::string::npos;
             at = expected.find("ictInteger", at))
            expected.replace(at, 10, "ictDecimal");
        EXPECT_EQ(dump(saved.bytes), expected);
        EXPECT_TRUE(saved.report.message().endsWith(QStringLiteral("Файл преобразован в формат Excel 97-2003.")));
    }
}

TEST(SaveIntoWorkbook, AWorkbookTheRewriteCannotKeepIsWrittenAnewFromItsValues)
{
    const RussianTranslation russian;
    // The sample with its first BOUNDSHEET pointing one byte past its sheet: our reader finds the
    // sheet all the same, the rewrite does not.
    const QByteArray sample = readAll(sampleWorkbook);
    const CompoundFile file(makeMemorySource(bytesOf(sample)));
    auto stream = file.openStream(u"Workbook");
    std::vector<std::uint8_t> bytes(stream->size());
    stream->read(bytes.data(), bytes.size());
    for (std::size_t at = 0; at + 4 <= bytes.size();) {
        const std::size_t id = bytes[at] | (bytes[at + 1] << 8), length = bytes[at + 2] | (bytes[at + 3] << 8);
        if (id == 0x0085) {
            ++bytes[at + 4];
            break;
        }
        at += 4 + length;
    }
    const std::vector<std::uint8_t> broken = cfb::writeCompoundFile(u"Workbook", bytes);
    const QByteArray brokenFile(reinterpret_cast<const char *>(broken.data()), qsizetype(broken.size()));
    const Loaded loaded = loadBytes(brokenFile);
    ASSERT_EQ(linesOf(loaded.result), linesOf(loadBytes(sample).result));

    const SavedWorkbook saved = scheduleIntoWorkbook(loaded.source, loaded.result.schedule, loaded.result.sheets, 2013);
    EXPECT_TRUE(saved.report.rebuilt);
    EXPECT_FALSE(saved.report.converted);
    EXPECT_EQ(dump(saved.bytes), dump(sample));
    EXPECT_TRUE(saved.report.message().endsWith(QStringLiteral("часть оформления могла не сохраниться.")));
}

TEST(SaveIntoWorkbook, ConfirmationNamesTheFileTheEmployeesAndTheWorksheets)
{
    const RussianTranslation russian;
    const Loaded loaded = loadBytes(readAll(sampleWorkbook));
    SaveReport report = scheduleIntoWorkbook(loaded.source, loaded.result.schedule, loaded.result.sheets, 2013).report;
    report.target = QStringLiteral("/tmp/график_расчет.xls");
    EXPECT_FALSE(report.converted);
    EXPECT_EQ(report.message(), QStringLiteral("Записано в «график_расчет.xls»: сотрудников — 42, листов — 5."));
}

} // namespace
