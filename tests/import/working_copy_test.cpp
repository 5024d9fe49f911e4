// The working copy: copied byte for byte, in a directory only this user can write, never through
// a link that someone planted, with the system's reason when a file cannot be opened or created.
#include "records/core_error.h"
#include "import/file_copy.h"
#include "import/working_copy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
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
        return errorMessage(error);
    }
    return QStringLiteral("(no error)");
}

// Points the temporary directory at a scratch folder for the duration of a test.
class WorkingCopyDirTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        saved = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(scratch.path()));
        ASSERT_EQ(QDir::tempPath(), QDir(scratch.path()).canonicalPath());
    }
    void TearDown() override { qputenv("TMPDIR", saved); }

    QString privateName() const { return QDir::tempPath() + QStringLiteral("/otpusk-%1").arg(::geteuid()); }

    QTemporaryDir scratch;
    QByteArray saved;
};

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

// A FIFO would wait for a writer for ever and /dev/zero would fill the disk: neither is read.
TEST(copyFile, OnlyARegularFileIsCopied)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.xls");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString copy = dir.filePath("copy.xls");
    const struct { QString source; QString reason; } cases[] = {
        {fifo, QStringLiteral("Not a regular file")},
        {QStringLiteral("/dev/zero"), QStringLiteral("Not a regular file")},
        {dir.path(), QStringLiteral("Is a directory")},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(messageOf([&] { copyFile(c.source, copy); }),
                  QStringLiteral("Cannot open file \"%1\". %2").arg(c.source, c.reason));
        EXPECT_FALSE(QFileInfo::exists(copy)) << c.source.toStdString();
    }

    writeFile(dir.filePath("book.xls"), "workbook");
    ASSERT_TRUE(QFile::link(dir.filePath("book.xls"), dir.filePath("link.xls")));
    copyFile(dir.filePath("link.xls"), copy);
    EXPECT_EQ(readAll(copy), QByteArray("workbook"));
}

TEST_F(WorkingCopyDirTest, WorkingCopyLivesInAnOwnerOnlyDirectory)
{
    const QString path = workingCopyPath();
    EXPECT_EQ(path, privateName() + QStringLiteral("/Temp_Excel.xls"));
    EXPECT_EQ(modeOf(privateName()), mode_t(0700));

    // A directory of ours that lost its rights gets them back.
    ASSERT_EQ(::chmod(QFile::encodeName(privateName()).constData(), 0777), 0);
    EXPECT_EQ(workingCopyDir(), privateName());
    EXPECT_EQ(modeOf(privateName()), mode_t(0700));
}

TEST_F(WorkingCopyDirTest, ALinkPlantedAtTheDirectorysNameIsNotUsed)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), privateName()));
    const QString dir = workingCopyDir();
    EXPECT_NE(dir, privateName());
    EXPECT_TRUE(dir.startsWith(privateName() + QLatin1Char('-')));
    EXPECT_FALSE(QFileInfo(dir).isSymLink());
    EXPECT_EQ(modeOf(dir), mode_t(0700));
    EXPECT_EQ(workingCopyDir(), dir);  // later loads of the run use the same one
}

TEST_F(WorkingCopyDirTest, ADirectoryOfAnotherUserIsNotUsed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to hand a directory to another user";
    ASSERT_TRUE(QDir().mkdir(privateName()));
    ASSERT_EQ(::chown(QFile::encodeName(privateName()).constData(), 65534, 65534), 0);
    EXPECT_NE(workingCopyDir(), privateName());
}

} // namespace
