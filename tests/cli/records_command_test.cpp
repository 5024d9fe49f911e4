// `otpusk records` and `otpusk recalc`: what scripts read from them, checked against an independent
// reading of the same workbooks by xlrd.
#include "support/program_language.h"
#include "support/qstring_printer.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

const QString program = QStringLiteral(OTPUSK_BINARY);
const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");
const QString fixtures = QStringLiteral(OTPUSK_TEST_DATA "/import/");

struct Outcome {
    int exitCode;
    QString out;
    QString err;
};

// language: the user's (LC_ALL), the test's own when empty.
Outcome otpusk(const QStringList &args, const QByteArray &input = {}, const QString &language = {})
{
    QProcess process;
    process.setProcessEnvironment(program_language::in(language.isEmpty() ? program_language::English : language));
    process.start(program, args);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

class CliRecords : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(program))
            GTEST_SKIP() << "otpusk is not built";
    }
};

TEST_F(CliRecords, AgreesWithXlrdOnTheSampleAndTheFixtures)
{
    const QString script = QStringLiteral(OTPUSK_TEST_DATA "/../import/records_cross_check.py");
    if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
        GTEST_SKIP() << "no /usr/bin/python3";
    QProcess check;
    check.start(QStringLiteral("/usr/bin/python3"),
                {script, program, sample, fixtures + "schedule_cases.xls", fixtures + "cell_types.xls"});
    ASSERT_TRUE(check.waitForFinished(120000));
    if (check.exitCode() == 77)
        GTEST_SKIP() << "python3-xlrd is not installed";
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString()
                                   << check.readAllStandardError().toStdString();
}

TEST_F(CliRecords, RecalcReadsTheSameLinesFromAFileOrFromStandardInput)
{
    const Outcome records = otpusk({"records", sample});
    ASSERT_EQ(records.exitCode, 0) << records.err.toStdString();
    const Outcome withYear = otpusk({"records", "--year", "2014", sample});
    EXPECT_EQ(withYear.exitCode, 0) << withYear.err.toStdString();
    EXPECT_EQ(withYear.out, records.out);
    EXPECT_EQ(otpusk({"records", "--year", "2099", sample}).exitCode, 2);
    // The sample plans 2027.
    const Outcome fromFile = otpusk({"recalc", "--year", "2027", sample});
    const Outcome fromInput = otpusk({"recalc", "--year", "2027", "-"}, records.out.toUtf8());
    ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err.toStdString();
    EXPECT_EQ(fromInput.exitCode, 0) << fromInput.err.toStdString();
    EXPECT_EQ(fromInput.out, fromFile.out);
    // Another year and back gives what never leaving the year gives: the mark of the period carried
    // over from December 2026 goes with the year that set it.
    const Outcome only2026 = otpusk({"recalc", "--year", "2026", sample});
    ASSERT_EQ(only2026.exitCode, 0) << only2026.err.toStdString();
    EXPECT_NE(only2026.out, fromFile.out);
    const Outcome back = otpusk({"recalc", "--year", "2026", "-"}, fromFile.out.toUtf8());
    EXPECT_EQ(back.exitCode, 0) << back.err.toStdString();
    EXPECT_EQ(back.out, only2026.out);
    // The sample's vacation carried over from 2026 gets the mark; the loaded lines all have "x".
    EXPECT_EQ(records.out.count("~W~"), 0);
    EXPECT_EQ(fromFile.out.count("~W~"), 1);
    EXPECT_EQ(only2026.out.count("~W~"), 0);
    EXPECT_EQ(fromFile.out.count('\n'), records.out.count('\n'));
}

TEST_F(CliRecords, ErrorsAndUsage)
{
    const struct {
        const char *name;
        QStringList args;
        int exitCode;
        QString err;
    } cases[] = {
        {"no file", {"records"}, 2, "usage: otpusk records [--year YEAR] FILE\n"},
        {"two files", {"records", "a.xls", "b.xls"}, 2, "usage: otpusk records [--year YEAR] FILE\n"},
        {"missing file",
         {"records", "/nonexistent/график.xls"},
         1,
         "Cannot open file \"/nonexistent/график.xls\". No such file or directory\n"},
        {"recalc without a file", {"recalc"}, 2, "usage: otpusk recalc [--year YEAR] FILE|-\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome run = otpusk(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err, c.err);
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST_F(CliRecords, ValuesBeyondTheFifthAreSaidOnStandardError)
{
    const Outcome run = otpusk({"records", fixtures + "schedule_cases.xls"}, {}, QStringLiteral("ru_RU.UTF-8"));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err.count('\n'), 2);
    EXPECT_TRUE(run.err.contains("строка 11, столбец 5")) << run.err.toStdString();
}

} // namespace
