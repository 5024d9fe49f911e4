// Saving over the opened workbook: the file is either the old workbook or the new one, its rights
// and a link to it stay, the first save keeps the old one as its backup, and a workbook someone else
// wrote since the load (or anything but a regular file put in its place) is never written over.
#include "import/file_fingerprint.h"
#include "import/workbook_replacement.h"
#include "records/core_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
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
    ASSERT_EQ(f.write(bytes), bytes.size());
}

mode_t modeOf(const QString &path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mode & 07777;
}

// The file's time set an hour back, as a file written long before looks.
void ageFile(const QString &path)
{
    struct timeval times[2] = {{std::time(nullptr) - 3600, 0}, {std::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimes(QFile::encodeName(path).constData(), times), 0);
}

QString messageOf(const std::function<void()> &run)
{
    try {
        run();
    } catch (const CoreError &error) {
        return error.message();
    }
    return {};
}

struct Replacement : ::testing::Test {
    QTemporaryDir dir;
    QString workbook = dir.filePath(QStringLiteral("график.xls"));
    QString backup = dir.filePath(QStringLiteral("график.bak.xls"));
    FileFingerprint loaded;

    void SetUp() override
    {
        writeFile(workbook, "the workbook as it was loaded");
        ageFile(workbook);
        loaded = fingerprintOf(workbook);
        ASSERT_FALSE(loaded.isNull());
    }
};

TEST(BackupPath, SortsBesideTheWorkbookWithItsExtension)
{
    const struct {
        const char *workbook;
        const char *backup;
    } cases[] = {
        {"/d/график.xls", "/d/график.bak.xls"},          {"/d/график.xlsx", "/d/график.bak.xlsx"},
        {"/d/отдел.2027.xls", "/d/отдел.2027.bak.xls"},  {"/d/график", "/d/график.bak"},
        {"/d/./sub/../график.xls", "/d/график.bak.xls"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(backupPathOf(QString::fromUtf8(c.workbook)), QString::fromUtf8(c.backup)) << c.workbook;
}

TEST_F(Replacement, TheFirstSaveKeepsTheBackupALaterOneLeavesIt)
{
    ASSERT_EQ(::chmod(QFile::encodeName(workbook).constData(), 0640), 0);
    replaceWorkbookFile(workbook, "first save", loaded, backup);
    EXPECT_EQ(readAll(workbook), "first save");
    EXPECT_EQ(readAll(backup), "the workbook as it was loaded");
    EXPECT_EQ(modeOf(workbook), 0640u) << "the workbook's rights are kept";
    EXPECT_EQ(modeOf(backup), 0640u) << "the backup has the rights the workbook had";

    // The second save of the session keeps the backup of before the first.
    replaceWorkbookFile(workbook, "second save", fingerprintOf(workbook), QString());
    EXPECT_EQ(readAll(workbook), "second save");
    EXPECT_EQ(readAll(backup), "the workbook as it was loaded");

    // The first save after the next load replaces it.
    replaceWorkbookFile(workbook, "next session", fingerprintOf(workbook), backup);
    EXPECT_EQ(readAll(backup), "second save");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{QStringLiteral("график.bak.xls"), QStringLiteral("график.xls")}))
        << "nothing is left beside them";
}

TEST_F(Replacement, AWorkbookWrittenSinceTheLoadIsNotWrittenOver)
{
    // Another program saved it: the same size, other bytes, another time.
    writeFile(workbook, "THE WORKBOOK AS IT WAS LOADED");
    const QString refused = messageOf([&] { replaceWorkbookFile(workbook, "our save", loaded, backup); });
    EXPECT_EQ(refused,
              QStringLiteral("The workbook \"%1\" was changed on disk after it was loaded: it is not written over")
                  .arg(workbook));
    EXPECT_EQ(readAll(workbook), "THE WORKBOOK AS IT WAS LOADED");
    EXPECT_FALSE(QFileInfo::exists(backup));

    // Removed since: refused too, and not written anew.
    ASSERT_TRUE(QFile::remove(workbook));
    EXPECT_FALSE(messageOf([&] { replaceWorkbookFile(workbook, "our save", loaded, backup); }).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(workbook));
}

TEST_F(Replacement, AWorkbookOnlyTouchedSinceTheLoadIsTheSame)
{
    ASSERT_EQ(::utimes(QFile::encodeName(workbook).constData(), nullptr), 0);
    EXPECT_FALSE(changedSince(loaded, workbook));
    replaceWorkbookFile(workbook, "our save", loaded, backup);
    EXPECT_EQ(readAll(workbook), "our save");
}

TEST(Fingerprint, TellsAChangedFileFromTheSameOne)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("книга.xls"));
    writeFile(file, "12345");
    ageFile(file);
    const FileFingerprint taken = fingerprintOf(file);
    EXPECT_EQ(taken.size, 5);
    EXPECT_EQ(fingerprintOf(file, QByteArrayView("12345")).hash, taken.hash) << "the known bytes hash the same";
    EXPECT_FALSE(changedSince(taken, file));

    const struct {
        const char *name;
        QByteArray bytes;
        bool changed;
    } cases[] = {
        {"the same bytes again", "12345", false},
        {"other bytes of the same size", "12346", true},
        {"longer", "123456", true},
        {"empty", "", true},
    };
    for (const auto &c : cases) {
        writeFile(file, c.bytes);
        EXPECT_EQ(changedSince(taken, file), c.changed) << c.name;
    }
    ASSERT_TRUE(QFile::remove(file));
    EXPECT_TRUE(changedSince(taken, file)) << "gone";
    EXPECT_TRUE(fingerprintOf(file).isNull());
    EXPECT_FALSE(changedSince(FileFingerprint{}, file)) << "nothing then, nothing now";
}

TEST_F(Replacement, ALinkedWorkbookIsSavedIntoItsTargetAndStaysALink)
{
    // The target in another folder, and where there is one on another file system, where the
    // backup beside the link cannot be a second name of it and is copied.
    QTemporaryDir nearby;
    QTemporaryDir otherFileSystem(QStringLiteral("/dev/shm/otpusk-test-XXXXXX"));
    for (const QTemporaryDir *elsewhere : {&nearby, &otherFileSystem}) {
        if (!elsewhere->isValid())
            continue;
        SCOPED_TRACE(elsewhere->path().toStdString());
        const QString target = elsewhere->filePath(QStringLiteral("настоящая.xls"));
        writeFile(target, "the workbook as it was loaded");
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0600), 0);
        QFile::remove(workbook);
        QFile::remove(backup);
        ASSERT_TRUE(QFile::link(target, workbook));

        replaceWorkbookFile(workbook, "saved through the link", fingerprintOf(workbook), backup);
        EXPECT_TRUE(QFileInfo(workbook).isSymLink());
        EXPECT_EQ(QFileInfo(workbook).symLinkTarget(), target);
        EXPECT_EQ(readAll(target), "saved through the link");
        EXPECT_EQ(modeOf(target), 0600u);
        // The backup stands where the user opened the workbook, as a file of its own.
        EXPECT_FALSE(QFileInfo(backup).isSymLink());
        EXPECT_EQ(readAll(backup), "the workbook as it was loaded");
        EXPECT_EQ(modeOf(backup), 0600u);
    }
}

TEST_F(Replacement, WhatIsNoRegularFileIsNeverReplaced)
{
    // A pipe or a device in the workbook's place, or behind a link there.
    const QString fifo = dir.filePath(QStringLiteral("канал.xls"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString deviceLink = dir.filePath(QStringLiteral("устройство.xls"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), deviceLink));
    for (const QString &path : {fifo, deviceLink}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(messageOf([&] { replaceWorkbookFile(path, "bytes", fingerprintOf(path), backupPathOf(path)); }),
                  QStringLiteral("Cannot create file \"%1\". Not a regular file").arg(path));
        EXPECT_FALSE(QFileInfo::exists(backupPathOf(path)));
    }
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));

    // A folder, a link or a pipe at the backup's name is not ours to replace: nothing is saved.
    const QString linked = dir.filePath(QStringLiteral("чужая.xls"));
    writeFile(linked, "someone else's");
    const struct {
        const char *name;
        std::function<void()> plant;
    } backups[] = {
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(backup)); }},
        {"a link", [&] { ASSERT_TRUE(QFile::link(linked, backup)); }},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(backup).constData(), 0600), 0); }},
    };
    for (const auto &b : backups) {
        SCOPED_TRACE(b.name);
        b.plant();
        EXPECT_TRUE(messageOf([&] {
                        replaceWorkbookFile(workbook, "our save", loaded, backup);
                    }).startsWith(QStringLiteral("Cannot create file \"%1\".").arg(backup)));
        EXPECT_EQ(readAll(workbook), "the workbook as it was loaded");
        EXPECT_EQ(readAll(linked), "someone else's");
        ASSERT_TRUE(QDir().rmdir(backup) || QFile::remove(backup));
    }
}

TEST_F(Replacement, AFolderWeMayNotWriteInLeavesTheWorkbookAsItWas)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes in any folder";
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
    const QString refused = messageOf([&] { replaceWorkbookFile(workbook, "our save", loaded, backup); });
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_TRUE(refused.startsWith(QStringLiteral("Cannot create file \"%1\".").arg(workbook)))
        << refused.toStdString();
    EXPECT_EQ(readAll(workbook), "the workbook as it was loaded");
    EXPECT_FALSE(QFileInfo::exists(backup));
}

} // namespace
