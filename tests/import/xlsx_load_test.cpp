// Excel 2007 workbooks load like their Excel 97-2003 twins: the same record lines, selector
// entries and warnings, whichever program wrote them and whatever the file is called.
#include "support/qstring_printer.h"
#include "import/message_translation.h"
#include "records/core_error.h"
#include "records/record_line.h"
#include "import/load_xls.h"
#include "import/workbook_loader.h"
#include "import/working_copy.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString importFixture(const char *name)
{
    return QStringLiteral(OTPUSK_TEST_DATA "/import/") + QLatin1String(name);
}

TEST(XlsxLoad, TwinsWrittenByEachProgramGiveTheSameRecordLines)
{
    for (const char *base : {"schedule_cases", "cell_types"}) {
        const LoadResult xls = loadXls(importFixture(base) + QStringLiteral(".xls"));
        ASSERT_FALSE(RecordLine::linesOf(xls.schedule).isEmpty()) << base;
        for (const char *writer : {"lo_", "gnumeric_", "openpyxl_"}) {
            const QString twin = importFixture(writer) + QLatin1String(base) + QStringLiteral(".xlsx");
            const LoadResult xlsx = loadXls(twin);
            EXPECT_EQ(RecordLine::linesOf(xlsx.schedule), RecordLine::linesOf(xls.schedule)) << qPrintable(twin);
            EXPECT_EQ(xlsx.warnings, xls.warnings) << qPrintable(twin);
            ASSERT_EQ(xlsx.sheets.size(), xls.sheets.size()) << qPrintable(twin);
            for (std::size_t i = 0; i < xls.sheets.size(); ++i) {
                EXPECT_EQ(xlsx.sheets[i].caption, xls.sheets[i].caption) << qPrintable(twin);
                EXPECT_EQ(xlsx.sheets[i].sheetIndex, xls.sheets[i].sheetIndex) << qPrintable(twin);
            }
        }
    }
}

// A cell at the last row a worksheet has costs nothing when it is empty, and cuts itself off
// from the table when it holds something: the lines are those of the three employees either way.
TEST(XlsxLoad, ACellAtTheLastRowMakesNoLines)
{
    for (const char *name : {"far_cell/far_formatted_cell.xlsx", "far_cell/far_value_cell.xlsx"}) {
        SCOPED_TRACE(name);
        const LoadResult result = loadWorkbook(importFixture(name));
        ASSERT_EQ(RecordLine::linesOf(result.schedule).size(), 4);
        EXPECT_EQ(RecordLine::linesOf(result.schedule).at(0), QStringLiteral("0~0~Отдел~7"));
        EXPECT_TRUE(RecordLine::linesOf(result.schedule)
                        .at(3)
                        .startsWith(QStringLiteral("0~7~x~3~Инженер~Сидоров Олег Петрович~103~")));
    }
    EXPECT_TRUE(loadWorkbook(importFixture("far_cell/far_formatted_cell.xlsx")).warnings.isEmpty());
    const QStringList warnings = loadWorkbook(importFixture("far_cell/far_value_cell.xlsx")).warnings;
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.at(0).contains(QStringLiteral("row 1048576"))) << qPrintable(warnings.at(0));
}

class XlsxWorkingCopy : public ::testing::Test {
protected:
    QTemporaryDir user;
};

// The content decides, not the name: an .xlsx saved as ".xls" and an .xls saved as ".xlsx"
// both load, and the working copy is named after what it holds.
TEST_F(XlsxWorkingCopy, IsChosenByContent)
{
    const QString disguisedXlsx = user.filePath("график.xls");
    ASSERT_TRUE(QFile::copy(importFixture("lo_schedule_cases.xlsx"), disguisedXlsx));
    const LoadResult fromXlsx = loadWorkbook(disguisedXlsx);
    EXPECT_EQ(QFileInfo(fromXlsx.workPath).fileName(), QStringLiteral("Temp_Excel.xlsx"));
    EXPECT_FALSE(QFileInfo::exists(workingCopyPath()));
    EXPECT_EQ(RecordLine::linesOf(fromXlsx.schedule),
              RecordLine::linesOf(loadXls(importFixture("schedule_cases.xls")).schedule));

    const QString disguisedXls = user.filePath("график.xlsx");
    ASSERT_TRUE(QFile::copy(importFixture("schedule_cases.xls"), disguisedXls));
    const LoadResult fromXls = loadWorkbook(disguisedXls);
    EXPECT_EQ(QFileInfo(fromXls.workPath).fileName(), QStringLiteral("Temp_Excel.xls"));
    // The previous load's working copy is gone.
    EXPECT_FALSE(QFileInfo::exists(xlsxWorkingCopyPath()));
    EXPECT_EQ(RecordLine::linesOf(fromXls.schedule), RecordLine::linesOf(fromXlsx.schedule));
}

TEST_F(XlsxWorkingCopy, AHostilePackageFailsTheLoadWithItsMessage)
{
    const QString bomb = QStringLiteral(OTPUSK_TEST_DATA "/reader/xlsx_hostile/bomb_ratio.xlsx");
    try {
        loadWorkbook(bomb);
        FAIL() << "loaded";
    } catch (const std::exception &error) {
        EXPECT_TRUE(errorText(error).contains(QStringLiteral("zip bomb"))) << qPrintable(errorText(error));
    }
}

} // namespace
