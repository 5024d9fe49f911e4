// The calendar and period subcommands, run as a script would run them.
#include "support/program_language.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun otpusk(const QStringList &args, const QString &dataHome = QString())
{
    QProcess process;
    QProcessEnvironment environment = program_language::in(program_language::English);
    static QTemporaryDir emptyHome; // keeps the tester's own calendars out of the results
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.isEmpty() ? emptyHome.path() : dataHome);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(OTPUSK_BINARY), args);
    CliRun run;
    if (!process.waitForFinished(30000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

struct Kinds {
    int count[5] = {};
};

// Counts the kinds of the days of `year` in the output of `otpusk calendar`, checking every line's form.
Kinds kindsOfYear(const QString &out, int year)
{
    Kinds kinds;
    const QStringList lines = out.split(QChar(u'\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 732);
    QDate expected(year, 1, 1);
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList parts = lines.at(i).split(QChar(u'\t'));
        EXPECT_EQ(parts.size(), 3) << lines.at(i).toStdString();
        if (parts.size() != 3)
            break;
        EXPECT_EQ(parts.at(0), QString::number(i + 1));
        EXPECT_EQ(parts.at(1), expected.toString(QStringLiteral("dd.MM.yyyy")));
        const int kind = parts.at(2).toInt();
        if (expected.year() == year && kind >= 0 && kind <= 4)
            ++kinds.count[kind];
        expected = expected.addDays(1);
    }
    return kinds;
}

TEST(CliCalendar, Default2013Table)
{
    const CliRun run = otpusk({QStringLiteral("calendar")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty());
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("1\t01.01.2013\t4\n")));
    EXPECT_TRUE(run.out.endsWith(QStringLiteral("\n732\t02.01.2015\t0\n")));
    const Kinds kinds = kindsOfYear(run.out, 2013);
    EXPECT_EQ(kinds.count[0], 241);
    EXPECT_EQ(kinds.count[1], 6);
    EXPECT_EQ(kinds.count[2], 52);
    EXPECT_EQ(kinds.count[3], 52);
    EXPECT_EQ(kinds.count[4], 14);
    EXPECT_EQ(otpusk({QStringLiteral("calendar"), QStringLiteral("2013")}).out, run.out);
}

TEST(CliCalendar, PlanningYear2027)
{
    const CliRun run = otpusk({QStringLiteral("calendar"), QStringLiteral("2027")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const Kinds kinds = kindsOfYear(run.out, 2027);
    EXPECT_EQ(kinds.count[0] + kinds.count[1], 247);
    EXPECT_EQ(kinds.count[1], 4);
    EXPECT_EQ(otpusk({QStringLiteral("calendar"), QStringLiteral("--year"), QStringLiteral("2027")}).out, run.out);
}

TEST(CliPeriod, EndOfAPeriod)
{
    const struct {
        QStringList args;
        const char *out;
    } cases[] = {
        {{"01.05.2013", "28"}, "01.05.2013-30.05.2013\n"},
        {{"24.12.2013", "28"}, "24.12.2013-28.01.2014\n"},
        {{"--year", "2014", "01.05.2014", "28"}, "01.05.2014-30.05.2014\n"},
        {{"01.05.2015", "3", "--year=2015"}, "01.05.2015-04.05.2015\n"},
        {{"20.12.2014", "14"}, "20.12.2014-02.01.2015\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(QChar(u' ')).toStdString());
        const CliRun run = otpusk(QStringList{QStringLiteral("period")} + c.args);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out.toStdString(), c.out);
    }
}

TEST(CliCalendar, ErrorsAndUsage)
{
    const QString years =
        QStringLiteral("the years available are 2013, 2014, 2015, 2016, 2017, 2018, 2019, 2020, 2021, "
                       "2022, 2023, 2024, 2025, 2026, 2027");
    const struct {
        QStringList args;
        int exitCode;
        QString err;
    } cases[] = {
        {{"calendar", "2012"}, 2, QStringLiteral("unknown year 2012; ") + years},
        {{"calendar", "abc"}, 2, QStringLiteral("'abc' is not a year; ") + years},
        {{"calendar", "2013", "2014"}, 2, QStringLiteral("usage: otpusk calendar [YEAR]")},
        {{"period", "01.05.2013"}, 2, QStringLiteral("usage: otpusk period [--year YEAR] START DAYS")},
        {{"period", "--year", "1999", "01.05.2013", "28"}, 2, QStringLiteral("unknown year 1999; ") + years},
        {{"period", "01.05.2013", "28", "--year"}, 2, QStringLiteral("--year needs a year; ") + years},
        {{"period", "31.02.2013", "28"}, 1, QStringLiteral("'31.02.2013' is not a valid date")},
        {{"period", "01.05.2013", "2 8"}, 1, QStringLiteral("'2 8' is not a valid integer value")},
        {{"period", "01.05.2013", "400"}, 1, QStringLiteral("No end within the calendar for 400 days from 01.05.2013")},
        {{"period", "20.12.2014", "15"}, 1, QStringLiteral("No end within the calendar for 15 days from 20.12.2014")},
        {{"period", "10.03.2015", "1"}, 1, QStringLiteral("No end within the calendar for 1 days from 10.03.2015")},
        {{"period", "31.12.2012", "1"},
         1,
         QStringLiteral("31.12.2012 is before the calendar of the year 2013, which starts on 01.01.2013")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.args.join(QChar(u' ')).toStdString());
        const CliRun run = otpusk(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(run.err.toStdString(), (c.err + QChar(u'\n')).toStdString());
    }
}

void write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(CliCalendar, TheUsersOwnCalendars)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString folder = home.filePath(QStringLiteral("otpusk/otpusk/calendars"));
    ASSERT_TRUE(QDir().mkpath(folder));
    write(folder + QStringLiteral("/2028.xml"), "<S><C><D E=\"10.01.2028\" V=\"0\"/></C></S>");
    write(folder + QStringLiteral("/2013.xml"), "<S><C><D E=\"02.05.2013\" V=\"4\"/></C></S>");
    write(folder + QStringLiteral("/2029.xml"), "<S><C><D E=\"10.01.2029\" V=\"0\"></C></S>");

    const CliRun added = otpusk({QStringLiteral("calendar"), QStringLiteral("2028")}, home.path());
    ASSERT_EQ(added.exitCode, 0);
    EXPECT_TRUE(added.out.contains(QStringLiteral("\n10\t10.01.2028\t0\n")));
    EXPECT_TRUE(added.err.contains(folder + QStringLiteral("/2029.xml")));
    EXPECT_EQ(added.err.count(QChar(u'\n')), 1);

    const CliRun replaced =
        otpusk({QStringLiteral("period"), QStringLiteral("01.05.2013"), QStringLiteral("28")}, home.path());
    EXPECT_EQ(replaced.out, QStringLiteral("01.05.2013-31.05.2013\n")); // 2 May is a holiday in the user's 2013

    const CliRun refused = otpusk({QStringLiteral("calendar"), QStringLiteral("2029")}, home.path());
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("unknown year 2029; the years available are 2013, 2014")));
    EXPECT_TRUE(refused.err.contains(QStringLiteral(", 2027, 2028")));
}

} // namespace
