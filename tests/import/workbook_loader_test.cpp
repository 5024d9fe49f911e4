// The whole load beneath the open button: working copy, read, result; failures with their texts.
#include "support/qstring_printer.h"
#include "import/message_translation.h"
#include "records/core_error.h"
#include "records/record_line.h"
#include "import/file_errors.h"
#include "import/load_xls.h"
#include "sheets/sheets_error.h"
#include "import/workbook_loader.h"
#include "import/working_copy.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

const QString fixture = QStringLiteral(OTPUSK_TEST_DATA "/import/schedule_cases.xls");

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString loadError(const QString &path)
{
    try {
        loadWorkbook(path);
    } catch (const std::exception &error) {
        return errorText(error);
    }
    return QStringLiteral("(no error)");
}

// The working copy lands in the test process's own temporary folder.
class LoadWorkbookTest : public ::testing::Test {
protected:
    QTemporaryDir user;
};

TEST_F(LoadWorkbookTest, LoadsThroughAWorkingCopyLeftForTheNextLoad)
{
    const QString source = user.filePath("график.xls");
    ASSERT_TRUE(QFile::copy(fixture, source));
    const LoadResult result = loadWorkbook(source);

    EXPECT_EQ(result.sourcePath, QFileInfo(source).absoluteFilePath());
    EXPECT_EQ(result.workPath, workingCopyPath());
    EXPECT_EQ(QFileInfo(result.workPath).fileName(), QStringLiteral("Temp_Excel.xls"));
    EXPECT_EQ(readAll(result.workPath), readAll(source));

    const LoadResult direct = loadXls(fixture);
    EXPECT_EQ(RecordLine::linesOf(result.schedule), RecordLine::linesOf(direct.schedule));
    EXPECT_EQ(result.sheets.size(), direct.sheets.size());
    EXPECT_EQ(result.warnings, direct.warnings);
}

// Two threads of one program loading different workbooks at the same moment share its working
// copy; each must still get its own workbook (two programs have a working copy each: see the
// command line's tests).
TEST_F(LoadWorkbookTest, LoadsAtTheSameMomentEachGetTheirOwnWorkbook)
{
    const QString other = QStringLiteral(OTPUSK_TEST_DATA "/import/cell_types.xls");
    const auto expectedA = RecordLine::linesOf(loadXls(fixture).schedule);
    const auto expectedB = RecordLine::linesOf(loadXls(other).schedule);
    ASSERT_NE(expectedA, expectedB);
    int wrong = 0;
    auto loadMany = [&wrong](const QString &path, const decltype(expectedA) &expected) {
        for (int i = 0; i < 40; ++i) {
            try {
                if (RecordLine::linesOf(loadWorkbook(path).schedule) != expected)
                    ++wrong;
            } catch (const CoreError &) {
                ++wrong;
            }
        }
    };
    std::thread a(loadMany, fixture, std::cref(expectedA));
    std::thread b(loadMany, other, std::cref(expectedB));
    a.join();
    b.join();
    EXPECT_EQ(wrong, 0);
}

TEST_F(LoadWorkbookTest, ALinkPlantedAtTheWorkingCopyIsNotFollowed)
{
    const QString victim = user.filePath("victim.txt");
    QFile f(victim);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("precious");
    f.close();
    QFile::remove(workingCopyPath()); // left by an earlier test of this process
    ASSERT_TRUE(QFile::link(victim, workingCopyPath()));

    const LoadResult result = loadWorkbook(fixture);
    EXPECT_EQ(readAll(victim), QByteArray("precious"));
    EXPECT_FALSE(QFileInfo(result.workPath).isSymLink());
    EXPECT_FALSE(RecordLine::linesOf(result.schedule).isEmpty());
}

TEST_F(LoadWorkbookTest, FailuresNameTheChosenFileAndLeaveNoCopyBehind)
{
    const QString missing = user.filePath("нет такого.xls");
    EXPECT_EQ(loadError(missing), QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));

    const QString text = user.filePath("not a workbook.xls");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("№;Должность;Ф.И.О.\n1;Инженер;Иванов\n");
    f.close();
    // The reader speaks of "the file"; the load says which.
    EXPECT_EQ(loadError(text), QStringLiteral("«not a workbook.xls»: File is not an Excel file"));
    EXPECT_FALSE(QFileInfo::exists(workingCopyPath()));

    const QString empty = user.filePath("empty.xls");
    QFile emptyFile(empty);
    ASSERT_TRUE(emptyFile.open(QIODevice::WriteOnly));
    emptyFile.close();
    EXPECT_EQ(loadError(empty), QStringLiteral("File \"%1\" is empty: it holds no workbook").arg(empty));
    EXPECT_FALSE(QFileInfo::exists(workingCopyPath()));
}

TEST(ReadFailureMessage, SaysWhereTheReaderMetTheFault)
{
    const QString path = QStringLiteral("/home/кадры/график.xls");
    const SheetsError plain("File is not valid Excel Workbook");
    EXPECT_EQ(readFailureMessage(path, plain), "«график.xls»: File is not valid Excel Workbook");

    SheetsErrorPlace place;
    place.offset = 1234;
    place.record = 0x00FC;
    EXPECT_EQ(readFailureMessage(path, SheetsError(SheetsError("Unexpected end of data"), place)),
              "«график.xls»: Unexpected end of data "
              "(record 0x00FC at byte 1234 of the workbook stream)");
    place.sheet = 1;
    place.sheetName = u"Склад";
    place.record = 0x0203;
    EXPECT_EQ(readFailureMessage(path, SheetsError(SheetsError("Unexpected end of data"), place)),
              "«график.xls»: Unexpected end of data "
              "(worksheet \"Склад\", record 0x0203 at byte 1234 of the workbook stream)");
    place.row = 16;
    EXPECT_EQ(readFailureMessage(path, SheetsError(SheetsError("Unexpected end of data"), place)),
              "«график.xls»: Unexpected end of data "
              "(worksheet \"Склад\", row 17, record 0x0203 at byte 1234 of the workbook stream)");
}

TEST_F(LoadWorkbookTest, ReportsProgressUpToTheWholeStream)
{
    qint64 last = -1;
    qint64 total = 0;
    bool monotonic = true;
    loadWorkbook(fixture, [&](qint64 position, qint64 size) {
        monotonic = monotonic && position >= last && position <= size;
        last = position;
        total = size;
    });
    EXPECT_TRUE(monotonic);
    EXPECT_GT(total, 0);
    EXPECT_EQ(last, total);
}

} // namespace
