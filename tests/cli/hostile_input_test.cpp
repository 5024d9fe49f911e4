// The command line under what scripts and users really do: loads side by side, paths that are no
// workbook, output that cannot be written, a temporary folder that is not there, a calendar folder
// holding anything but calendars. Each run must end quickly with the right result or a clear
// message, and leave nothing of a workbook in the temporary folder.
#include "support/program_language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const QString program = QStringLiteral(OTPUSK_BINARY);
const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");
const QString cases = QStringLiteral(OTPUSK_TEST_DATA "/import/schedule_cases.xls");

struct Outcome {
    int exitCode = -1; // -1: did not end in time; -2: killed by a signal
    QByteArray out;
    QString err;
};

// Each test gets a temporary folder and a data folder of its own, so that what a run leaves
// behind is seen and the tester's own calendars stay out.
class CliHostile : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(program))
            GTEST_SKIP() << "otpusk is not built";
        ASSERT_TRUE(tmp.isValid() && home.isValid() && scratch.isValid());
    }

    QProcessEnvironment environment(const QString &tmpdir) const
    {
        QProcessEnvironment env = program_language::in(program_language::English);
        env.insert(QStringLiteral("TMPDIR"), tmpdir);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        return env;
    }

    std::unique_ptr<QProcess> start(const QStringList &args, const QString &stdoutFile = QString(),
                                    const QString &tmpdir = QString()) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment(tmpdir.isEmpty() ? tmp.path() : tmpdir));
        if (!stdoutFile.isEmpty())
            process->setStandardOutputFile(stdoutFile);
        process->start(program, args);
        return process;
    }

    static Outcome finish(QProcess &process, int seconds = 20)
    {
        Outcome run;
        if (!process.waitForFinished(seconds * 1000)) {
            process.kill();
            process.waitForFinished();
            return run;
        }
        run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        run.out = process.readAllStandardOutput();
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    Outcome otpusk(const QStringList &args, const QString &stdoutFile = QString(),
                   const QString &tmpdir = QString()) const
    {
        auto process = start(args, stdoutFile, tmpdir);
        return finish(*process);
    }

    // Ours only: the window's Qt keeps a runtime folder of its own there.
    QStringList leftInTmp() const
    {
        return QDir(tmp.path())
            .entryList({QStringLiteral("otpusk-*")},
                       QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir tmp;
    QTemporaryDir home;
    QTemporaryDir scratch;
};

TEST_F(CliHostile, LoadsSideBySideEachPrintTheirOwnEmployees)
{
    const Outcome a = otpusk({"records", sample});
    const Outcome b = otpusk({"records", cases});
    ASSERT_EQ(a.exitCode, 0) << a.err.toStdString();
    ASSERT_EQ(b.exitCode, 0) << b.err.toStdString();
    ASSERT_NE(a.out, b.out);

    // Ten pairs at once, the saves among them: each process has a working copy of its own.
    std::vector<std::unique_ptr<QProcess>> running;
    for (int i = 0; i < 10; ++i) {
        running.push_back(start({"records", sample}));
        running.push_back(start({"records", cases}));
        running.push_back(
            start({"save", i % 2 ? sample : cases, scratch.filePath(QStringLiteral("saved%1.xls").arg(i))}));
    }
    for (std::size_t i = 0; i < running.size(); ++i) {
        const Outcome run = finish(*running[i], 60);
        ASSERT_EQ(run.exitCode, 0) << "run " << i << ": " << run.err.toStdString();
        if (i % 3 != 2) {
            EXPECT_EQ(run.out, i % 3 == 0 ? a.out : b.out) << "run " << i;
        }
    }
    for (int i = 0; i < 10; ++i) {
        const Outcome saved = otpusk({"records", scratch.filePath(QStringLiteral("saved%1.xls").arg(i))});
        const Outcome again = otpusk({"records", scratch.filePath(QStringLiteral("saved%1.xls").arg(i % 2))});
        EXPECT_EQ(saved.out, again.out) << "save " << i << " holds the other workbook's employees";
    }
    EXPECT_TRUE(leftInTmp().isEmpty()) << leftInTmp().join(' ').toStdString();
}

TEST_F(CliHostile, PathsThatAreNoWorkbookAreRefusedAtOnce)
{
    const QString pipe = scratch.filePath("pipe.xls");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", scratch.filePath("zero.xls")));
    ASSERT_TRUE(QDir(scratch.path()).mkdir("folder.xls"));
    QFile empty(scratch.filePath("empty.xls"));
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    const struct {
        QString path;
        QString message;
    } table[] = {
        {pipe, "Cannot open file \"%1\". It is a named pipe, not a regular file"},
        {"/dev/zero", "Cannot open file \"%1\". It is a device, not a regular file"},
        {scratch.filePath("zero.xls"), "Cannot open file \"%1\". It is a device, not a regular file"},
        {scratch.filePath("folder.xls"), "Cannot open file \"%1\". It is a directory"},
        {scratch.filePath("empty.xls"), "File \"%1\" is empty: it holds no workbook"},
    };
    for (const auto &c : table) {
        for (const char *command : {"records", "cells"}) {
            const Outcome run = otpusk({command, c.path});
            EXPECT_EQ(run.exitCode, 1) << command << " " << c.path.toStdString();
            EXPECT_EQ(run.err, c.message.arg(c.path) + '\n') << command;
            EXPECT_TRUE(run.out.isEmpty()) << command;
        }
    }
    EXPECT_TRUE(leftInTmp().isEmpty()) << leftInTmp().join(' ').toStdString();
}

TEST_F(CliHostile, OutputThatCannotBeWrittenIsAnError)
{
    if (!QFileInfo::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    const QList<QStringList> commands{
        {"cells", sample}, {"records", sample}, {"recalc", sample}, {"calendar"}, {"period", "01.07.2013", "14"}};
    for (const QStringList &args : commands) {
        const Outcome run = otpusk(args, QStringLiteral("/dev/full"));
        EXPECT_EQ(run.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_EQ(run.err, "Cannot write to standard output. No space left on device\n")
            << args.join(' ').toStdString();
    }
    EXPECT_TRUE(leftInTmp().isEmpty()) << leftInTmp().join(' ').toStdString();
}

TEST_F(CliHostile, ATmpdirThatIsNotThereFallsBackToTheSystemsFolder)
{
    const Outcome reference = otpusk({"records", sample});
    const QString missing = tmp.filePath("gone");
    const Outcome run = otpusk({"records", sample}, QString(), missing);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, reference.out);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(CliHostile, AStartRemovesWhatAnEndedRunLeftAndASignalLeavesNothing)
{
    // What a run killed outright leaves: its directory with the copy inside, its lock long gone.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const QString left = tmp.filePath(QStringLiteral("otpusk-%1-%2-AbC123").arg(::geteuid()).arg(ended));
    ASSERT_TRUE(QDir().mkdir(left));
    QFile copy(left + "/Temp_Excel.xls");
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write("personnel data");
    copy.close();

    EXPECT_EQ(otpusk({"calendar"}).exitCode, 0);
    EXPECT_TRUE(leftInTmp().isEmpty()) << leftInTmp().join(' ').toStdString();

    // The window, stopped by SIGTERM while it holds a workbook.
    QProcessEnvironment env = environment(tmp.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    QProcess window;
    window.setProcessEnvironment(env);
    window.start(program, {sample});
    ASSERT_TRUE(window.waitForStarted());
    for (int i = 0; i < 200 && !QFileInfo::exists(QDir(tmp.path()).filePath(leftInTmp().value(0) + "/Temp_Excel.xls"));
         ++i)
        QThread::msleep(50);
    ASSERT_EQ(leftInTmp().size(), 1);
    ASSERT_TRUE(QFileInfo::exists(tmp.filePath(leftInTmp().at(0) + "/Temp_Excel.xls")))
        << "the window made no working copy";
    ::kill(pid_t(window.processId()), SIGTERM);
    ASSERT_TRUE(window.waitForFinished(20000));
    EXPECT_TRUE(leftInTmp().isEmpty()) << leftInTmp().join(' ').toStdString();
}

TEST_F(CliHostile, AHostileCalendarFolderNamesEachFileOnceAndStopsNothing)
{
    const QString folder = home.filePath("otpusk/otpusk/calendars");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pipe = scratch.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(pipe, folder + "/2029.xml"));
    ASSERT_TRUE(QFile::link("/dev/zero", folder + "/2030.xml"));
    ASSERT_TRUE(QDir(folder).mkdir("2031.xml"));
    QFile big(folder + "/2032.xml");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    big.write("<S><C>");
    big.write(QByteArray(2 << 20, ' '));
    big.write("</C></S>");
    big.close();
    for (const char *name : {"/1899.xml", "/2101.xml", "/2028.xml"}) {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<S><C><D E=\"10.01.2028\" V=\"0\"/></C></S>");
    }

    const Outcome run = otpusk({"calendar", "2028"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out.count('\n'), 732);
    const QString problem = QStringLiteral("Calendar file \"%1/%2\" is not used: %3\n");
    EXPECT_EQ(run.err,
              problem.arg(folder, "1899.xml", "1899 is not a planning year between 1900 and 2100")
                  + problem.arg(folder, "2029.xml", "it is not a regular file")
                  + problem.arg(folder, "2030.xml", "it is not a regular file")
                  + problem.arg(folder, "2031.xml", "it is not a regular file")
                  + problem.arg(folder, "2032.xml", "it is larger than 1048576 bytes, too large for a calendar")
                  + problem.arg(folder, "2101.xml", "2101 is not a planning year between 1900 and 2100"));
}

} // namespace
