// Saving the schedule into the workbook it was loaded from, again and again in one session: after
// each save the lines and the source stand for the file as it now is, so the next edit, move and
// save lose no employee and double none; the first save keeps the workbook as it was beside it.
#include "support/qstring_printer.h"
#include "import/workbook_loader.h"
#include "import/workbook_replacement.h"
#include "import/workbook_save.h"
#include "records/core_error.h"
#include "support/record_lines.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString sampleWorkbook = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");
const QString xlsxWorkbook = QStringLiteral(OTPUSK_TEST_DATA "/import/lo_sample.xlsx");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString field(const QString &line, int n)
{
    return fieldOf(line, n);
}

// The line with field n set, in the form the program writes lines.
QString withField(const QString &line, int n, const QString &text)
{
    return withFields(line, {{n, text}});
}

// The record lines of a load: the tests edit the schedule as lines.
QStringList linesOf(const LoadResult &result)
{
    return RecordLine::linesOf(result.schedule);
}

// A workbook loaded as the window keeps it: the schedule as loaded is the one the file holds.
LoadResult loadKept(const QString &path)
{
    LoadResult loaded = loadWorkbook(path);
    loaded.source.stored = loaded.schedule;
    return loaded;
}

// The index of the employee line of worksheet row `row` (from 5) of the first worksheet.
int lineOfRow(const QStringList &records, int row)
{
    for (int i = 0; i < records.size(); ++i)
        if (field(records.at(i), Field::SheetIndex) == QStringLiteral("0") && !RecordLine::isHeaderLine(records.at(i))
            && field(records.at(i), Field::RowNumber) == QString::number(row))
            return i;
    ADD_FAILURE() << "no line of row " << row;
    return -1;
}

// What the list page's arrows do: two lines change places, the order numbers stay with the rows.
void swapLines(QStringList &records, int a, int b)
{
    const QString orderA = field(records.at(a), Field::OrderNumber);
    const QString orderB = field(records.at(b), Field::OrderNumber);
    records.swapItemsAt(a, b);
    records[a] = withField(records.at(a), Field::OrderNumber, orderA);
    records[b] = withField(records.at(b), Field::OrderNumber, orderB);
}

// Every employee line, by name, with the fields a workbook holds.
QMap<QString, QStringList> employees(const QStringList &records)
{
    QMap<QString, QStringList> out;
    for (const QString &line : records) {
        if (RecordLine::isHeaderLine(line) || field(line, Field::FullName).trimmed().isEmpty())
            continue;
        QStringList fields{field(line, Field::SheetIndex), field(line, Field::RowNumber)};
        for (int n = Field::OrderNumber; n <= Field::kind(ScheduleRow::MaxParts); ++n)
            if (n != Field::LineCount)
                fields << field(line, n);
        EXPECT_FALSE(out.contains(field(line, Field::FullName)))
            << "twice: " << field(line, Field::FullName).toStdString();
        out.insert(field(line, Field::FullName), fields);
    }
    return out;
}

struct InPlaceSave : ::testing::TestWithParam<QString> {
    QTemporaryDir dir;
    QString path;
    LoadResult loaded;
    QStringList records; // the schedule as the test edits it

    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("график.") + QFileInfo(GetParam()).suffix());
        ASSERT_TRUE(QFile::copy(GetParam(), path));
        loaded = loadKept(path);
        records = linesOf(loaded);
    }
    // What the window does at Ctrl+S: the save, then the session on the file written.
    SaveReport save(bool keepBackup)
    {
        WorkbookSource written;
        const SaveReport report =
            saveWorkbookInPlace(path, {loaded.workPath}, loaded.source.onDisk, keepBackup, loaded.source,
                                RecordLine::scheduleOf(records), loaded.sheets, 2027, &written);
        records = RecordLine::linesOf(written.stored);
        loaded.source = std::move(written);
        return report;
    }
};

TEST_P(InPlaceSave, EditsAndMovesOfTwoSavesAreAllInTheFile)
{
    const QByteArray original = readAll(path);
    // The first save: the employee of row 5 gets 21 days, the one of row 7 moves up one row.
    const int first = lineOfRow(records, 5);
    records[first] = withField(records.at(first), Field::days(1), QStringLiteral("21"));
    swapLines(records, lineOfRow(records, 6), lineOfRow(records, 7));
    const SaveReport firstSave = save(true);
    const QString backup = backupPathOf(path);
    EXPECT_EQ(firstSave.backup, backup);
    EXPECT_EQ(readAll(backup), original);
    EXPECT_EQ(employees(linesOf(loadWorkbook(path))), employees(records)) << "each line names the row it went to";

    // The second: another employee edited, another pair moved, rows that moved before among them.
    const int second = lineOfRow(records, 8);
    records[second] = withField(records.at(second), Field::days(1), QStringLiteral("9"));
    swapLines(records, lineOfRow(records, 6), lineOfRow(records, 5));
    const SaveReport secondSave = save(false);
    EXPECT_EQ(secondSave.backup, backup) << "the backup of the first save is named again";
    EXPECT_EQ(readAll(backup), original) << "and left as it was";

    const LoadResult reopened = loadWorkbook(path);
    EXPECT_EQ(linesOf(reopened).size(), records.size());
    EXPECT_EQ(employees(linesOf(reopened)), employees(records));
    EXPECT_EQ(field(linesOf(reopened).at(lineOfRow(linesOf(reopened), 6)), Field::days(1)), QStringLiteral("21"));
    EXPECT_EQ(field(linesOf(reopened).at(lineOfRow(linesOf(reopened), 8)), Field::days(1)), QStringLiteral("9"));
    EXPECT_EQ(employees(linesOf(reopened)).size(), employees(linesOf(loadWorkbook(backup))).size());
}

TEST_P(InPlaceSave, AWorkbookWrittenByAnotherSinceTheLoadIsRefused)
{
    save(true);
    // Someone else saves the workbook (here: the same schedule, written anew by another session).
    const LoadResult other = loadKept(path);
    WorkbookSource theirs;
    saveWorkbookInPlace(
        path, {other.workPath}, other.source.onDisk, false, other.source,
        RecordLine::scheduleOf(linesOf(other).replaceInStrings(QStringLiteral("Основной"), QStringLiteral("Дополн"))),
        other.sheets, 2027, &theirs);
    const QByteArray written = readAll(path);
    try {
        save(false);
        ADD_FAILURE() << "written over";
    } catch (const CoreError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("The workbook \""))) << error.message().toStdString();
    }
    EXPECT_EQ(readAll(path), written);
}

// A workbook too large for the load to keep its bytes could only be written as a schedule of its
// own: that must never take the place of the user's workbook.
TEST_P(InPlaceSave, AWorkbookWhoseBytesWereNotKeptIsNotWrittenOver)
{
    LoadResult loaded = loadKept(path);
    loaded.source.bytes.clear();
    const QByteArray before = readAll(path);
    EXPECT_THROW(saveWorkbookInPlace(path, {loaded.workPath}, loaded.source.onDisk, true, loaded.source,
                                     loaded.schedule, loaded.sheets, 2027, nullptr),
                 CoreError);
    EXPECT_EQ(readAll(path), before);
    EXPECT_FALSE(QFileInfo::exists(backupPathOf(path)));
}

INSTANTIATE_TEST_SUITE_P(Formats, InPlaceSave, ::testing::Values(sampleWorkbook, xlsxWorkbook),
                         [](const auto &info) { return info.index == 0 ? "Xls" : "Xlsx"; });

TEST(ScheduleAsSaved, EachRowNamesTheWorksheetRowItGoesTo)
{
    const QStringList records{
        QStringLiteral("0~0~Склад~8"),
        QStringLiteral("0~7~x~3~Кладовщик~Б~~1~7"),
        QStringLiteral("0~5~x~1~Кладовщик~А~~1~5"),
        QStringLiteral("0~6~x~2~\"a~b\"~В~~1~6"),
        QStringLiteral("1~0~Цех~5"),
        QStringLiteral("1~5~x~1~Токарь~Г~~1~5"),
        QStringLiteral("not a line"),
    };
    const QStringList saved = RecordLine::linesOf(scheduleAsSaved(RecordLine::scheduleOf(records)));
    EXPECT_EQ(saved, (QStringList{
                         QStringLiteral("0~0~Склад~8"),
                         QStringLiteral("0~5~x~3~Кладовщик~Б~~1~7"),
                         QStringLiteral("0~6~x~1~Кладовщик~А~~1~5"),
                         QStringLiteral("0~7~x~2~\"a~b\"~В~~1~6"),
                         QStringLiteral("1~0~Цех~5"),
                         QStringLiteral("1~5~x~1~Токарь~Г~~1~5"),
                         QStringLiteral("not a line"),
                     }));
}

} // namespace
