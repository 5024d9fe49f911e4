// `otpusk check`, run as a script would run it: one finding a line, in worksheet then row order.
#include "support/program_language.h"
#include "support/year_rules_workbook.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");
const QString Russian = QStringLiteral("ru_RU.UTF-8");

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// language: the user's (LC_ALL), the test's own when empty.
CliRun otpusk(const QStringList &args, const QByteArray &input = {}, const QString &language = {})
{
    QProcess process;
    QProcessEnvironment environment = program_language::in(program_language::English);
    static QTemporaryDir emptyHome; // keeps the tester's own calendars out of the results
    environment.insert(QStringLiteral("XDG_DATA_HOME"), emptyHome.path());
    if (!language.isEmpty()) {
        environment.insert(QStringLiteral("LANGUAGE"), QString());
        environment.insert(QStringLiteral("LC_ALL"), language);
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(OTPUSK_BINARY), args);
    process.write(input);
    process.closeWriteChannel();
    CliRun run;
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// SHEET, ROW and CODE of each line; the line's form is checked on the way.
QStringList keysOf(const QString &out)
{
    QStringList keys;
    for (const QString &line : out.split(QChar(u'\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QChar(u'\t'));
        EXPECT_EQ(parts.size(), 4) << line.toStdString();
        if (parts.size() == 4)
            keys.append(parts.mid(0, 3).join(QChar(u' ')));
    }
    return keys;
}

// Назарова's vacation of December 2026 counts nothing toward 2027's norm; two vacations start on
// 1 May, a public holiday.
TEST(CliCheck, TheSampleHasSixFindingsAboutFourEmployees)
{
    // The findings' texts in Russian, as an officer reads them.
    const CliRun run = otpusk({"check", "--year", "2027", sample}, {}, Russian);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    EXPECT_EQ(keysOf(run.out),
              QStringList({"Администрация 9 no-days", "Администрация 9 basic-below-28", "Бухгалтерия 5 before-year",
                           "Бухгалтерия 5 basic-below-28", "Бухгалтерия 9 starts-on-holiday",
                           "Производственный цех 8 starts-on-holiday"}));
    const QStringList lines = run.out.split(QChar(u'\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].endsWith("\tМельникова Ольга Андреевна: у периода 1 с 05.02.2027 не указано число дней"));
    EXPECT_TRUE(lines[2].contains("Назарова Татьяна Михайловна")) << lines[2].toStdString();

    // The computed lines on standard input give the same findings as the workbook.
    const CliRun recalculated = otpusk({"recalc", "--year", "2027", sample});
    const CliRun fromInput = otpusk({"check", "--year", "2027", "-"}, recalculated.out.toUtf8(), Russian);
    EXPECT_EQ(fromInput.exitCode, 0) << fromInput.err.toStdString();
    EXPECT_EQ(fromInput.out, run.out);
}

TEST(CliCheck, AwayLimitAndYearFromTheOptions)
{
    const QByteArray lines = QStringLiteral("0~0~Цех~9\n"
                                            "0~5~x~1~Токарь~Абрамов А.А.~1~2~28~~~~~01.07.2013~~~~~Основной~~~~~~\n"
                                            "0~6~x~2~Токарь~Борисов Б.Б.~2~2~28~~~~~20.07.2013~~~~~Основной~~~~~~\n"
                                            "0~7~x~3~Токарь~Волков В.В.~3~2~28~~~~~01.09.2014~~~~~Основной~~~~~~\n")
                                 .toUtf8();
    const struct {
        const char *name;
        QStringList args;
        QStringList keys;
    } cases[] = {
        // A vacation of another year counts nothing toward this one's norm.
        {"no limit", {"check", "-"}, {"Цех 7 after-year", "Цех 7 basic-below-28"}},
        {"a number",
         {"check", "--max-away", "1", "-"},
         {"Цех 0 away-limit", "Цех 7 after-year", "Цех 7 basic-below-28"}},
        {"a share, 34% of 3 is 1",
         {"check", "--max-away=34%", "-"},
         {"Цех 0 away-limit", "Цех 7 after-year", "Цех 7 basic-below-28"}},
        {"a share, 67% of 3 is 2", {"check", "--max-away=67%", "-"}, {"Цех 7 after-year", "Цех 7 basic-below-28"}},
        {"another year",
         {"check", "--year", "2014", "--max-away", "1", "-"},
         {"Цех 5 before-year", "Цех 5 basic-below-28", "Цех 6 before-year", "Цех 6 basic-below-28"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = otpusk(c.args, lines);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(keysOf(run.out), c.keys) << run.out.toStdString();
    }
    const CliRun limited = otpusk({"check", "--max-away", "1", "-"}, lines, Russian);
    EXPECT_TRUE(limited.out.startsWith("Цех\t0\taway-limit\tЛист «Цех»: с 20.07.2013 по 28.07.2013 в отпуске "
                                       "одновременно до 2 из 3 сотрудников, допустимо не больше 1\n"))
        << limited.out.toStdString();
}

TEST(CliCheck, ErrorsAndUsage)
{
    const QString usage = QStringLiteral("usage: otpusk check [--year YEAR] [--max-away N|P%] FILE|-\n");
    const struct {
        const char *name;
        QStringList args;
        int exitCode;
        QString err;
    } cases[] = {
        {"no file", {"check"}, 2, usage},
        {"two files", {"check", "a.xls", "b.xls"}, 2, usage},
        {"an away limit that is none",
         {"check", "--max-away", "много", sample},
         2,
         "'много' is not an away limit: give a number of employees or a percentage, such as 3 or 25%\n"},
        {"an away limit missing",
         {"check", sample, "--max-away"},
         2,
         "--max-away needs a number of employees or a percentage, such as 3 or 25%\n"},
        {"missing file",
         {"check", "/nonexistent/график.xls"},
         1,
         "Cannot open file \"/nonexistent/график.xls\". No such file or directory\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const CliRun run = otpusk(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.err, c.err);
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_EQ(otpusk({"check", "--year", "1999", sample}).exitCode, 2);
}

} // namespace

namespace {

// The year's rules, each on a line at its boundary and one just inside it.
TEST(CliCheck, TheYearsRulesEachOnTheLinesAtTheirBoundaries)
{
    QTemporaryDir dir;
    const QString path = year_rules_workbook::write(dir.path());
    const CliRun run = otpusk({"check", "--year", "2027", path}, {}, Russian);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(keysOf(run.out), QStringList({
                                   "Цех 0 approved-late",
                                   "Цех 0 drawn-after-approval",
                                   "Цех 5 no-kind",
                                   "Цех 5 duplicate-employee",
                                   "Цех 5 notice-overdue",
                                   "Цех 6 unknown-kind",
                                   "Цех 6 notice-late",
                                   "Цех 7 days-not-positive",
                                   "Цех 8 starts-on-holiday",
                                   "Цех 10 moved-to-next-year",
                                   "Цех 11 kind-below-minimum",
                                   "Цех 11 kind-below-minimum",
                                   "Склад 5 duplicate-employee",
                               }))
        << run.out.toStdString();
    // The words name what is wrong: the approval's last day, the kind's minimum by law.
    EXPECT_TRUE(run.out.contains("17.12.2026")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("ст. 119")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("ст. 117")) << run.out.toStdString();
}

} // namespace
