// Excel 2007 workbooks load like their Excel 97-2003 twins: the same record lines, selector
// entries and warnings, whichever program wrote them and whatever the file is called.
#include "qstring_printer.h"
#include "core_error.h"
#include "load_xls.h"
#include "workbook_loader.h"
#include "working_copy.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString importFixture(const char *name) { return QStringLiteral(OTPUSK_TEST_DATA "/import/") + QLatin1String(name); }

TEST(XlsxLoad, TwinsWrittenByEachProgramGiveTheSameRecordLines)
{
    for (const char *base : {"schedule_cases", "cell_types"}) {
        const LoadResult xls = LoadXLS(importFixture(base) + QStringLiteral(".xls"));
        ASSERT_FALSE(xls.records.isEmpty()) << base;
        for (const char *writer : {"lo_", "gnumeric_", "openpyxl_"}) {
            const QString twin = importFixture(writer) + QLatin1String(base) + QStringLiteral(".xlsx");
            const LoadResult xlsx = LoadXLS(twin);
            EXPECT_EQ(xlsx.records, xls.records) << qPrintable(twin);
            EXPECT_EQ(xlsx.warnings, xls.warnings) << qPrintable(twin);
            ASSERT_EQ(xlsx.sheets.size(), xls.sheets.size()) << qPrintable(twin);
            for (std::size_t i = 0; i < xls.sheets.size(); ++i) {
                EXPECT_EQ(xlsx.sheets[i].caption, xls.sheets[i].caption) << qPrintable(twin);
                EXPECT_EQ(xlsx.sheets[i].sheetIndex, xls.sheets[i].sheetIndex) << qPrintable(twin);
            }
        }
    }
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
    const LoadResult fromXlsx = LoadWorkbook(disguisedXlsx);
    EXPECT_EQ(QFileInfo(fromXlsx.WorkPath).fileName(), QStringLiteral("Temp_Excel.xlsx"));
    EXPECT_FALSE(QFileInfo::exists(WorkingCopyPath()));
    EXPECT_EQ(fromXlsx.records, LoadXLS(importFixture("schedule_cases.xls")).records);

    const QString disguisedXls = user.filePath("график.xlsx");
    ASSERT_TRUE(QFile::copy(importFixture("schedule_cases.xls"), disguisedXls));
    const LoadResult fromXls = LoadWorkbook(disguisedXls);
    EXPECT_EQ(QFileInfo(fromXls.WorkPath).fileName(), QStringLiteral("Temp_Excel.xls"));
    // The previous load's working copy is gone.
    EXPECT_FALSE(QFileInfo::exists(XlsxWorkingCopyPath()));
    EXPECT_EQ(fromXls.records, fromXlsx.records);
}

TEST_F(XlsxWorkingCopy, AHostilePackageFailsTheLoadWithItsMessage)
{
    const QString bomb = QStringLiteral(OTPUSK_TEST_DATA "/reader/xlsx_hostile/bomb_ratio.xlsx");
    try {
        LoadWorkbook(bomb);
        FAIL() << "loaded";
    } catch (const CoreError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("zip bomb"))) << qPrintable(error.message());
    }
}

} // namespace
