// Columns 7 to 9 per part and the service worksheets, through a save and a load again, in
// Excel 97-2003 and Excel 2007 workbooks.
#include "support/qstring_printer.h"
#include "import/load_xls.h"
#include "import/workbook_save.h"
#include "records/core_error.h"
#include "records/record_line.h"
#include "records/service_worksheets.h"
#include "sheets/excel_reader.h"
#include "sheets/workbook_reader.h"
#include "sheets/byte_source.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

const QString sampleXls = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");
const QString sampleXlsx = QStringLiteral(OTPUSK_TEST_DATA "/import/lo_sample.xlsx");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Loaded {
    LoadResult result;
    WorkbookSource source;
};

Loaded load(const QByteArray &bytes)
{
    const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                             std::size_t(bytes.size()));
    const auto source = std::make_shared<MemoryByteSource>(view);
    const std::unique_ptr<SheetReader> reader = makeWorkbookReader(detectWorkbookFormat(*source));
    reader->loadFromSource(source);
    Loaded loaded{loadSheets(reader->sheets), {}};
    loaded.source = {bytes, loaded.result.schedule};
    return loaded;
}

// The first employee row with two parts or more.
RowRef rowOfTwoParts(const Schedule &schedule)
{
    RowRef found;
    schedule.forEachRow([&](RowRef ref, const ScheduleRow &row) {
        if (!found.isValid() && row.holdsEmployee() && row.part(2).isStated())
            found = ref;
    });
    return found;
}

class YearCellsSave : public testing::TestWithParam<QString> {};

TEST_P(YearCellsSave, EachPartsColumnsSevenToNineComeBackOnTheirOwnPart)
{
    const Loaded loaded = load(readAll(GetParam()));
    Schedule schedule = loaded.result.schedule;
    const RowRef ref = rowOfTwoParts(schedule);
    ASSERT_TRUE(ref.isValid());
    ScheduleRow &row = schedule.row(ref);
    row.part(1).actualStart = QStringLiteral("03.05.2027");
    row.part(2).transferBasis = QStringLiteral("Заявление работника № 5 от 01.03.2027");
    row.part(2).expectedStart = QStringLiteral("01.10.2027");

    const SavedWorkbook saved = scheduleIntoWorkbook(loaded.source, schedule, loaded.result.sheets, 2027);
    const Loaded back = load(saved.bytes);
    const ScheduleRow &got = back.result.schedule.row(ref);
    EXPECT_EQ(got.part(1).actualStart, "03.05.2027");
    EXPECT_EQ(got.part(1).transferBasis, "");
    EXPECT_EQ(got.part(1).expectedStart, "");
    EXPECT_EQ(got.part(2).actualStart, "");
    EXPECT_EQ(got.part(2).transferBasis, "Заявление работника № 5 от 01.03.2027");
    EXPECT_EQ(got.part(2).expectedStart, "01.10.2027");
    EXPECT_TRUE(back.result.warnings.isEmpty()) << back.result.warnings.join(u'\n').toStdString();

    // Saved again unchanged, nothing changes; the move taken back, the cells are empty again.
    EXPECT_EQ(scheduleIntoWorkbook(back.source, back.result.schedule, back.result.sheets, 2027).bytes, saved.bytes);
    Schedule undone = back.result.schedule;
    for (VacationPart &part : undone.row(ref).parts)
        part.actualStart = part.transferBasis = part.expectedStart = QString();
    const Loaded again = load(scheduleIntoWorkbook(back.source, undone, back.result.sheets, 2027).bytes);
    EXPECT_TRUE(again.result.schedule.row(ref) == undone.row(ref));
}

TEST_P(YearCellsSave, ALoneLineThatFitsNoPartIsKeptNamedAndWrittenBack)
{
    const Loaded loaded = load(readAll(GetParam()));
    Schedule schedule = loaded.result.schedule;
    const RowRef ref = rowOfTwoParts(schedule);
    ScheduleRow &row = schedule.row(ref);
    row.unplaced.expectedStart = QStringLiteral("01.01.2030");
    const Loaded back = load(scheduleIntoWorkbook(loaded.source, schedule, loaded.result.sheets, 2027).bytes);
    EXPECT_EQ(back.result.schedule.row(ref).unplaced.expectedStart, "01.01.2030");
    ASSERT_EQ(back.result.warnings.size(), 1);
    EXPECT_TRUE(back.result.warnings.at(0).contains(QStringLiteral("01.01.2030")));
}

INSTANTIATE_TEST_SUITE_P(Formats, YearCellsSave, testing::Values(sampleXls, sampleXlsx),
                         [](const testing::TestParamInfo<QString> &info) {
                             return info.param.endsWith(QStringLiteral(".xlsx")) ? "Xlsx" : "Xls";
                         });

// A row kept as the text it was read as, renumbered where the save puts it, keeps its columns 7 to 9.
TEST(YearCellsSaved, ARowRenumberedAsTextKeepsItsPartCells)
{
    const Loaded loaded = load(readAll(sampleXls));
    Schedule schedule = loaded.result.schedule;
    ScheduleRow &first = schedule.worksheets[0].rows[0];
    first.keepVerbatim(RecordLine::lineOf(first));
    first.sourceRow = QStringLiteral("99");
    first.part(1).actualStart = QStringLiteral("03.05.2027");
    first.unplaced.expectedStart = QStringLiteral("01.01.2030");
    const Schedule saved = scheduleAsSaved(schedule);
    EXPECT_EQ(saved.worksheets[0].rows[0].part(1).actualStart, "03.05.2027");
    EXPECT_EQ(saved.worksheets[0].rows[0].unplaced.expectedStart, "01.01.2030");
}

TEST(ServiceWorksheetsSave, AnExcel97WorkbookGetsThemAddedAndKeepsThemPassedByAsDepartments)
{
    const Loaded loaded = load(readAll(sampleXls));
    Schedule schedule = loaded.result.schedule;
    EarlierMove move;
    move.worksheet = QStringLiteral("Администрация");
    move.personnelNumber = QStringLiteral("0001");
    move.fullName = QStringLiteral("Корнилов Андрей Викторович");
    move.part = 2;
    move.days = QStringLiteral("7");
    move.movedTo = QStringLiteral("01.09.2027");
    move.basis = QStringLiteral("Приказ № 12-к от 01.03.2027");
    schedule.earlierMoves.moves.push_back(move);
    schedule.noticeRegisterRows = {{QStringLiteral("№"), QStringLiteral("Лист")}, {QStringLiteral("1"), QStringLiteral("Администрация")}};

    const SavedWorkbook saved = scheduleIntoWorkbook(loaded.source, schedule, loaded.result.sheets, 2027);
    EXPECT_TRUE(saved.report.rebuilt);
    const Loaded back = load(saved.bytes);
    EXPECT_EQ(back.result.sheets.size(), loaded.result.sheets.size());
    EXPECT_EQ(back.result.schedule.worksheets.size(), loaded.result.schedule.worksheets.size());
    EXPECT_TRUE(back.result.schedule.earlierMoves == schedule.earlierMoves);
    EXPECT_EQ(back.result.schedule.noticeRegisterRows, schedule.noticeRegisterRows);
    EXPECT_GE(back.result.schedule.servicePlaces.moves.sheet, 0);

    // Now that the workbook has them they are written in place, record by record; a register
    // shorter than before leaves no row of the old one behind.
    Schedule shorter = back.result.schedule;
    shorter.noticeRegisterRows.removeLast();
    const SavedWorkbook again = scheduleIntoWorkbook(back.source, shorter, back.result.sheets, 2027);
    EXPECT_FALSE(again.report.rebuilt);
    EXPECT_EQ(load(again.bytes).result.schedule.noticeRegisterRows, shorter.noticeRegisterRows);
}

TEST(ServiceWorksheetsSave, AnExcel2007WorkbookWithoutThemIsNotSavedWithTheirContentLost)
{
    const Loaded loaded = load(readAll(sampleXlsx));
    Schedule schedule = loaded.result.schedule;
    schedule.noticeRegisterRows = {{QStringLiteral("№")}, {QStringLiteral("1")}};
    try {
        scheduleIntoWorkbook(loaded.source, schedule, loaded.result.sheets, 2027);
        FAIL() << "saved without the register";
    } catch (const CoreError &error) {
        EXPECT_TRUE(error.message().contains(ServiceWorksheets::noticeRegister())) << error.message().toStdString();
    }
}

} // namespace
