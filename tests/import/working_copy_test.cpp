// The working copy: copied byte for byte from a regular file only, in a directory of the process's
// own that goes when the process ends, never through a link that someone planted, with the
// system's reason when a file cannot be opened or created.
#include "import/message_translation.h"
#include "records/core_error.h"
#include "import/file_copy.h"
#include "import/working_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

mode_t modeOf(const QString &path)
{
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mode & 0777;
}

QString messageOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::exception &error) {
        return errorText(error);
    }
    return QStringLiteral("(no error)");
}

TEST(copyFile, CopiesEveryByteAndReplacesWhatWasThere)
{
    QTemporaryDir dir;
    QByteArray content(3 * 1024 * 1024 + 17, '\0');
    for (int i = 0; i < content.size(); ++i)
        content[i] = char(i * 7 + i / 251);
    writeFile(dir.filePath("book.xls"), content);
    writeFile(dir.filePath("copy.xls"), "an older, longer working copy of another workbook........");

    copyFile(dir.filePath("book.xls"), dir.filePath("copy.xls"));
    EXPECT_EQ(readAll(dir.filePath("copy.xls")), content);
    EXPECT_EQ(modeOf(dir.filePath("copy.xls")), mode_t(0600));

    writeFile(dir.filePath("empty.xls"), QByteArray());
    copyFile(dir.filePath("empty.xls"), dir.filePath("copy.xls"));
    EXPECT_EQ(QFileInfo(dir.filePath("copy.xls")).size(), 0);
}

TEST(copyFile, CopiesAFileAnotherProgramHoldsOpenForWriting)
{
    QTemporaryDir dir;
    QFile writer(dir.filePath("open.xls"));
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
    writer.write("being written");
    writer.flush();
    copyFile(dir.filePath("open.xls"), dir.filePath("copy.xls"));
    EXPECT_EQ(readAll(dir.filePath("copy.xls")), QByteArray("being written"));
}

TEST(copyFile, ALinkAtTheDestinationIsReplacedNotFollowed)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("book.xls"), "workbook");
    writeFile(dir.filePath("victim"), "precious");
    ASSERT_TRUE(QFile::link(dir.filePath("victim"), dir.filePath("copy.xls")));

    copyFile(dir.filePath("book.xls"), dir.filePath("copy.xls"));
    EXPECT_EQ(readAll(dir.filePath("victim")), QByteArray("precious"));
    EXPECT_FALSE(QFileInfo(dir.filePath("copy.xls")).isSymLink());
    EXPECT_EQ(readAll(dir.filePath("copy.xls")), QByteArray("workbook"));

    // A dangling link must not be followed either (it would create its target).
    ASSERT_TRUE(QFile::remove(dir.filePath("copy.xls")));
    ASSERT_TRUE(QFile::link(dir.filePath("would-be-created"), dir.filePath("copy.xls")));
    copyFile(dir.filePath("book.xls"), dir.filePath("copy.xls"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("would-be-created")));
}

TEST(copyFile, FailuresCarryThePathAndTheSystemsReason)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("book.xls"), "workbook");
    const QString missing = dir.filePath("missing.xls");
    EXPECT_EQ(messageOf([&] { copyFile(missing, dir.filePath("copy.xls")); }),
              QStringLiteral("Cannot open file \"%1\". No such file or directory").arg(missing));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("copy.xls")));

    const QString unreachable = dir.filePath("no-such-folder/copy.xls");
    EXPECT_EQ(messageOf([&] { copyFile(dir.filePath("book.xls"), unreachable); }),
              QStringLiteral("Cannot create file \"%1\". No such file or directory").arg(unreachable));
}

TEST(copyFile, OnlyARegularFileIsCopiedAndNothingBlocksOrIsLeft)
{
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.xls");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", dir.filePath("zero.xls")));
    ASSERT_TRUE(QFile::link(pipe, dir.filePath("to pipe.xls")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.xls"));
    const struct {
        const char *name;
        const char *reason;
    } cases[] = {
        {"folder.xls", "It is a directory"},
        {"pipe.xls", "It is a named pipe, not a regular file"}, // an ordinary open waits for a writer
        {"to pipe.xls", "It is a named pipe, not a regular file"},
        {"zero.xls", "It is a device, not a regular file"}, // would be copied until the disk is full
    };
    const QString copy = dir.filePath("copy.xls");
    for (const auto &c : cases) {
        writeFile(copy, "the working copy of the workbook loaded before");
        const QString path = dir.filePath(c.name);
        EXPECT_EQ(messageOf([&] { copyFile(path, copy); }),
                  QStringLiteral("Cannot open file \"%1\". %2").arg(path, c.reason))
            << c.name;
        EXPECT_TRUE(QFileInfo::exists(copy)) << c.name << ": refused before anything is touched";
    }

    // A link to a regular file is followed.
    writeFile(dir.filePath("book.xls"), "workbook");
    ASSERT_TRUE(QFile::link(dir.filePath("book.xls"), dir.filePath("link.xls")));
    copyFile(dir.filePath("link.xls"), copy);
    EXPECT_EQ(readAll(copy), QByteArray("workbook"));
}

TEST(copyFile, HolesStayHoles)
{
    // A small workbook made a quarter of a gigabyte long with truncate: the copy must cost what
    // the file holds.
    QTemporaryDir dir;
    const QString source = dir.filePath("long.xls");
    const qint64 length = qint64(256) << 20;
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("head");
        ASSERT_TRUE(f.resize(length - 4));
        ASSERT_TRUE(f.seek(length - 4));
        f.write("tail");
    }
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(source).constData(), &info), 0);
    if (qint64(info.st_blocks) * 512 > length / 2)
        GTEST_SKIP() << "the temporary folder's file system keeps no holes";

    const QString copy = dir.filePath("copy.xls");
    EXPECT_EQ(copyFile(source, copy), length);
    ASSERT_EQ(::stat(QFile::encodeName(copy).constData(), &info), 0);
    EXPECT_EQ(qint64(info.st_size), length);
    EXPECT_LT(qint64(info.st_blocks) * 512, qint64(1) << 20);
    QFile f(copy);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(4), QByteArray("head"));
    ASSERT_TRUE(f.seek(length / 2));
    EXPECT_EQ(f.read(4), QByteArray(4, '\0'));
    ASSERT_TRUE(f.seek(length - 4));
    EXPECT_EQ(f.read(4), QByteArray("tail"));
}

// TMPDIR as the user may have left it.
TEST(temporaryFolder, FallsBackToTheSystemsFolderWhenTmpdirIsUnusable)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("a file"), "x");
    const QByteArray saved = qgetenv("TMPDIR");
    const struct {
        const char *name;
        QByteArray tmpdir;
        QString expected;
    } cases[] = {
        {"a folder", QFile::encodeName(dir.path()), QDir(dir.path()).canonicalPath()},
        {"a missing folder", QFile::encodeName(dir.filePath("gone")), QStringLiteral("/tmp")},
        {"a file", QFile::encodeName(dir.filePath("a file")), QStringLiteral("/tmp")},
        {"empty", QByteArray(), QStringLiteral("/tmp")},
    };
    for (const auto &c : cases) {
        qputenv("TMPDIR", c.tmpdir);
        EXPECT_EQ(temporaryFolder(), QDir(c.expected).canonicalPath()) << c.name;
    }
    qputenv("TMPDIR", saved);
}

class WorkingCopyFolderTest : public ::testing::Test {
protected:
    QStringList entries() const
    {
        return QDir(base.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    // A directory as a process that has ended would have left it.
    QString leftBehind(qint64 pid, const char *suffix = "aB3xYz")
    {
        const QString path = base.filePath(QStringLiteral("otpusk-%1-%2-%3").arg(::geteuid()).arg(pid).arg(suffix));
        EXPECT_TRUE(QDir().mkdir(path));
        writeFile(path + "/Temp_Excel.xls", "personnel data");
        writeFile(path + "/owner", "");
        return path;
    }
    static qint64 endedProcess()
    {
        const pid_t child = ::fork();
        if (child == 0)
            ::_exit(0);
        ::waitpid(child, nullptr, 0);
        return child;
    }

    QTemporaryDir base;
};

TEST_F(WorkingCopyFolderTest, EachFolderIsPrivateAndGoesWithWhatItHolds)
{
    QString first;
    {
        WorkingCopyFolder one(base.path());
        WorkingCopyFolder two(base.path()); // another program loading at the same time
        first = one.path();
        EXPECT_NE(one.path(), two.path());
        EXPECT_TRUE(
            QFileInfo(first).fileName().startsWith(QStringLiteral("otpusk-%1-%2-").arg(::geteuid()).arg(::getpid())));
        EXPECT_EQ(QFileInfo(first).dir().canonicalPath(), QDir(base.path()).canonicalPath());
        EXPECT_EQ(modeOf(first), mode_t(0700));
        EXPECT_EQ(one.workingCopyPath(), first + "/Temp_Excel.xls");
        writeFile(one.workingCopyPath(), "personnel data");
        writeFile(two.workingCopyPath(), "other personnel data");
        EXPECT_EQ(one.path(), first); // later loads keep it

        two.remove();
        EXPECT_EQ(entries(), QStringList{QFileInfo(first).fileName()});
    }
    EXPECT_TRUE(entries().isEmpty());

    // A folder someone removed meanwhile is made again.
    WorkingCopyFolder again(base.path());
    const QString made = again.path();
    QDir(made).removeRecursively();
    EXPECT_TRUE(QFileInfo(again.path()).isDir());
}

TEST_F(WorkingCopyFolderTest, AStartRemovesOnlyWhatEndedProcessesLeft)
{
    WorkingCopyFolder running(base.path());
    const QString runningPath = running.path();
    const QString ended = leftBehind(endedProcess());
    // Our own process id, no lock taken, made a moment ago: its maker is about to lock it.
    const QString beingMade = leftBehind(::getpid());
    QTemporaryDir elsewhere;
    writeFile(elsewhere.filePath("keep"), "x");
    const QString link = base.filePath(QStringLiteral("otpusk-%1-%2-linkto").arg(::geteuid()).arg(endedProcess()));
    ASSERT_TRUE(QFile::link(elsewhere.path(), link));
    const QString otherUser =
        base.filePath(QStringLiteral("otpusk-%1-%2-other1").arg(::geteuid() + 1).arg(endedProcess()));
    ASSERT_TRUE(QDir().mkdir(otherUser));

    EXPECT_EQ(removeStaleWorkingCopies(base.path()), 1);
    EXPECT_FALSE(QFileInfo::exists(ended));
    EXPECT_TRUE(QFileInfo(runningPath).isDir()); // its owner holds the lock
    EXPECT_TRUE(QFileInfo(beingMade).isDir());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath("keep")));
    EXPECT_TRUE(QFileInfo(otherUser).isDir());

    // Making a folder clears what was left behind first.
    const QString endedAgain = leftBehind(endedProcess(), "Zz9yX8");
    WorkingCopyFolder next(base.path());
    next.path();
    EXPECT_FALSE(QFileInfo::exists(endedAgain));
}

TEST_F(WorkingCopyFolderTest, ABaseThatCannotTakeAFolderIsNamed)
{
    writeFile(base.filePath("not a folder"), "x");
    WorkingCopyFolder folder(base.filePath("not a folder"));
    const QString message = messageOf([&] { folder.path(); });
    EXPECT_TRUE(
        message.startsWith(QStringLiteral("Cannot create file \"%1/otpusk-").arg(base.filePath("not a folder"))))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("Not a directory"))) << message.toStdString();
}

} // namespace
