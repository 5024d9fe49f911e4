// What the command line writes where a workbook is: `otpusk save FILE --in-place` writes the
// workbook itself and keeps it as it was beside it, and no other output (`save FILE OUT`, `t7`,
// `notices`) ever replaces the workbook it read, under whatever name it is given.
#include "support/qstring_printer.h"
#include "import/load_xls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The literal is joined to the test data directory at compile time and climbs two levels from it.
// The tests copy this workbook and write only to the copy.
const QString sample = QStringLiteral(OTPUSK_TEST_DATA "/../../examples/график_отпусков.xls");

// An exitCode of -1 means the program did not start or did not finish in time, and -2 that it
// crashed. Other values are the program's own.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// Run as a script in an English session runs it.
Outcome otpusk(const QStringList &args, const QString &folder)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // An inherited LANGUAGE list can outrank LANG in the choice of messages, so it is blanked. The
    // expected error texts below are English.
    env.insert(QStringLiteral("LANGUAGE"), QString());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    // Relative arguments such as "./график.xls" resolve against this folder, so they name the
    // fixture's workbook.
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(OTPUSK_BINARY), args);
    Outcome outcome;
    if (!process.waitForFinished(60000))
        return outcome;
    // exitCode() means something only after a normal exit. With -2 a crash cannot pass for the
    // expected 1 or 2.
    outcome.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

// The lines without their third field, the mark a recalculation sets and no workbook holds.
QStringList withoutMarks(const QString &lines)
{
    // The third field is emptied, not removed, so the later fields keep their places: "a~b~c~d"
    // becomes "a~b~~d". Lines of one or two fields pass unchanged, and empty lines are kept, so a
    // missing row still shows in a comparison.
    QStringList out;
    for (const QString &line : lines.split(QLatin1Char('\n'))) {
        QStringList fields = line.split(QLatin1Char('~'));
        if (fields.size() > 2)
            fields[2].clear();
        out << fields.join(QLatin1Char('~'));
    }
    return out;
}

// A file that cannot be opened reads as an empty array, the same as an empty file.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets a fresh folder and its own copy of the sample. dir must stay declared before
// workbook, whose initialiser uses it; the folder is removed with the fixture.
struct CliWorkbookOutput : ::testing::Test {
    QTemporaryDir dir;
    QString workbook = dir.filePath(QStringLiteral("график.xls"));
    QByteArray original;

    void SetUp() override
    {
        // A skip or a failed assertion in SetUp keeps the test body from running, so no test
        // starts without its workbook.
        if (!QFileInfo::exists(QStringLiteral(OTPUSK_BINARY)))
            GTEST_SKIP() << "otpusk is not built";
        ASSERT_TRUE(QFile::copy(sample, workbook));
        original = readAll(workbook);
    }
    Outcome run(const QStringList &args) { return otpusk(args, dir.path()); }
};

TEST_F(CliWorkbookOutput, SaveInPlaceWritesTheWorkbookAndKeepsItsBackup)
{
    // The unusual mode 0640 would be lost if the save put a new file with default permissions,
    // often 0644, in the workbook's place.
    ASSERT_EQ(::chmod(QFile::encodeName(workbook).constData(), 0640), 0);
    // The recalculation prints the rows the saved workbook is compared with. It runs before the
    // save, and the backup check below also shows that it left the file alone.
    const Outcome recalculated = run({"recalc", workbook, "--year", "2027"});
    ASSERT_EQ(recalculated.exitCode, 0) << recalculated.err.toStdString();

    const Outcome saved = run({"save", workbook, "--in-place", "--year", "2027"});
    EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    EXPECT_EQ(saved.out, QString());
    const QString backup = dir.filePath(QStringLiteral("график.bak.xls"));
    EXPECT_EQ(readAll(backup), original);
    EXPECT_NE(readAll(workbook), original);
    // What the workbook now holds is the recalculated schedule, row for row.
    const Outcome records = run({"records", workbook});
    EXPECT_EQ(withoutMarks(records.out), withoutMarks(recalculated.out));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(workbook).constData(), &info), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions.
    EXPECT_EQ(info.st_mode & 0777, 0640u);

    // Every run is a load of its own: its save keeps the workbook as that run found it.
    const QByteArray firstSave = readAll(workbook);
    ASSERT_EQ(run({"save", workbook, "--in-place", "--year", "2027"}).exitCode, 0);
    // The backup name is reused, so the second save's backup takes the place of the one that held
    // the original bytes.
    EXPECT_EQ(readAll(backup), firstSave);
}

TEST_F(CliWorkbookOutput, SaveInPlaceThroughALinkWritesItsTarget)
{
    const QString link = dir.filePath(QStringLiteral("ссылка.xls"));
    ASSERT_TRUE(QFile::link(workbook, link));
    const Outcome saved = run({"save", link, "--in-place", "--year", "2027"});
    EXPECT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    // A save that renamed a new file onto the given path would turn the link into a regular file
    // and leave the target stale.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_NE(readAll(workbook), original);
    // The backup takes its name from the link as given, not from the target, but holds the
    // target's earlier bytes.
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("ссылка.bak.xls"))), original);
}

TEST_F(CliWorkbookOutput, NoOutputReplacesTheWorkbookItRead)
{
    // A hard link is a second name of the same file, with no path to resolve, so comparing paths
    // cannot reveal it.
    const QString hardLink = dir.filePath(QStringLiteral("вторая.xls"));
    ASSERT_EQ(::link(QFile::encodeName(workbook).constData(), QFile::encodeName(hardLink).constData()), 0);
    const QString symLink = dir.filePath(QStringLiteral("ссылка.pdf"));
    ASSERT_TRUE(QFile::link(workbook, symLink));
    const QString usage = QStringLiteral("usage: otpusk save [--year YEAR] FILE OUT | FILE --in-place");
    // Exit code 1 is a refusal to write over the workbook and 2 a usage error. Only the start of
    // the error is compared, so a case may leave off the file name.
    const struct {
        const char *name;
        QStringList args;
        int exitCode;
        QString error; // the start of standard error
    } cases[] = {
        {"t7 over the workbook", {"t7", workbook, workbook}, 1, "The schedule is not saved over \"" + workbook + "\""},
        {"t7 over ./ the workbook",
         {"t7", workbook, "./график.xls"},
         1,
         "The schedule is not saved over \"./график.xls\""},
        {"t7 over a hard link to it",
         {"t7", workbook, hardLink},
         1,
         "The schedule is not saved over \"" + hardLink + "\""},
        {"t7 over a link to it", {"t7", workbook, symLink}, 1, "The schedule is not saved over \"" + symLink + "\""},
        {"notices over the workbook",
         {"notices", workbook, workbook, "--from", "01.01.2027", "--to", "31.12.2027"},
         1,
         "The schedule is not saved over \"" + workbook + "\""},
        {"save over the workbook", {"save", workbook, "./график.xls"}, 1, "The schedule is not saved over"},
        {"save in place with an OUT", {"save", workbook, "out.xls", "--in-place"}, 2, usage},
        {"save in place of nothing", {"save", "--in-place"}, 2, usage},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = run(c.args);
        EXPECT_EQ(o.exitCode, c.exitCode);
        EXPECT_TRUE(o.err.startsWith(c.error)) << o.err.toStdString();
    }
    // The cases share one workbook, so this check after the loop covers them together.
    EXPECT_EQ(readAll(workbook), original);
    EXPECT_TRUE(QFileInfo(symLink).isSymLink());
    // Hidden and system entries are listed too, so a leftover temporary file, a backup or an
    // out.xls would break the equality. The expected names stand in the listing's sorted order.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("вторая.xls"), QStringLiteral("график.xls"), QStringLiteral("ссылка.pdf")}));
}

TEST_F(CliWorkbookOutput, SaveInPlaceRefusesAWorkbookThatIsNoRegularFile)
{
    const QString fifo = dir.filePath(QStringLiteral("канал.xls"));
    // Nothing writes to this FIFO, so a plain open for reading would block until the time limit
    // and give -1 instead of 1.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const Outcome o = run({"save", fifo, "--in-place"});
    EXPECT_EQ(o.exitCode, 1);
    EXPECT_TRUE(o.err.startsWith(QStringLiteral("Cannot open file \"%1\"").arg(fifo))) << o.err.toStdString();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    // The refusal must leave the FIFO itself in place, neither replaced by a regular file nor
    // given a backup.
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("канал.bak.xls"))));
}

} // namespace
