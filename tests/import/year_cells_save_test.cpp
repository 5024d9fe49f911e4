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
#include "sheets/xlsx_workbook_writer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

#include <gtest/gtest.h>

namespace {

// The macro is pasted to the path as one string literal, so it has to be defined as a literal
// itself. The Excel 97-2003 sample lies outside the test data, in the examples directory two
// levels up, and moving either directory breaks this path.
const QString sampleXls = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");
const QString sampleXlsx = QStringLiteral(OTPUSK_TEST_DATA "/import/lo_sample.xlsx");

// A file that cannot be opened gives an empty array, the same as an empty file, so a missing
// sample shows up later, when its bytes are loaded.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Holds what a save needs together: the sheets and schedule as loaded, and the source, which pairs
// the workbook's bytes with the schedule read from them.
struct Loaded {
    LoadResult result;
    WorkbookSource source;
};

// Goes the way from bytes to schedule: the format is detected from the content, not from a file
// name, which lets the tests load bytes that a save has just returned.
Loaded load(const QByteArray &bytes)
{
    // The span owns nothing and only looks at the array's memory as unsigned bytes, so the array
    // has to outlive each read through it.
    const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                             std::size_t(bytes.size()));
    const auto source = std::make_shared<MemoryByteSource>(view);
    const std::unique_ptr<SheetReader> reader = makeWorkbookReader(detectWorkbookFormat(*source));
    reader->loadFromSource(source);
    // The source stays empty here because it takes its schedule from the result, which has to be
    // in place first.
    Loaded loaded{loadSheets(reader->sheets), {}};
    // This schedule stays as it was read. The tests edit a copy, so a save is given both the
    // earlier state and the wanted one.
    loaded.source = {bytes, loaded.result.schedule};
    return loaded;
}

// The first employee row with two parts or more.
RowRef rowOfTwoParts(const Schedule &schedule)
{
    // Stays invalid when no row qualifies, and a caller has to check that before it uses the
    // reference.
    RowRef found;
    schedule.forEachRow([&](RowRef ref, const ScheduleRow &row) {
        // The visit does not stop at the first hit, so the validity check is what keeps later rows
        // from replacing it. A stated second part is taken as the sign of two parts or more.
        if (!found.isValid() && row.holdsEmployee() && row.part(2).isStated())
            found = ref;
    });
    return found;
}

// The parameter is the path of a sample workbook, so each test of this suite runs once per file
// format.
class YearCellsSave : public testing::TestWithParam<QString> {};

// Saves values for two parts of one row, loads them back, then saves twice more: once without a
// change and once with the values cleared.
TEST_P(YearCellsSave, EachPartsColumnsSevenToNineComeBackOnTheirOwnPart)
{
    const Loaded loaded = load(readAll(GetParam()));
    Schedule schedule = loaded.result.schedule;
    const RowRef ref = rowOfTwoParts(schedule);
    ASSERT_TRUE(ref.isValid());
    ScheduleRow &row = schedule.row(ref);
    // The two parts get different columns, so a value that slid to the other part or into another
    // column would fail one of the checks below.
    row.part(1).actualStart = QStringLiteral("03.05.2027");
    row.part(2).transferBasis = QStringLiteral("Заявление работника № 5 от 01.03.2027");
    row.part(2).expectedStart = QStringLiteral("01.10.2027");

    const SavedWorkbook saved = scheduleIntoWorkbook(loaded.source, schedule, loaded.result.sheets, 2027);
    const Loaded back = load(saved.bytes);
    // The reference from the first load is used on the second one, which relies on the save
    // keeping worksheets and rows in their order.
    const ScheduleRow &got = back.result.schedule.row(ref);
    EXPECT_EQ(got.part(1).actualStart, "03.05.2027");
    EXPECT_EQ(got.part(1).transferBasis, "");
    EXPECT_EQ(got.part(1).expectedStart, "");
    EXPECT_EQ(got.part(2).actualStart, "");
    EXPECT_EQ(got.part(2).transferBasis, "Заявление работника № 5 от 01.03.2027");
    EXPECT_EQ(got.part(2).expectedStart, "01.10.2027");
    // A warning here would mean that a cell's lines were not matched to the parts they were
    // written for.
    EXPECT_TRUE(back.result.warnings.isEmpty()) << back.result.warnings.join(u'\n').toStdString();

    // Saved again unchanged, nothing changes; the move taken back, the cells are empty again.
    EXPECT_EQ(scheduleIntoWorkbook(back.source, back.result.schedule, back.result.sheets, 2027).bytes, saved.bytes);
    Schedule undone = back.result.schedule;
    // Clears the three columns on each part of the row, including those the test did not set.
    for (VacationPart &part : undone.row(ref).parts)
        part.actualStart = part.transferBasis = part.expectedStart = QString();
    // The base of this save is the workbook that already holds the values, so its cells have to be
    // emptied and not merely left alone.
    const Loaded again = load(scheduleIntoWorkbook(back.source, undone, back.result.sheets, 2027).bytes);
    // The whole row is compared, so a leftover in any field that the comparison covers fails the
    // test.
    EXPECT_TRUE(again.result.schedule.row(ref) == undone.row(ref));
}

TEST_P(YearCellsSave, ALoneLineThatFitsNoPartIsKeptNamedAndWrittenBack)
{
    const Loaded loaded = load(readAll(GetParam()));
    Schedule schedule = loaded.result.schedule;
    const RowRef ref = rowOfTwoParts(schedule);
    ScheduleRow &row = schedule.row(ref);
    // The date lies in none of the row's periods, and with two parts there is no single part to
    // give it to, so the load has to leave it unplaced again.
    row.unplaced.expectedStart = QStringLiteral("01.01.2030");
    const Loaded back = load(scheduleIntoWorkbook(loaded.source, schedule, loaded.result.sheets, 2027).bytes);
    EXPECT_EQ(back.result.schedule.row(ref).unplaced.expectedStart, "01.01.2030");
    // Stops the test before the first warning is read from an empty list. The exact count also
    // requires that the sample gives no warning of its own.
    ASSERT_EQ(back.result.warnings.size(), 1);
    EXPECT_TRUE(back.result.warnings.at(0).contains(QStringLiteral("01.01.2030")));
}

// A workbook whose columns 7 to 9 were typed in another layout gives a note on every row: the load
// names the first twenty of a worksheet and counts the rest in one line.
TEST_P(YearCellsSave, ManyLinesThatFitNoPartAreNamedTwentyAtATimeAndTheRestCounted)
{
    const Loaded loaded = load(readAll(GetParam()));
    Schedule schedule = loaded.result.schedule;
    // The worksheet with the most rows of two parts or more: a lone line there is no part's.
    size_t busiest = 0;
    // Counts the notes expected from the busiest worksheet, not its rows.
    int notes = 0;
    for (size_t w = 0; w < schedule.worksheets.size(); ++w) {
        int rows = 0;
        for (const ScheduleRow &row : schedule.worksheets[w].rows)
            rows += row.holdsEmployee() && row.part(2).isStated();
        // Each such row will get two lone values, one in column 7 and one in column 9, hence two
        // notes. Eleven rows give 22 notes. On a tie the earlier worksheet stays chosen.
        if (2 * rows > notes) {
            notes = 2 * rows;
            busiest = w;
        }
    }
    // The count is even, so the smallest that passes is 22: twenty notes named and two left for
    // the last line.
    ASSERT_GT(notes, 20) << "the fixture has too few rows of two parts for the count to show";
    for (ScheduleRow &row : schedule.worksheets[busiest].rows)
        if (row.holdsEmployee() && row.part(2).isStated()) {
            // Both dates lie outside the periods, so neither can be placed, and both contain
            // ".01.2030", the text looked for in the named warnings.
            row.unplaced.actualStart = QStringLiteral("01.01.2030");
            row.unplaced.expectedStart = QStringLiteral("02.01.2030");
        }
    const Loaded back = load(scheduleIntoWorkbook(loaded.source, schedule, loaded.result.sheets, 2027).bytes);
    const QStringList &warnings = back.result.warnings;
    // Twenty named values and one line for the rest. The assertion also guards the fixed indexes
    // used below.
    ASSERT_EQ(warnings.size(), 21) << warnings.join('\n').toStdString();
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(warnings.at(i).contains(QStringLiteral(".01.2030"))) << warnings.at(i).toStdString();
    // With 22 notes the text looked for is ": 2 more values of columns 7 to 9".
    EXPECT_TRUE(warnings.at(20).contains(QStringLiteral(": %1 more values of columns 7 to 9").arg(notes - 20)))
        << warnings.at(20).toStdString();
    // Every value is kept all the same.
    for (const ScheduleRow &row : back.result.schedule.worksheets[busiest].rows) {
        // The same condition that chose the rows before the save, so the rows checked are those
        // that were given values.
        if (row.holdsEmployee() && row.part(2).isStated()) {
            EXPECT_EQ(row.unplaced.expectedStart, "02.01.2030");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, YearCellsSave, testing::Values(sampleXls, sampleXlsx),
                         [](const testing::TestParamInfo<QString> &info) {
                             // Test names may hold only letters, digits and underscores, which
                             // rules out the path itself, and they have to differ within the
                             // suite.
                             return info.param.endsWith(QStringLiteral(".xlsx")) ? "Xlsx" : "Xls";
                         });

// A row kept as the text it was read as, renumbered where the save puts it, keeps its columns 7 to 9.
TEST(YearCellsSaved, ARowRenumberedAsTextKeepsItsPartCells)
{
    const Loaded loaded = load(readAll(sampleXls));
    Schedule schedule = loaded.result.schedule;
    ScheduleRow &first = schedule.worksheets[0].rows[0];
    // The text is taken before the two values below are set, so it does not contain them. They can
    // reach the saved schedule only from the row's own fields.
    first.keepVerbatim(RecordLine::lineOf(first));
    // A row number that does not match the row's place, so the save has to renumber the kept text.
    first.sourceRow = QStringLiteral("99");
    first.part(1).actualStart = QStringLiteral("03.05.2027");
    first.unplaced.expectedStart = QStringLiteral("01.01.2030");
    const Schedule saved = scheduleAsSaved(schedule);
    EXPECT_EQ(saved.worksheets[0].rows[0].part(1).actualStart, "03.05.2027");
    EXPECT_EQ(saved.worksheets[0].rows[0].unplaced.expectedStart, "01.01.2030");
}

// Adds a move and a register to a workbook without them, loads the result, then saves a shorter
// register over it.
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
    // The first row is the heading and the second the only entry, so removing the last row later
    // leaves the heading alone.
    schedule.noticeRegisterRows = {{QStringLiteral("№"), QStringLiteral("Лист")},
                                   {QStringLiteral("1"), QStringLiteral("Администрация")}};

    const SavedWorkbook saved = scheduleIntoWorkbook(loaded.source, schedule, loaded.result.sheets, 2027);
    // Adding worksheets to this format makes the save build the workbook anew, while the second
    // save below has to do without that.
    EXPECT_TRUE(saved.report.rebuilt);
    const Loaded back = load(saved.bytes);
    // The added worksheets must not turn up among the loaded sheets or as departments, so both
    // counts stay as they were.
    EXPECT_EQ(back.result.sheets.size(), loaded.result.sheets.size());
    EXPECT_EQ(back.result.schedule.worksheets.size(), loaded.result.schedule.worksheets.size());
    EXPECT_TRUE(back.result.schedule.earlierMoves == schedule.earlierMoves);
    EXPECT_EQ(back.result.schedule.noticeRegisterRows, schedule.noticeRegisterRows);
    // A place of zero or more means that the worksheet was found, and a negative one that the
    // workbook has none.
    EXPECT_GE(back.result.schedule.servicePlaces.moves.sheet, 0);

    // Now that the workbook has them they are written in place, record by record; a register
    // shorter than before leaves no row of the old one behind.
    Schedule shorter = back.result.schedule;
    shorter.noticeRegisterRows.removeLast();
    const SavedWorkbook again = scheduleIntoWorkbook(back.source, shorter, back.result.sheets, 2027);
    // The worksheets exist by now, so changing their rows must not need another rebuild.
    EXPECT_FALSE(again.report.rebuilt);
    EXPECT_EQ(load(again.bytes).result.schedule.noticeRegisterRows, shorter.noticeRegisterRows);
}

// Counts the sheets in the workbook's bytes, including the service worksheets, which the loaded
// sheets leave out.
std::size_t sheetCount(const QByteArray &workbook)
{
    return xlsx::sheetCount(
        std::span(reinterpret_cast<const std::uint8_t *>(workbook.constData()), std::size_t(workbook.size())));
}

// What an independent reader (openpyxl) finds on the sheet of that name, one line per row with
// its cells' values between tabs; nothing when openpyxl is not there.
std::optional<QStringList> openpyxlRows(const QByteArray &workbook, const QString &sheet)
{
    // Declared before the process, so it is destroyed after it: a Python that is still running is
    // ended before its directory is removed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.xlsx"));
    QFile file(path);
    // A failed write is returned as a row of text, so the caller's comparison fails and shows the
    // reason instead of being skipped.
    if (!file.open(QIODevice::WriteOnly) || file.write(workbook) != workbook.size())
        return QStringList{QStringLiteral("cannot write %1").arg(path)};
    // Closing flushes the data to disk before Python opens the same path.
    file.close();
    QProcess python;
    // The path and the sheet name travel as separate arguments without a shell, so blanks, quotes
    // or Cyrillic letters in them need no escaping.
    python.start(
        QStringLiteral("/usr/bin/python3"),
        {QStringLiteral("-c"),
         QStringLiteral(
             "import sys\n"
             "try:\n    import openpyxl\nexcept ImportError:\n    sys.exit(77)\n"
             "sheet = openpyxl.load_workbook(sys.argv[1])[sys.argv[2]]\n"
             "for row in sheet.iter_rows(values_only=True):\n"
             "    sys.stdout.buffer.write(('\\t'.join('' if v is None else str(v) for v in row) + '\\n').encode())\n"),
         path, sheet});
    // The script exits with 77 when openpyxl cannot be imported. That, a Python that does not
    // start and a run beyond 60 seconds give no value, and the caller skips its checks.
    if (!python.waitForFinished(60000) || python.exitCode() == 77)
        return std::nullopt;
    // Any other failure comes back as the error text, which then fails the caller's comparison and
    // is printed with it.
    if (python.exitCode() != 0)
        return QStringList{QString::fromUtf8(python.readAllStandardError())};
    // Empty lines are dropped, the one after the last line break among them. A blank row of
    // several cells still holds its tabs and stays.
    return QString::fromUtf8(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

TEST(ServiceWorksheetsSave, AnExcel2007WorkbookGetsThemAddedAndThenWrittenInPlace)
{
    const Loaded loaded = load(readAll(sampleXlsx));
    // The sample must start without service worksheets, or the two extra sheets counted below
    // would not be two.
    ASSERT_LT(loaded.result.schedule.servicePlaces.moves.sheet, 0);
    ASSERT_LT(loaded.result.schedule.servicePlaces.noticeRegister.sheet, 0);
    Schedule schedule = loaded.result.schedule;
    EarlierMove move;
    // Quotes, an ampersand and angle brackets have a meaning in XML, so they come back intact only
    // if the writer escapes them.
    move.worksheet = QStringLiteral("Отдел \"Снабжение\" & <склад>");
    move.personnelNumber = QStringLiteral("0001");
    move.fullName = QStringLiteral("Корнилов Андрей Викторович");
    move.part = 2;
    move.days = QStringLiteral("7");
    move.movedTo = QStringLiteral("01.09.2027");
    move.basis = QStringLiteral("Приказ № 12-к от 01.03.2027");
    schedule.earlierMoves.moves.push_back(move);
    schedule.noticeRegisterRows = {{QStringLiteral("№"), QStringLiteral("Лист")},
                                   {QStringLiteral("1"), QStringLiteral("A & B <'q'>")}};

    const SavedWorkbook saved = scheduleIntoWorkbook(loaded.source, schedule, loaded.result.sheets, 2027);
    EXPECT_FALSE(saved.report.converted);
    EXPECT_FALSE(saved.report.rebuilt);
    // An Excel 2007 workbook is a ZIP archive, and those begin with these two letters.
    ASSERT_TRUE(saved.bytes.startsWith("PK"));
    const Loaded back = load(saved.bytes);
    // The report counts the service worksheets too: one for the moves and one for the register.
    EXPECT_EQ(saved.report.worksheets, int(sheetCount(loaded.source.bytes)) + 2);
    EXPECT_EQ(sheetCount(saved.bytes), sheetCount(loaded.source.bytes) + 2);
    EXPECT_EQ(back.result.sheets.size(), loaded.result.sheets.size());
    EXPECT_EQ(back.result.schedule.worksheets.size(), loaded.result.schedule.worksheets.size());
    EXPECT_TRUE(back.result.schedule.earlierMoves == schedule.earlierMoves);
    EXPECT_EQ(back.result.schedule.noticeRegisterRows, schedule.noticeRegisterRows);
    EXPECT_GE(back.result.schedule.servicePlaces.moves.sheet, 0);
    EXPECT_GE(back.result.schedule.servicePlaces.noticeRegister.sheet, 0);

    if (const auto rows = openpyxlRows(saved.bytes, ServiceWorksheets::noticeRegister())) {
        // The escaped characters have to read as plain text in another program as well, not only
        // in this one's own reader.
        EXPECT_EQ(*rows, (QStringList{QStringLiteral("№\tЛист"), QStringLiteral("1\tA & B <'q'>")}));
    }
    if (const auto rows = openpyxlRows(saved.bytes, ServiceWorksheets::moves())) {
        // The heading and the one move.
        EXPECT_EQ(rows->size(), 2) << rows->join(u'\n').toStdString();
        EXPECT_TRUE(rows->join(u'\n').contains(move.worksheet)) << rows->join(u'\n').toStdString();
    }

    // Now that the workbook has them they are written in place, and no third copy is added.
    Schedule shorter = back.result.schedule;
    shorter.noticeRegisterRows.removeLast();
    const SavedWorkbook again = scheduleIntoWorkbook(back.source, shorter, back.result.sheets, 2027);
    // An unchanged count shows that the existing worksheets were written over and not added once
    // more.
    EXPECT_EQ(again.report.worksheets, saved.report.worksheets);
    EXPECT_EQ(load(again.bytes).result.schedule.noticeRegisterRows, shorter.noticeRegisterRows);
    // Only the register was shortened, so the moves have to come through the second save
    // untouched.
    EXPECT_TRUE(load(again.bytes).result.schedule.earlierMoves == schedule.earlierMoves);
}

// Without service data to keep, the save of an unchanged Excel 2007 schedule is the workbook's own bytes.
TEST(ServiceWorksheetsSave, AnExcel2007WorkbookWithoutServiceDataGetsNoneAdded)
{
    const Loaded loaded = load(readAll(sampleXlsx));
    const SavedWorkbook saved = scheduleIntoWorkbook(loaded.source, loaded.result.schedule, loaded.result.sheets, 2027);
    EXPECT_EQ(load(saved.bytes).result.sheets.size(), loaded.result.sheets.size());
    EXPECT_EQ(saved.report.worksheets, int(sheetCount(loaded.source.bytes)));
    // Compares byte for byte, so even writing the same content anew in another packing would fail.
    EXPECT_EQ(saved.bytes, loaded.source.bytes);
}

} // namespace
