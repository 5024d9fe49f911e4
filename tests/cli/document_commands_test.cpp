// `otpusk t7` and `otpusk notices` as a script runs them: the exit codes and messages of their
// usage errors and failures, a PDF and nothing on standard output or error when they succeed, and
// the sample's T-7 read back with pdftotext against `otpusk records` of the same workbook.
#include "support/department_workbook.h"
#include "support/program_language.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun otpusk(const QStringList &args)
{
    QProcess process;
    process.setProcessEnvironment(program_language::in(program_language::English));
    process.start(QStringLiteral(OTPUSK_BINARY), args);
    CliRun run;
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

TEST(CliDocuments, ExitCodesAndMessages)
{
    QTemporaryDir dir;
    const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");
    const QString out = dir.filePath(QStringLiteral("out.pdf"));
    const QString notAWorkbook = dir.filePath(QStringLiteral("notes.xls"));
    {
        QFile file(notAWorkbook);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("just some text, not a workbook\n");
    }
    // Forced, the documents read the rows as the load makes them: the same refusals all the same.
    const QString pipe = dir.filePath(QStringLiteral("pipe.xls"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString copy = dir.filePath(QStringLiteral("copy.xls"));
    ASSERT_TRUE(QFile::copy(sample, copy));
    const QByteArray copyBytes = [&copy] {
        QFile file(copy);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    struct Case {
        const char *name;
        QStringList args;
        int exitCode;
        QString message; // a part of standard error
    };
    const Case cases[] = {
        {"t7 without arguments", {"t7"}, 2, "usage: otpusk t7"},
        {"t7 without OUT", {"t7", sample}, 2, "usage: otpusk t7"},
        {"t7 with an unknown option", {"t7", sample, out, "--colour", "red"}, 2, "usage: otpusk t7"},
        {"t7 with a date that is none",
         {"t7", sample, out, "--date", "31.02.2013"},
         2,
         "'31.02.2013' is not a valid date"},
        {"t7 with an option lacking its value", {"t7", sample, out, "--org"}, 2, "usage: otpusk t7"},
        {"t7 with --okpo lacking its value", {"t7", sample, out, "--okpo"}, 2, "usage: otpusk t7"},
        {"notices with --number lacking its value",
         {"notices", sample, out, "--from", "01.02.2013", "--to", "28.02.2013", "--number"},
         2,
         "usage: otpusk notices"},
        {"t7 with a year without a calendar", {"t7", sample, out, "--year", "1990"}, 2, "unknown year 1990"},
        {"notices without a span", {"notices", sample, out}, 2, "usage: otpusk notices"},
        {"notices with half a span", {"notices", sample, out, "--from", "01.02.2013"}, 2, "usage: otpusk notices"},
        {"notices with the span reversed",
         {"notices", sample, out, "--from", "01.03.2013", "--to", "01.02.2013"},
         2,
         "is before --from"},
        {"t7 of a missing workbook", {"t7", dir.filePath("missing.xls"), out}, 1, "Cannot open file"},
        {"t7 of a file that is no workbook", {"t7", notAWorkbook, out}, 1, ""},
        {"t7 of a missing workbook, forced",
         {"t7", dir.filePath("missing.xls"), out, "--force"},
         1,
         "Cannot open file"},
        {"t7 of a file that is no workbook, forced", {"t7", notAWorkbook, out, "--force"}, 1, "notes.xls"},
        {"t7 of a named pipe, forced", {"t7", pipe, out, "--force"}, 1, "It is a named pipe, not a regular file"},
        {"notices of a named pipe, forced",
         {"notices", pipe, out, "--from", "01.02.2013", "--to", "28.02.2013", "--force"},
         1,
         "It is a named pipe, not a regular file"},
        {"t7 over its own workbook, forced",
         {"t7", copy, copy, "--force"},
         1,
         "is the loaded workbook or its working copy"},
        {"notices over their own workbook, forced",
         {"notices", copy, copy, "--from", "01.02.2013", "--to", "28.02.2013", "--force"},
         1,
         "is the loaded workbook or its working copy"},
        {"t7 into a folder that does not exist",
         {"t7", sample, dir.filePath("no/such/folder/t7.pdf"), "--force"},
         1,
         "Cannot create file"},
        // A line the T-7 would print wrong: Мельникова's period has no day count.
        {"t7 of the sample, refused for its line without a day count",
         {"t7", sample, out, "--year", "2027"},
         1,
         "t7: the document would be wrong about these lines; mend them, or give --force to make it all the same:\n"
         "Администрация, row 9, Мельникова Ольга Андреевна: no-days (no day count)"},
        {"notices of her vacation's start, refused",
         {"notices", sample, out, "--year", "2027", "--from", "05.02.2027", "--to", "05.02.2027"},
         1,
         "Администрация, row 9, Мельникова Ольга Андреевна: no-days"},
        {"notices into a folder that does not exist",
         {"notices", sample, dir.filePath("no/t7.pdf"), "--from", "01.02.2013", "--to", "28.02.2013"},
         1,
         "Cannot create file"},
    };
    for (const Case &c : cases) {
        const CliRun run = otpusk(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.message)) << c.name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << c.name;
        EXPECT_FALSE(QFile::exists(out)) << c.name;
    }
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), copyBytes) << "a document written over its own workbook";
}

TEST(CliDocuments, BothWriteAPdfAndPrintNothing)
{
    QTemporaryDir dir;
    const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");
    const QList<QStringList> commands{
        {"t7", sample, dir.filePath("t7.pdf"), "--org", "АО «Юг»", "--number", "5", "--date", "01.12.2012", "--force"},
        {"notices", sample, dir.filePath("notices.pdf"), "--from", "01.01.2013", "--to", "31.12.2013", "--org",
         "АО «Юг»"},
        // A span with no vacation in it still gives a document, saying so.
        {"notices", sample, dir.filePath("none.pdf"), "--from", "01.01.1990", "--to", "02.01.1990"},
    };
    for (const QStringList &args : commands) {
        const CliRun run = otpusk(args);
        EXPECT_EQ(run.exitCode, 0) << args.join(' ').toStdString() << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        QFile pdf(args.at(2));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << args.at(2).toStdString();
        EXPECT_TRUE(pdf.read(5) == "%PDF-") << args.at(2).toStdString();
    }
}

// On a terminal the documents say how far they are on one line that rewrites itself and is
// cleared at the end; standard error that is a pipe, as above, gets nothing.
TEST(CliDocuments, OnATerminalProgressIsOneLineThatGoesAway)
{
    QTemporaryDir dir;
    const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const QByteArray terminal = ::ptsname(master);
    struct Case {
        QStringList args;
        const char *language;
        QString line; // how the line begins
    };
    const Case cases[] = {
        {{"t7", sample, dir.filePath("t7.pdf"), "--year", "2027", "--force"},
         "C.UTF-8",
         QStringLiteral("\rt7: page 1 of ")},
        {{"notices", sample, dir.filePath("notices.pdf"), "--year", "2027", "--from", "01.01.2027", "--to",
          "31.12.2027", "--force"},
         "C.UTF-8",
         QStringLiteral("\rnotices: page 1 of ")},
        {{"t7", sample, dir.filePath("t7.pdf"), "--year", "2027", "--force"},
         "ru_RU.UTF-8",
         QStringLiteral("\rt7: страница 1 из ")},
    };
    for (const Case &c : cases) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), QString::fromLatin1(c.language));
        environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(c.language));
        process.setProcessEnvironment(environment);
        // Standard error goes to the terminal, standard output stays a pipe.
        process.setChildProcessModifier([terminal] {
            const int fd = ::open(terminal.constData(), O_RDWR | O_NOCTTY);
            if (fd >= 0)
                ::dup2(fd, 2);
        });
        process.start(QStringLiteral(OTPUSK_BINARY), c.args);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << c.args.first().toStdString();
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
        QByteArray shown;
        ::fcntl(master, F_SETFL, O_NONBLOCK);
        char buffer[4096];
        for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
            shown.append(buffer, n);
        const QString line = QString::fromUtf8(shown);
        EXPECT_TRUE(line.startsWith(c.line)) << c.language << ": " << line.toStdString();
        // The last thing written blanks the line out and returns to its start.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("\\r +\\r$")).match(line).hasMatch()) << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1Char('\n'))) << line.toStdString();
    }
    ::close(master);
}

// A disk that fills while the pages are written (here a limit on the file's size): the command
// fails and says why, and what was at OUT stays as it was, nothing beside it.
TEST(CliDocuments, AWriteThatFailsHalfWayLeavesTheTargetAsItWas)
{
    QTemporaryDir dir;
    const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");
    const QString out = dir.filePath(QStringLiteral("notices.pdf"));
    {
        QFile file(out);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("last week's notices");
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(environment);
    process.setChildProcessModifier([] {
        ::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    });
    process.start(QStringLiteral(OTPUSK_BINARY),
                  {"notices", sample, out, "--year", "2027", "--from", "01.01.2027", "--to", "31.12.2027", "--force"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // The system's reason, not Qt's "Unknown error".
    EXPECT_EQ(err, QStringLiteral("Cannot create file \"%1\". File too large\n").arg(out)) << err.toStdString();
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("last week's notices"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// Forced, the header comes from the working copy the rows were read from: an Excel 2007
// workbook's keeps its own extension.
TEST(CliDocuments, AForcedT7OfAnXlsxWorkbookTakesItsHeaderFromThatWorkbook)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("t7.pdf"));
    const CliRun t7 = otpusk({QStringLiteral("t7"), QStringLiteral(OTPUSK_TEST_DATA "/import/lo_sample.xlsx"), pdf,
                              QStringLiteral("--force")});
    ASSERT_EQ(t7.exitCode, 0) << t7.err.toStdString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("ООО «Тальвиса»"))) << text.toStdString();
    // The signatory's position from her own row, found among the rows the load handed over.
    EXPECT_TRUE(text.contains(QStringLiteral("Начальник отдела кадров"))) << text.toStdString();
}

TEST(CliDocuments, TheSamplesT7HoldsEveryPeriodOfTheRecordsInTheirOrder)
{
    QTemporaryDir dir;
    const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");
    const QString pdf = dir.filePath(QStringLiteral("t7.pdf"));
    const CliRun t7 = otpusk({QStringLiteral("t7"), sample, pdf, QStringLiteral("--number"), QStringLiteral("42-О"),
                              QStringLiteral("--force")});
    ASSERT_EQ(t7.exitCode, 0) << t7.err.toStdString();
    const CliRun records = otpusk({QStringLiteral("records"), sample});
    ASSERT_EQ(records.exitCode, 0);

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n'));
    const QString text = lines.join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains(QStringLiteral("0301020")));
    EXPECT_TRUE(text.contains(QStringLiteral("ГРАФИК ОТПУСКОВ")));
    EXPECT_TRUE(text.contains(QStringLiteral("42-О")));
    // Without --year the form names the year the workbook's title names.
    const CliRun cells = otpusk({QStringLiteral("cells"), sample});
    const QRegularExpressionMatch title =
        QRegularExpression(QStringLiteral("ГРАФИК ОТПУСКОВ № \\S+ на (\\d{4}) год")).match(cells.out);
    ASSERT_TRUE(title.hasMatch());
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("ГРАФИК ОТПУСКОВ.*42-О.*%1").arg(title.captured(1))).match(text).hasMatch());

    // Employee lines: fields 6 (name), 7 (personnel number), 9..13 (days), 14..18 (periods).
    qsizetype at = 0;
    int periods = 0;
    for (const QString &line : records.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('~'));
        if (fields.size() < 18 || fields.at(1) == QLatin1String("0") || fields.at(5).trimmed().isEmpty())
            continue;
        for (int k = 0; k < 5; ++k) {
            const QString days = fields.at(8 + k).trimmed();
            const QString start = fields.at(13 + k).trimmed().left(10);
            if (days.isEmpty() && start.isEmpty())
                continue;
            ++periods;
            const QString name = fields.at(5).trimmed();
            while (at < lines.size()
                   && !(lines.at(at).contains(name) && lines.at(at).contains(fields.at(6).trimmed())
                        && lines.at(at).contains(start)
                        && (days.isEmpty() || lines.at(at).contains(QStringLiteral(" %1 ").arg(days)))))
                ++at;
            ASSERT_LT(at, lines.size()) << "no row in order for " << name.toStdString() << " " << start.toStdString();
            ++at;
        }
    }
    EXPECT_GT(periods, 0);
}

// The pages of a PDF as pdftotext reads them in the content's order, each on one line.
QStringList rawPages(const QString &pdf)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    for (QString &page : pages)
        page = page.simplified();
    return pages;
}

TEST(CliDocuments, EachNoticeNamesTheScheduleOfItsOwnWorksheet)
{
    QTemporaryDir dir;
    const QString book = department_workbook::write(dir.path());
    const QString pdf = dir.filePath(QStringLiteral("notices.pdf"));
    struct Case {
        QStringList number;
        QString store; // what «Склад»'s notice says
    };
    const Case cases[] = {
        {{}, QStringLiteral("согласно графику отпусков от 10.12.2026 на 2027 год")},
        // --number only where the heading names none.
        {{QStringLiteral("--number"), QStringLiteral("99")},
         QStringLiteral("согласно графику отпусков № 99 от 10.12.2026 на 2027 год")},
    };
    for (const Case &c : cases) {
        const CliRun run =
            otpusk(QStringList{QStringLiteral("notices"), book, pdf, QStringLiteral("--year"), QStringLiteral("2027"),
                               QStringLiteral("--from"), QStringLiteral("01.03.2027"), QStringLiteral("--to"),
                               QStringLiteral("31.03.2027")}
                   + c.number);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QStringList pages = rawPages(pdf);
        ASSERT_EQ(pages.size(), 3);
        for (const QString &page : pages) {
            QString expected = c.store;
            if (page.contains(QStringLiteral("Орлов Дмитрий Васильевич")))
                expected = QStringLiteral("согласно графику отпусков № 21 от 10.12.2026 на 2027 год");
            else if (page.contains(QStringLiteral("Жуков Леонид Павлович")))
                expected = QStringLiteral("согласно графику отпусков № 23 от 10.12.2026 на 2027 год");
            EXPECT_TRUE(page.contains(expected)) << c.number.join(' ').toStdString() << ": " << page.toStdString();
        }
    }

    // The sample's departments are the schedules № 11 to № 14: the notice of an employee of the
    // third, «Производственный цех», names its own, № 13.
    const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");
    const CliRun run = otpusk({QStringLiteral("notices"), sample, pdf, QStringLiteral("--year"), QStringLiteral("2027"),
                               QStringLiteral("--from"), QStringLiteral("01.01.2027"), QStringLiteral("--to"),
                               QStringLiteral("31.12.2027"), QStringLiteral("--number"), QStringLiteral("99"),
                               QStringLiteral("--force")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    int workshop = 0;
    for (const QString &page : rawPages(pdf)) {
        if (!page.contains(QStringLiteral("Производственный цех")))
            continue;
        ++workshop;
        EXPECT_TRUE(page.contains(QStringLiteral("согласно графику отпусков № 13 от"))) << page.toStdString();
    }
    EXPECT_GT(workshop, 0);
}

TEST(CliDocuments, TheT7sOkpoAndNumberFromTheCommandLine)
{
    QTemporaryDir dir;
    const QString book = department_workbook::write(dir.path());
    const QString pdf = dir.filePath(QStringLiteral("t7.pdf"));
    const CliRun run = otpusk({QStringLiteral("t7"), book, pdf, QStringLiteral("--year"), QStringLiteral("2027"),
                               QStringLiteral("--okpo"), QStringLiteral("12345678")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("по ОКПО\\s+12345678")).match(text).hasMatch()) << text.toStdString();
    // The header is the first worksheet's: its number, its year.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("ГРАФИК ОТПУСКОВ\\s+21\\s+10.12.2026\\s+2027")).match(text).hasMatch())
        << text.toStdString();
}

} // namespace
